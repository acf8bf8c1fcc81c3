// The background writer in both of its modes: the files of a job land in
// order, a newer job of a key replaces one still waiting, a failed write
// ends its job with the reason and keeps the old file, the log lines of the
// work come out on the main thread, and without a thread the work is done a
// file per frame once no finger is down.
#include "platform/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "platform/Files.h"
#include "platform/Log.h"

using platform::BackgroundWriter;
using platform::Files;
using platform::FileWrite;
using platform::WriteOutcome;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

FileWrite Ready(const std::string& path, const std::string& text) { return {path, Bytes(text), {}}; }
FileWrite Made(const std::string& path, std::function<std::string()> make) {
    return {path, {}, [make] { return Bytes(make()); }};
}

class BackgroundWriterTest : public ::testing::TestWithParam<BackgroundWriter::Mode> {
protected:
    pftest::TempDir m_dir{"pf-writer"};
    std::string P(const std::string& name) const { return m_dir / name; }
};

TEST_P(BackgroundWriterTest, FilesLandInOrderAndTheNewestJobOfAKeyWins) {
    BackgroundWriter writer(GetParam());
    // The first job holds the worker until the later ones are queued behind it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::string> done;
    writer.Submit("hold",
                  {Made(P("hold.txt"),
                        [released] {
                            released.wait();
                            return std::string("held");
                        })},
                  [&](const WriteOutcome& o) { done.push_back(std::string("hold ") + (o.ok ? "ok" : "failed")); });
    for (const char* version : {"1", "2", "3"})
        writer.Submit("picture",
                      {Made(P("picture.png"), [version] { return std::string("picture ") + version; }),
                       Ready(P("thumb.png"), std::string("thumb ") + version)},
                      [&, version](const WriteOutcome& o) {
                          done.push_back("picture " + std::string(version) + (o.ok ? " ok" : ""));
                      });
    writer.Submit("state", {Ready(P("state.txt"), "state")}, [&](const WriteOutcome&) { done.push_back("state"); });
    EXPECT_TRUE(writer.Busy());
    release.set_value();
    writer.Flush();
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(done, (std::vector<std::string>{"hold ok", "picture 3 ok", "state"}));
    EXPECT_EQ(Files::ReadAllText(P("hold.txt")), "held");
    EXPECT_EQ(Files::ReadAllText(P("picture.png")), "picture 3");
    EXPECT_EQ(Files::ReadAllText(P("thumb.png")), "thumb 3");
    // The picture was renamed into place before its thumbnail was begun.
    EXPECT_LE(*Files::ModifiedTime(P("picture.png")), *Files::ModifiedTime(P("thumb.png")));
}

TEST_P(BackgroundWriterTest, AFailedFileEndsItsJobKeepsTheOldFileAndIsToldOnTheMainThread) {
    struct Case {
        const char* what;
        int hookError;    // the errno the disk answers the picture with (0: none)
        bool makerFails;  // the picture's bytes cannot be made
        int expectedError;
    };
    const Case cases[] = {
        {"device full", ENOSPC, false, ENOSPC},
        {"read-only", EROFS, false, EROFS},
        {"encode failed", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Files::WriteAllText(P("picture.png"), "old picture"));
        ASSERT_TRUE(Files::WriteAllText(P("thumb.png"), "old thumb"));
        const std::string picture = P("picture.png");
        Files::SetWriteHook([&](const std::string& path) { return path == picture ? c.hookError : 0; });
        BackgroundWriter writer(GetParam());
        const std::thread::id main = std::this_thread::get_id();
        std::vector<WriteOutcome> outcomes;
        bool toldOnMain = false;
        FileWrite first = Made(picture, [&] {
            if (!c.makerFails) return std::string("new picture");
            platform::Log::Error("cannot encode the picture");
            return std::string();
        });
        platform::LogCapture log;
        writer.Submit("picture", {first, Ready(P("thumb.png"), "new thumb")}, [&](const WriteOutcome& o) {
            outcomes.push_back(o);
            toldOnMain = std::this_thread::get_id() == main;
        });
        writer.Flush();
        Files::SetWriteHook({});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].ok);
        EXPECT_EQ(outcomes[0].error, c.expectedError);
        EXPECT_EQ(outcomes[0].failedPath, picture);
        EXPECT_TRUE(toldOnMain);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.makerFails ? "cannot encode" : picture));
        EXPECT_EQ(Files::ReadAllText(picture), "old picture");
        EXPECT_EQ(Files::ReadAllText(P("thumb.png")), "old thumb");  // the job stopped at the failure
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BackgroundWriterTest,
                         ::testing::Values(BackgroundWriter::Mode::Thread, BackgroundWriter::Mode::Frames),
                         [](const auto& param) {
                             return param.param == BackgroundWriter::Mode::Thread ? std::string("Thread")
                                                                                  : std::string("Frames");
                         });

TEST(BackgroundWriterFrames, OneFilePerFrameAndNoneWhileAFingerIsDown) {
    pftest::TempDir dir("pf-writer");
    BackgroundWriter writer(BackgroundWriter::Mode::Frames);
    bool done = false;
    writer.Submit("picture", {Ready(dir / "a.png", "a"), Ready(dir / "b.png", "b")},
                  [&](const WriteOutcome& o) { done = o.ok; });
    writer.Poll(true);  // a finger is down and the job is new: nothing yet
    EXPECT_FALSE(Files::Exists(dir / "a.png"));
    writer.Poll(false);
    EXPECT_TRUE(Files::Exists(dir / "a.png"));
    EXPECT_FALSE(Files::Exists(dir / "b.png"));
    EXPECT_FALSE(done);
    writer.Poll(false);
    EXPECT_TRUE(Files::Exists(dir / "b.png"));
    EXPECT_TRUE(done);
    EXPECT_FALSE(writer.Busy());
}

}  // namespace
