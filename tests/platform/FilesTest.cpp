/*
 * Runs the Files functions against the real file system: joining paths, reading and writing whole
 * files, making, deleting and listing, and choosing the data folder. Tests that touch the disk
 * work in a temporary folder that the fixture creates and removes. Failures are judged by the
 * returned value, by the errors a LogCapture counted, and by what is left on disk afterwards. Some
 * tests change state of the whole process, such as a resource limit, environment variables or the
 * data path, and put it back or clear it before they end.
 */
#include "platform/Files.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-files-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string. A
        // failed assertion here also keeps the test body from running without a folder.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        // One test leaves the folder read-only, which would keep its entries from being removed.
        // The error_code overloads keep cleanup from throwing.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string Path(const std::string& name) const { return Files::Combine(m_dir, name); }

    std::string m_dir;
};

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // Passing a null `value` unsets the variable for the scope.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied into a string at once, because the pointer from getenv may not
        // survive the setenv below.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_name;
    // Empty means the variable was not set, which differs from being set to an empty string: the
    // first is restored with unsetenv, the second with setenv.
    std::optional<std::string> m_old;
};

}  // namespace

TEST(FilesCombine, JoinsWithOneSlash) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // An empty part adds no slash, and an absolute second part replaces the first instead of being
    // appended to it.
    const Case cases[] = {
        {"/data", "coloring.txt", "/data/coloring.txt"},
        {"/data/", "coloring.txt", "/data/coloring.txt"},
        {"/data", "crosspromo/icon.png", "/data/crosspromo/icon.png"},
        {"", "x.png", "x.png"},
        {"/data", "", "/data"},
        {"/data", "/etc/other", "/etc/other"},
        {"/", "x", "/x"},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST_F(FilesTest, WriteThenReadBackTextAndBytes) {
    const std::string text = "{\"Ver\":1}";
    ASSERT_TRUE(Files::WriteAllText(Path("coloring.txt"), text));
    EXPECT_EQ(Files::ReadAllText(Path("coloring.txt")), text);

    // The zero bytes and the 13, 10 pair would reveal a read that stops at a terminator or
    // translates line ends.
    const std::vector<std::uint8_t> bytes = {0, 255, 13, 10, 0, 7};
    ASSERT_TRUE(Files::WriteAllBytes(Path("pic.png"), bytes));
    EXPECT_EQ(Files::ReadAllBytes(Path("pic.png")), bytes);

    // Overwriting replaces the whole content, including with something shorter or empty.
    ASSERT_TRUE(Files::WriteAllText(Path("coloring.txt"), "{}"));
    EXPECT_EQ(Files::ReadAllText(Path("coloring.txt")), "{}");
    ASSERT_TRUE(Files::WriteAllBytes(Path("pic.png"), {}));
    // An empty file gives an empty vector, which is distinct from the false result of a failed
    // read.
    EXPECT_EQ(Files::ReadAllBytes(Path("pic.png")), std::vector<std::uint8_t>{});

    // No temporary file is left beside the targets.
    EXPECT_EQ(Files::ListFiles(m_dir), (std::vector<std::string>{"coloring.txt", "pic.png"}));
}

TEST_F(FilesTest, OverwriteKeepsThePermissionsOfTheReplacedFile) {
    ASSERT_TRUE(Files::WriteAllText(Path("a.txt"), "one"));
    // A mode unlike the usual one for new files, so a replacement that did not take over the old
    // mode would show.
    ASSERT_EQ(chmod(Path("a.txt").c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteAllText(Path("a.txt"), "two"));
    struct stat st {};
    ASSERT_EQ(stat(Path("a.txt").c_str(), &st), 0);
    // The mask leaves the permission bits only; st_mode also holds the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, ReadsFailCleanly) {
    ASSERT_TRUE(Files::WriteAllText(Path("five.txt"), "12345"));
    ASSERT_TRUE(Files::CreateDirectory(Path("folder")));
    {
        LogCapture log;
        EXPECT_FALSE(Files::ReadAllText(Path("missing.txt")));
        EXPECT_FALSE(Files::ReadAllBytes(Path("missing.txt")));
        EXPECT_EQ(log.Lines().size(), 0u) << "absence is the caller's business";
    }
    struct Case {
        const char* what;
        std::string path;
        std::size_t maxBytes;
    };
    // Opened to read, a FIFO with no writer would wait for one for good.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    const Case cases[] = {
        {"a folder", Path("folder"), 100},
        {"over the cap", Path("five.txt"), 4},
        {"a FIFO", Path("fifo"), 100},
        {"a device", "/dev/zero", 100},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Files::ReadAllText(c.path, c.maxBytes)) << c.what;
        EXPECT_FALSE(Files::ReadAllBytes(c.path, c.maxBytes)) << c.what;
        // One error for each of the two reads. The capture is made anew in every round, so counts
        // do not add up across cases.
        EXPECT_EQ(log.ErrorCount(), 2) << c.what;
        EXPECT_TRUE(log.Contains(c.path)) << c.what;
    }
    // The cap is inclusive: the same five bytes are refused with a cap of 4 and accepted with 5.
    EXPECT_EQ(Files::ReadAllText(Path("five.txt"), 5), "12345") << "exactly at the cap is fine";
}

TEST_F(FilesTest, FailedWriteReturnsFalseLogsAndKeepsTheOldFile) {
    ASSERT_TRUE(Files::WriteAllText(Path("plain"), "I am a file"));
    // The folder is given contents so that the test can show a refused write leaves them in place.
    ASSERT_TRUE(Files::CreateDirectory(Path("occupied/inner")));
    ASSERT_TRUE(Files::WriteAllText(Path("occupied/inner/keep.txt"), "kept"));
    struct Case {
        const char* what;
        std::string target;
    };
    const Case cases[] = {
        {"parent is a file", Path("plain/child.txt")},
        {"parent missing", Path("nowhere/child.txt")},
        {"target is a folder", Path("occupied")},
        {"no file name", Path("occupied/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_FALSE(Files::WriteAllText(c.target, "new"));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.target));
    }
    EXPECT_EQ(Files::ReadAllText(Path("plain")), "I am a file");
    EXPECT_EQ(Files::ReadAllText(Path("occupied/inner/keep.txt")), "kept");
    // ListFiles names files only, so the folder "occupied" is not expected here.
    EXPECT_EQ(Files::ListFiles(m_dir), std::vector<std::string>{"plain"}) << "temporary files are removed";
    EXPECT_EQ(Files::ListFiles(Path("occupied")), std::vector<std::string>{});
}

TEST_F(FilesTest, WriteThatFailsHalfwayKeepsTheOldFile) {
    // A file-size limit makes write() fail part way, as a full disk would;
    // unlike permissions it also stops root.
    const std::string target = Path("state.txt");
    ASSERT_TRUE(Files::WriteAllText(target, "old content"));
    const std::string big(64 * 1024, 'x');

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, write() reports an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, because a process without privileges may raise it again up
    // to the hard limit. At 4096 bytes the 65536-byte text is cut off part way.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok;
    {
        LogCapture log;
        ok = Files::WriteAllText(target, big);
        // Limit and handler are restored before any check runs, since the limit would also apply
        // to test output written to a file. That is why the result is held in `ok`.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(target));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(Files::ReadAllText(target), "old content");
    EXPECT_EQ(Files::ListFiles(m_dir), std::vector<std::string>{"state.txt"});
}

TEST_F(FilesTest, WriteIntoReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; see WriteThatFailsHalfwayKeepsTheOldFile";
    const std::string target = Path("state.txt");
    ASSERT_TRUE(Files::WriteAllText(target, "old"));
    // Mode 0555 still allows reading and entering the folder but not creating or replacing
    // entries. TearDown gives the owner full access again.
    ASSERT_EQ(chmod(m_dir.c_str(), 0555), 0);
    LogCapture log;
    EXPECT_FALSE(Files::WriteAllText(target, "new"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(target));
    EXPECT_EQ(Files::ReadAllText(target), "old");
}

TEST_F(FilesTest, ExistsTellsFilesFromFolders) {
    ASSERT_TRUE(Files::WriteAllText(Path("f"), "x"));
    ASSERT_TRUE(Files::CreateDirectory(Path("d")));
    EXPECT_TRUE(Files::Exists(Path("f")));
    EXPECT_FALSE(Files::Exists(Path("d")));
    EXPECT_FALSE(Files::Exists(Path("none")));
    EXPECT_TRUE(Files::DirectoryExists(Path("d")));
    EXPECT_FALSE(Files::DirectoryExists(Path("f")));
    EXPECT_FALSE(Files::DirectoryExists(Path("none")));
}

TEST_F(FilesTest, CreateDirectoryMakesParentsAndRefusesAFileInTheWay) {
    EXPECT_TRUE(Files::CreateDirectory(Path("a/b/c")));
    EXPECT_TRUE(Files::DirectoryExists(Path("a/b/c")));
    EXPECT_TRUE(Files::CreateDirectory(Path("a/b/c"))) << "existing folder is fine";
    ASSERT_TRUE(Files::WriteAllText(Path("a/file"), "x"));
    LogCapture log;
    EXPECT_FALSE(Files::CreateDirectory(Path("a/file")));
    // Here the file blocks a parent of the requested folder, not the folder itself. Each of the
    // two refusals logs one error.
    EXPECT_FALSE(Files::CreateDirectory(Path("a/file/sub")));
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_EQ(Files::ReadAllText(Path("a/file")), "x");
}

TEST_F(FilesTest, DeleteRemovesFilesOnly) {
    ASSERT_TRUE(Files::WriteAllText(Path("f"), "x"));
    ASSERT_TRUE(Files::CreateDirectory(Path("d")));
    {
        LogCapture log;
        EXPECT_TRUE(Files::Delete(Path("f")));
        EXPECT_FALSE(Files::Exists(Path("f")));
        EXPECT_TRUE(Files::Delete(Path("f"))) << "missing file counts as deleted";
        EXPECT_EQ(log.Lines().size(), 0u);
    }
    LogCapture log;
    // Unlike a missing file, a folder is refused and logged, and it stays in place.
    EXPECT_FALSE(Files::Delete(Path("d")));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(Files::DirectoryExists(Path("d")));
}

TEST_F(FilesTest, ListFilesGivesSortedNamesOfFilesOnly) {
    // The names are written out of order so that sorted output cannot come from creation order.
    for (const char* name : {"thumb0_1.png", "b.txt", "texture0_0.png", "a.txt"})
        ASSERT_TRUE(Files::WriteAllText(Path(name), name));
    ASSERT_TRUE(Files::CreateDirectory(Path("crosspromo")));
    EXPECT_EQ(Files::ListFiles(m_dir), (std::vector<std::string>{"a.txt", "b.txt", "texture0_0.png", "thumb0_1.png"}));
    LogCapture log;
    // A missing folder gives the same silent, empty list as an empty one, so a caller who needs
    // the difference has to ask DirectoryExists.
    EXPECT_TRUE(Files::ListFiles(Path("missing")).empty());
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(FilesTest, PersistentDataPathDefaultsAndOverride) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", m_dir.c_str());
        // An empty path clears the override, so the next query works the path out from the
        // environment again.
        Files::SetPersistentDataPath("");
        EXPECT_EQ(Files::PersistentDataPath(), Path("puddlefern-colouring"));
        EXPECT_TRUE(Files::DirectoryExists(Path("puddlefern-colouring"))) << "created on first use";
    }
    {
        // A relative XDG_DATA_HOME is not valid and falls back to the home folder.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        // HOME points into the temporary folder, so the fallback creates nothing in the real home.
        ScopedEnv home("HOME", Path("home").c_str());
        Files::SetPersistentDataPath("");
        EXPECT_EQ(Files::PersistentDataPath(), Path("home/.local/share/puddlefern-colouring"));
        EXPECT_TRUE(Files::DirectoryExists(Path("home/.local/share/puddlefern-colouring")));
    }
    Files::SetPersistentDataPath(Path("custom/data"));
    // An override is used exactly as given, with no application folder appended, and its missing
    // parents are created too.
    EXPECT_EQ(Files::PersistentDataPath(), Path("custom/data"));
    EXPECT_TRUE(Files::DirectoryExists(Path("custom/data")));
    // The override would outlast this test and point later ones at a folder that TearDown has
    // removed.
    Files::SetPersistentDataPath("");
}
