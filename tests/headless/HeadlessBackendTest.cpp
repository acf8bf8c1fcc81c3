/*
 * Runs the headless backend, its simulated audio clock, its link recorder and the FreeType text
 * engine without a window. The frame tests keep the order an app needs: Start with options, then
 * BeginFrame until it returns false, with drawing and EndFrame inside each turn. Scripted input
 * arrives through the static Input queue and links through the static LinkOpener pointer, so the
 * tests that use them put them back at the end. Script and picture files live in a temporary
 * directory that is removed with its owner.
 */
#include "platform/AudioClip.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Texture2D.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/software/SimulatedAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace platform;

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/pf-headless-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// Only the clear colour is set, so a single pixel tells which frame a picture shows.
DrawList Filled(Color c) {
    DrawList l;
    l.clearColor = c;
    return l;
}

// A file that is missing or does not decode gives a default Color32 instead of ending the test
// here. The 1x1 texture takes on the picture's size when it loads.
Color32 PngPixel(const std::string& file, int x, int y) {
    auto bytes = Files::ReadAllBytes(file);
    Texture2D t(1, 1);
    if (!bytes || !t.LoadImage(*bytes)) return {};
    return t.GetPixel32(x, y);
}

}  // namespace

TEST(HeadlessBackend, PlaysTheScriptThenOneMoreFrameWithScreenshotsAfterTheirFrame) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteAllText(dir / "s.json", R"([{"tap": [5, 2]}, {"screenshot": ")" + (dir / "mid.png") + R"("}])"));
    BackendOptions o;
    o.width = 20;
    o.height = 10;
    o.scriptFile = dir / "s.json";
    o.screenshotFile = dir / "end.png";
    Runtime rt;
    // The input queue is static, so events left by an earlier test would otherwise be counted in
    // this one's first frame.
    Input::Reset();
    HeadlessBackend b;
    ASSERT_TRUE(b.Start(o));
    std::vector<std::vector<PointerInput>> events;
    while (b.BeginFrame(rt)) {
        // Read after the backend's BeginFrame, which has by then queued the script's events for
        // this frame.
        events.push_back(Input::BeginFrame());
        EXPECT_FLOAT_EQ(b.FrameDelta(), 1.0f / 60.0f);
        // Frame 3 is the screenshot step's; the last frame draws something else.
        b.Renderer().Draw(Filled(events.size() == 4 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1)));
        b.EndFrame(rt);
    }
    EXPECT_FALSE(b.BeginFrame(rt));
    ASSERT_EQ(events.size(), 5u) << "tap (3 frames), screenshot (1), one more";
    EXPECT_EQ(rt.ScreenSize(), Vector2(20, 10));
    ASSERT_EQ(events[0].size(), 1u);
    EXPECT_EQ(events[0][0].action, PointerAction::Down);
    // The script measures y from the top and the engine from the bottom: 10 high minus 2 gives 8.
    EXPECT_EQ(events[0][0].position, Vector2(5, 8));
    ASSERT_EQ(events[2].size(), 1u);
    EXPECT_EQ(events[2][0].action, PointerAction::Up);
    EXPECT_TRUE(events[1].empty() && events[3].empty() && events[4].empty());
    // The fourth frame is drawn red and the others blue, so red here shows that the step's picture
    // was taken after its own frame was drawn. The end picture is blue because it comes from the
    // fifth frame.
    EXPECT_EQ(PngPixel(dir / "mid.png", 3, 3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PngPixel(dir / "end.png", 3, 3), (Color32{0, 0, 255, 255}));
    Input::Reset();
}

TEST(HeadlessBackend, FrameCounts) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteAllText(dir / "s.json", R"([{"wait": 1}])"));
    // With frames at -1 the backend chooses: its default without a script, or the script's length
    // plus one frame. The 1 s wait is 60 frames at 1/60 s, hence 61. A count of 0 or more wins
    // over the script, so 5 cuts it short and 0 plays nothing.
    struct Case {
        bool script;
        long long frames;
        long long want;
    } cases[] = {{false, -1, HeadlessBackend::kDefaultFrames}, {false, 3, 3}, {true, -1, 61}, {true, 5, 5}, {true, 0, 0}};
    for (const Case& c : cases) {
        BackendOptions o;
        o.frames = c.frames;
        if (c.script) o.scriptFile = dir / "s.json";
        Runtime rt;
        HeadlessBackend b;
        ASSERT_TRUE(b.Start(o));
        long long n = 0;
        // The cap turns a run that never ends into a wrong count instead of a hang, so no wanted
        // count may be above it.
        while (b.BeginFrame(rt) && n < 1000) {
            b.EndFrame(rt);
            ++n;
        }
        EXPECT_EQ(n, c.want) << "script " << c.script << " frames " << c.frames;
    }
    LogCapture log;
    BackendOptions missing;
    missing.scriptFile = dir / "missing.json";
    HeadlessBackend b;
    EXPECT_FALSE(b.Start(missing));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(HeadlessBackend, SimulatedAudioClock) {
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = 1000;
    clip->channels = 2;
    // Samples of both channels are interleaved: 1000 samples / 2 channels / 1000 Hz.
    clip->samples.assign(1000, 0);  // 0.5 s
    SimulatedAudio a;
    int once = a.Play(clip, 0.5f, false);
    int loop = a.Play(clip, 2.0f, true);
    int stopped = a.Play(clip, 1, false);
    ASSERT_GT(once, 0);
    ASSERT_GT(loop, 0);
    EXPECT_NE(once, loop);
    EXPECT_FLOAT_EQ(a.Volume(loop), 1.0f) << "volume is clamped to 0..1";
    a.Stop(stopped);
    EXPECT_FALSE(a.IsPlaying(stopped));
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s; the next frame reaches it.
    for (int i = 0; i < 29; ++i) a.Advance(1.0f / 60.0f);
    EXPECT_TRUE(a.IsPlaying(once));
    a.Advance(1.0f / 60.0f);
    EXPECT_FALSE(a.IsPlaying(once)) << "stops once the clip's length has passed";
    // Ten more seconds, twenty times the clip's length, which only a looping voice outlasts.
    for (int i = 0; i < 600; ++i) a.Advance(1.0f / 60.0f);
    EXPECT_TRUE(a.IsPlaying(loop));
    a.SetVolume(loop, 0.25f);
    EXPECT_FLOAT_EQ(a.Volume(loop), 0.25f);
    // 0 is the answer for a clip that cannot play, which is why real voices are expected above 0.
    EXPECT_EQ(a.Play(nullptr, 1, false), 0);
    EXPECT_EQ(a.Play(std::make_shared<AudioClip>(), 1, false), 0) << "an empty clip cannot play";
    EXPECT_FALSE(a.IsPlaying(0));
}

TEST(HeadlessBackend, LinksAreRecordedNotOpened) {
    HeadlessBackend b;
    LinkOpener::SetCurrent(&b.Links());
    LogCapture log;
    EXPECT_TRUE(OpenURL("https://example.org/a?b=c"));
    EXPECT_FALSE(OpenURL("javascript:alert(1)"));
    // The static pointer refers to a member of b, so it is cleared before b goes out of scope.
    LinkOpener::SetCurrent(nullptr);
    EXPECT_TRUE(log.Contains("open link: https://example.org/a?b=c"));
    EXPECT_TRUE(log.Contains("link refused: javascript:alert(1)"));
    // The cast is unchecked and relies on the headless backend's opener being the recording one.
    // The refused link must not be in its list.
    auto& opened = static_cast<RecordingLinkOpener&>(b.Links()).Opened();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a?b=c"});
}

TEST(FreeTypeFontEngine, LinesAreRealTextOfTheMeasuredSize) {
    FreeTypeFontEngine f;
    ASSERT_TRUE(f.Load(FindFontFile(""))) << "install fonts-sil-andika";
    const float h = f.LineHeight(32);
    EXPECT_GT(h, 32.0f);
    EXPECT_LT(h, 64.0f);
    const float w = f.LineWidth("Colour me", 32);
    EXPECT_GT(w, f.LineWidth("Colour", 32));
    // Width grows nearly in step with size; 1.9 instead of 2 leaves room for rounding.
    EXPECT_GT(f.LineWidth("Colour", 64), 1.9f * f.LineWidth("Colour", 32));
    auto line = f.RenderLine("Colour me", 32);
    ASSERT_TRUE(line);
    // The width is rounded up so the last glyph is not cut, while the height drops its fraction.
    EXPECT_EQ(line->width(), static_cast<int>(std::ceil(w)));
    EXPECT_EQ(line->height(), static_cast<int>(h));
    int covered = 0, white = 0;
    for (int y = 0; y < line->height(); ++y)
        for (int x = 0; x < line->width(); ++x) {
            Color32 c = line->GetPixel32(x, y);
            covered += c.a > 128;
            white += c.r == 255 && c.g == 255 && c.b == 255;
        }
    EXPECT_EQ(white, line->width() * line->height()) << "white, coverage in alpha";
    EXPECT_GT(covered, 100);
    EXPECT_LT(covered, line->width() * line->height() / 2);
    // Compares pointers, not pixels: the same text and size must give back the same texture.
    EXPECT_EQ(f.RenderLine("Colour me", 32), line) << "cached";
    EXPECT_EQ(f.RenderLine("", 32), nullptr);
    EXPECT_EQ(f.LineWidth("", 32), 0.0f);
    EXPECT_GT(f.LineWidth("\xff\xfe broken \xc3", 20), 0.0f) << "malformed UTF-8 draws replacement glyphs";
    // The valid two-byte letter stays. The stray ff becomes one replacement character and the
    // encoded surrogate ed a0 80 becomes one for each of its three bytes, four in all.
    EXPECT_EQ(SanitizeUtf8("a\xc3\xa9\xff\xed\xa0\x80z"), "a\xc3\xa9\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz");
}
