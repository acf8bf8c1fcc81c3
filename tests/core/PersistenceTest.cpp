// State files through the JSON serializer (format, missing files and fields,
// unusable files kept as .bad) and the persisters system (discovery order,
// init before start, saving that goes on past a failed write).
#include "core/GamePersisters.h"
#include "core/JsonDataSerializer.h"

#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace Quorvin::Serialization;
using platform::Files;

namespace {

// The defaults differ from the values the tests write, so a field that kept its default can be
// told from one that was loaded.
struct ProbeRecord {
    int Ver = 1;
    std::string m_name = "fresh";
    std::vector<int> m_levels;
    bool m_done = false;

    // Names each field for the serializer, for saving as well as loading. The strings become the
    // JSON keys and the order of the calls becomes the order in the file, so moving a line here
    // changes the text the tests compare.
    template <class V>
    void Fields(V& v) {
        v("Ver", Ver);
        v("m_name", m_name);
        v("m_levels", m_levels);
        v("m_done", m_done);
    }
};

// Shared by the persisters of a test as a log of who was called and when. It outlives a single
// test, so SetUp empties it.
std::vector<std::string> g_calls;

// Records its Init and StartPersister calls in g_calls. m_label and m_path have to be set before
// InitSystem runs, because Init logs the one and loads from the other.
class ProbePersister : public platform::Component, public IPersister<ProbeRecord> {
    PF_COMPONENT_NOFIELDS(ProbePersister)
public:
    std::string m_label;
    std::string m_path;
    ProbeRecord m_record;
    bool Save(IDataSerializer& s) override { return s.Save(m_record, m_path); }
    // The result of Save is dropped: when the write fails, the defaults still stand in memory and
    // Init carries on.
    void Reset(IDataSerializer& s) override {
        m_record = ProbeRecord();
        Save(s);
    }
    // A file that is missing or unusable gives no record, and Reset then writes the defaults.
    // After a first start the file therefore exists.
    void Init(IDataSerializer& s) override {
        g_calls.push_back("init " + m_label);
        if (auto r = s.Load<ProbeRecord>(m_path))
            m_record = *r;
        else
            Reset(s);
    }
    void StartPersister(GamePersisters&) override { g_calls.push_back("start " + m_label); }
};
// A type of its own, so that a lookup by type can ask for this persister apart from its base.
struct OtherPersister : ProbePersister {};

class PersistenceTest : public ::testing::Test {
protected:
    // Gives the test a new folder and points the data path at it. mkdtemp replaces the X's in
    // place, so m_dir can be taken from tmpl only after the call.
    void SetUp() override {
        g_calls.clear();
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-persist-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        Files::SetPersistentDataPath(m_dir);
    }
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        Files::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string Path(const std::string& name) const { return Files::Combine(m_dir, name); }

    // Names the file after the label. A test may still change m_path afterwards, as long as it
    // does so before InitSystem.
    ProbePersister* AddPersister(platform::GameObject* on, const std::string& label) {
        auto* p = on->AddComponent<ProbePersister>();
        p->m_label = label;
        p->m_path = Path(label + ".txt");
        return p;
    }

    std::string m_dir;
    JsonDataSerializer m_json;
};

TEST_F(PersistenceTest, WritesOneCompactObjectWithFieldsInDeclarationOrder) {
    ProbeRecord r;
    r.Ver = 3;
    r.m_name = "Book \"1\"";
    r.m_levels = {4, 0, 17};
    r.m_done = true;
    const std::string path = Path("coloring.txt");
    ASSERT_TRUE(m_json.Save(r, path));
    const std::string expected = R"({"Ver":3,"m_name":"Book \"1\"","m_levels":[4,0,17],"m_done":true})";
    EXPECT_EQ(Files::ReadAllText(path), expected);
    ASSERT_TRUE(m_json.Save(r, path));  // saving again: the same text, only once
    EXPECT_EQ(Files::ReadAllText(path), expected);

    auto back = m_json.Load<ProbeRecord>(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ver, 3);
    EXPECT_EQ(back->m_name, "Book \"1\"");
    EXPECT_EQ(back->m_levels, (std::vector<int>{4, 0, 17}));
    EXPECT_TRUE(back->m_done);
}

TEST_F(PersistenceTest, MissingFileGivesNoRecordQuietlyAndMissingFieldsKeepDefaults) {
    platform::LogCapture log;
    EXPECT_FALSE(m_json.Load<ProbeRecord>(Path("none.txt")));
    EXPECT_FALSE(m_json.Exists(Path("none.txt")));
    m_json.Delete(Path("none.txt"));
    EXPECT_TRUE(log.Lines().empty());

    // Covers both directions at once: a key the record does not know is skipped, and the absent
    // Ver keeps its default of 1.
    ASSERT_TRUE(Files::WriteAllText(Path("old.txt"), R"({"m_name":"kept","unknownLater":5})"));
    auto r = m_json.Load<ProbeRecord>(Path("old.txt"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_name, "kept");
    EXPECT_EQ(r->Ver, 1);
    EXPECT_TRUE(r->m_levels.empty());
    EXPECT_TRUE(log.Lines().empty());

    m_json.Delete(Path("old.txt"));
    EXPECT_FALSE(m_json.Exists(Path("old.txt")));
}

TEST_F(PersistenceTest, UnusableFileIsKeptAsBadAndReadsAsMissing) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text fails in a different way: as JSON, as an object, or at a field. 99999999999 is
    // valid JSON but above 2147483647, the most a 32-bit int holds.
    const Case cases[] = {
        {"cut off", R"({"Ver":1,"m_na)"},
        {"empty", ""},
        {"not an object", "[1,2,3]"},
        {"wrong field type", R"({"Ver":"two"})"},
        {"wrong element type", R"({"m_levels":[1,"x"]})"},
        {"integer out of range", R"({"Ver":99999999999})"},
    };
    const std::string path = Path("ratedata.txt");
    const std::string bad = path + ".bad";
    // Puts a .bad file in place beforehand, so that even the first case has to replace one.
    ASSERT_TRUE(Files::WriteAllText(bad, "an older bad file"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, since the load before it moved the file away to .bad.
        ASSERT_TRUE(Files::WriteAllText(path, c.text));
        // A capture per case, so the error count below starts from zero each time.
        platform::LogCapture log;
        EXPECT_FALSE(m_json.Load<ProbeRecord>(path));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_EQ(Files::ReadAllText(bad), c.text) << "the newest unusable file replaces the older .bad";
        ASSERT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("state file " + path + " is unusable"));
        EXPECT_TRUE(log.Contains("kept as " + bad));
    }
}

TEST_F(PersistenceTest, SystemFindsPersistersInHierarchyOrderAndStartsThemAfterAllInit) {
    platform::Runtime rt;
    platform::Scene* scene = rt.ActiveScene();
    platform::GameObject* root = scene->CreateObject("Persisters");
    auto* system = root->AddComponent<GamePersisters>();
    AddPersister(root, "self");
    platform::GameObject* hidden = scene->CreateObject("Hidden", root);
    // An inactive parent must not hide the persisters beneath it: "deep" is still expected.
    hidden->SetActive(false);
    AddPersister(scene->CreateObject("Deep", hidden), "deep");
    platform::GameObject* later = scene->CreateObject("Later", root);
    auto* other = later->AddComponent<OtherPersister>();
    other->m_label = "other";
    other->m_path = Path("other.txt");
    // Not below root, so it must be neither initialised nor given a file.
    AddPersister(scene->CreateObject("Elsewhere"), "outside");

    system->InitSystem();
    // The walk is depth first: "deep", two levels down under Hidden, comes before "other", one
    // level down under Later. Going level by level would swap them.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"init self", "init deep", "init other", "start self", "start deep", "start other"}));
    EXPECT_EQ(system->PersisterCount(), 3u);
    EXPECT_EQ(system->GetPersister<OtherPersister>(), other);
    EXPECT_EQ(system->GetPersister<ProbePersister>()->m_label, "self");
    // Null although root carries a GamePersisters component: the lookup covers the persisters
    // found, not the components in general.
    EXPECT_EQ(system->GetPersister<GamePersisters>(), nullptr);
    // First run: every file exists with its defaults.
    EXPECT_EQ(Files::ReadAllText(Path("deep.txt")), R"({"Ver":1,"m_name":"fresh","m_levels":[],"m_done":false})");
    EXPECT_FALSE(Files::Exists(Path("outside.txt")));
}

TEST_F(PersistenceTest, StartClearsTemporaryFilesLeftByKilledWritesAndOnlyThose) {
    struct Case {
        const char* name;
        bool old;
        bool removed;
    };
    const Case cases[] = {
        {".coloring.txt.tmp-a1B2c3", true, true},
        {".texture0_3.png.tmp-ZZZZZZ", true, true},
        {".thumb0_3.png.tmp-000000", false, false},  // could be a write under way
        {"coloring.txt.tmp-a1B2c3", true, false},    // not hidden: not ours
        {".coloring.txt.tmp-a1B2", true, false},     // too short a suffix
        {".coloring.txt.tmp-a1B2c3d", true, false},
        {".coloring.txt.tmp-a1B2c!", true, false},
        {"coloring.txt", true, false},
        // Every folder below the data folder we write into, and only our pattern there too.
        {"crosspromo/.icon_3.png.tmp-Q9w8E7", true, true},
        {"crosspromo/icon_3.png", true, false},
        {"captures/old/.coloring_1.png.tmp-abcdef", true, true},
        {"captures/.coloring_2.png.tmp-abcdef", false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Files::CreateDirectory(std::filesystem::path(Path(c.name)).parent_path().string()));
        ASSERT_TRUE(Files::WriteAllText(Path(c.name), "x"));
        // Entries not marked old keep the time of their writing a moment ago, which is what must
        // protect them.
        if (c.old)
            std::filesystem::last_write_time(Path(c.name),
                                             std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    platform::Runtime rt;
    auto* system = rt.ActiveScene()->CreateObject("Persisters")->AddComponent<GamePersisters>();
    platform::LogCapture log;
    system->InitSystem();
    for (const auto& c : cases) EXPECT_EQ(Files::Exists(Path(c.name)), !c.removed) << c.name;
    // The count is logged per folder: two matches directly in the data folder, one in crosspromo.
    EXPECT_TRUE(log.Contains("removed 2 unfinished temporary file(s) from " + m_dir));
    EXPECT_TRUE(log.Contains("removed 1 unfinished temporary file(s) from " + Path("crosspromo")));
}

TEST_F(PersistenceTest, SaveAllGoesOnPastAFailedWriteAndKeepsTheOldFile) {
    platform::Runtime rt;
    platform::GameObject* root = rt.ActiveScene()->CreateObject("Persisters");
    auto* system = root->AddComponent<GamePersisters>();
    ProbePersister* lost = AddPersister(root, "lost");
    // The folder does not exist, so this persister's writes fail, both at init and in SaveAll.
    // Being added first, it also shows that the ones after it still get their turn.
    lost->m_path = Path("no-such-folder/lost.txt");
    ProbePersister* big = AddPersister(root, "big");
    ProbePersister* small = AddPersister(root, "small");
    {
        // Takes in the error that the first write of "lost" logs, keeping it out of the count
        // checked further down.
        platform::LogCapture quiet;
        system->InitSystem();
    }
    // The defaults written by InitSystem, which have to survive the failed save.
    const std::string oldBig = *Files::ReadAllText(big->m_path);

    // At two characters per level, "7,", the text comes to about 40000 bytes against a limit of
    // 4096.
    big->m_record.m_levels.assign(20000, 7);  // far larger than the limit below
    small->m_record.m_name = "saved";
    // A file-size limit makes the write fail part way, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit and leaves the hard one alone, so the old value can be put back
    // without special rights.
    rlimit limited = old;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool all;
    platform::LogCapture log;
    all = system->SaveAll();
    // The limit holds for the whole process, so it is lifted before the checks, which may log or
    // write themselves.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(all);
    // One error for "lost" and one for "big"; "small" comes last and must be saved without any.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains(lost->m_path));
    EXPECT_TRUE(log.Contains(big->m_path));
    EXPECT_EQ(Files::ReadAllText(big->m_path), oldBig);
    EXPECT_EQ(m_json.Load<ProbeRecord>(small->m_path)->m_name, "saved");
}

}  // namespace

namespace {

TEST_F(PersistenceTest, AnUnchangedRecordIsNotWrittenAgainAndAnOversizedOneNotAtAll) {
    const std::string path = Path("probe.txt");
    std::vector<std::string> writes;
    // Notes the path of each write that is attempted. Returning 0 lets the write go ahead, as the
    // file read back below shows.
    Files::SetWriteHook([&](const std::string& p) {
        writes.push_back(p);
        return 0;
    });
    ProbeRecord r;
    ASSERT_TRUE(m_json.Save(r, path));
    ASSERT_TRUE(m_json.Save(r, path));
    EXPECT_EQ(writes.size(), 1u) << "the same text is not written twice";
    r.m_done = true;
    ASSERT_TRUE(m_json.Save(r, path));
    EXPECT_EQ(writes.size(), 2u);
    // Deleted without telling the serializer: having saved the same text before is no reason to
    // skip when the file is gone.
    std::filesystem::remove(path);
    ASSERT_TRUE(m_json.Save(r, path));
    EXPECT_EQ(writes.size(), 3u) << "a file gone from the disk is written again";

    // Text the reader would refuse at the next start is never written.
    const std::string before = *Files::ReadAllText(path);
    // The name alone fills the limit, so the keys, quotes and braces around it push the text over.
    r.m_name.assign(platform::JsonLimits{}.maxBytes, 'x');
    platform::LogCapture log;
    EXPECT_FALSE(m_json.Save(r, path));
    // Still three: the save is refused before a write is attempted, which is why the old file
    // stays as it was.
    EXPECT_EQ(writes.size(), 3u);
    EXPECT_TRUE(log.Contains("more than the"));
    EXPECT_EQ(Files::ReadAllText(path), before);
    // The hook refers to the local list of writes, so it is taken out before that list goes away.
    Files::SetWriteHook({});
}

}  // namespace
