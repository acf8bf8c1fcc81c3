/*
 * Checks that a JSON list of input steps turns into the right events on the right frames. Most
 * tests parse a script from a string with a file name for log messages and a window height, then
 * step it with NextFrame, directly or through Play, which writes each frame as one line of text. A
 * LogCapture is created before parsing, so errors raised on the way can be counted and searched. A
 * refused step costs one error and is dropped, while text that is not a list of steps fails the
 * whole parse.
 */
#include "platform/Log.h"
#include "platform/headless/InputScript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Every frame of a script as text: "frame: finger action x,y; ... keys screenshot".
std::vector<std::string> Play(InputScript& s) {
    std::vector<std::string> out;
    // The cap of 1000 frames ends the loop even if Finished never becomes true, so a broken script
    // fails the comparison instead of hanging the test.
    for (int frame = 0; !s.Finished() && frame < 1000; ++frame) {
        ScriptFrame f = s.NextFrame();
        std::ostringstream line;
        // Indexed by the numeric value of the pointer action, so the order here must follow that
        // enum's values from 0 to 3.
        static const char* kActions[] = {"down", "move", "up", "cancel"};
        for (const auto& p : f.pointers)
            line << p.fingerId << " " << kActions[static_cast<int>(p.action)] << " " << p.position.x << "," << p.position.y
                 << "; ";
        for (KeyCode k : f.keys) line << "key " << static_cast<int>(k) << "; ";
        if (!f.screenshot.empty()) line << "shot " << f.screenshot;
        // A width of 0 means that the frame carries no resize.
        if (f.resize.x > 0) line << "resize " << f.resize.x << "x" << f.resize.y;
        // Frames without input are pushed too, as empty strings, so an index in the result is the
        // frame number and waits show up in the comparison.
        out.push_back(line.str());
    }
    return out;
}

}  // namespace

TEST(InputScript, StepsPlayFrameByFrameWithYFromTheTop) {
    InputScript s;
    LogCapture log;
    ASSERT_TRUE(s.Parse(R"([
        {"tap": [10, 20]},
        {"wait": 0.05},
        // comments are allowed
        {"drag": {"from": [0, 0], "to": [30, 60], "seconds": 0.05}},
        {"pinch": {"center": [50, 50], "from": 10, "to": 40, "seconds": 0.03}},
        {"key": "Escape"},
        {"screenshot": "a.png"},
        {"wait": 0}
    ])",
                        "s.json", 100));
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(s.StepCount(), 7u);
    // Seconds become frames at 60 per second: 0.05 gives 3, and 0.03 (1.8 frames) gives 2. A drag
    // or pinch adds a down frame before its moves and an up frame after them. Pinch distances are
    // between the fingers, so 10 to 40 around x = 50 puts them 5, then 12.5, then 20 to either
    // side. The final wait of 0 counts as a step but adds no frame.
    const std::vector<std::string> want = {
        "0 down 10,80; ",
        "",
        "0 up 10,80; ",  // tap: up two frames after down
        "",
        "",
        "",  // wait: 3 frames
        "0 down 0,100; ",
        "0 move 10,80; ",
        "0 move 20,60; ",
        "0 move 30,40; ",
        "0 up 30,40; ",
        "1 down 45,50; 2 down 55,50; ",
        "1 move 37.5,50; 2 move 62.5,50; ",
        "1 move 30,50; 2 move 70,50; ",
        "1 up 30,50; 2 up 70,50; ",
        "key 0; ",
        "shot a.png",
    };
    EXPECT_EQ(s.TotalFrames(), static_cast<int>(want.size()));
    EXPECT_EQ(Play(s), want);
    EXPECT_TRUE(s.NextFrame().pointers.empty()) << "nothing after the end";
}

TEST(InputScript, BadStepsAreLoggedWithFileAndNumberAndLeftOut) {
    const char* bad[] = {
        R"({"tap": [1]})",
        R"({"tap": [1, "x"]})",
        R"({"tap": [1, 2], "wait": 1})",
        R"({"wait": -1})",
        R"({"wait": "long"})",
        R"({"drag": {"from": [0, 0], "to": [1, 1]}})",
        R"({"drag": {"from": [0, 0], "to": [1, 1], "seconds": 1, "speed": 2}})",
        R"({"pinch": {"center": [0, 0], "from": -5, "to": 10, "seconds": 1}})",
        R"({"screenshot": ""})",
        R"({"key": "f13"})",
        R"({"jump": 1})",
        R"([1, 2])",
        R"(7)",
    };
    for (const char* step : bad) {
        LogCapture log;
        InputScript s;
        // The bad step sits between two good ones, which shows that parsing carries on after it
        // and that steps are numbered from 1 in the log.
        ASSERT_TRUE(s.Parse(std::string("[{\"tap\": [1, 1]}, ") + step + ", {\"wait\": 0.1}]", "bad.json", 100));
        EXPECT_EQ(log.ErrorCount(), 1) << step;
        EXPECT_TRUE(log.Contains("bad.json") && log.Contains("step 2")) << step;
        EXPECT_EQ(s.StepCount(), 2u) << step;
        // 3 frames for the tap and 6 for the wait of 0.1 seconds; the bad step adds none.
        EXPECT_EQ(s.TotalFrames(), 3 + 6) << step;
    }
}

TEST(InputScript, TextThatIsNotAListOfStepsIsRefused) {
    // The last one hides its nesting from a measure that ends comments only at
    // a line feed; printing such a step would recurse 10,000 levels deep.
    const std::string texts[] = {"{\"tap\": [1, 1]}", "[{\"tap\": [1, 1]}", "",
                                 "[ // x\r" + std::string(10'000, '[') + std::string(10'000, ']') + "]"};
    for (const std::string& text : texts) {
        LogCapture log;
        InputScript s;
        // The message is cut to 20 characters because one of the texts is over 20,000 long.
        EXPECT_FALSE(s.Parse(text, "x.json", 100)) << text.substr(0, 20);
        EXPECT_EQ(log.ErrorCount(), 1) << text.substr(0, 20);
        EXPECT_TRUE(log.Contains("x.json")) << text.substr(0, 20);
        // After a refused parse there is nothing to play.
        EXPECT_TRUE(s.Finished());
    }
    LogCapture log;
    InputScript s;
    EXPECT_FALSE(s.Load("/nonexistent/script.json", 100));
    EXPECT_TRUE(log.Contains("/nonexistent/script.json"));
}

TEST(InputScript, KeysByNameInAnyLetterCase) {
    InputScript s;
    LogCapture log;
    ASSERT_TRUE(s.Parse(R"([{"key": "S"}, {"key": "space"}, {"key": "Enter"}, {"key": "s"}])", "k.json", 100));
    EXPECT_EQ(log.ErrorCount(), 0);
    std::vector<KeyCode> keys;
    // TotalFrames is read again on every pass, so this relies on it staying the same while frames
    // are consumed.
    for (int i = 0; i < s.TotalFrames(); ++i)
        for (KeyCode k : s.NextFrame().keys) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::S, KeyCode::Space, KeyCode::Return, KeyCode::S}));
}

TEST(InputScript, LetterKeysWithModifiers) {
    struct Case {
        const char* step;
        KeyCode key;
        int mods;
    };
    const std::vector<Case> cases = {
        {"b", KeyCode::B, kNoMods},
        {"E", KeyCode::E, kNoMods},
        {"ctrl+z", KeyCode::Z, kCtrl},
        {"Ctrl+Shift+Z", KeyCode::Z, kCtrl | kShift},
        {"shift+ctrl+z", KeyCode::Z, kCtrl | kShift},
        {"ctrl+y", KeyCode::Y, kCtrl},
        {"shift+f", KeyCode::F, kShift},
    };
    for (const auto& tc : cases) {
        InputScript s;
        LogCapture log;
        // The pieces join into a one-step script, such as [{"key": "ctrl+z"}].
        ASSERT_TRUE(s.Parse(std::string(R"([{"key": ")") + tc.step + R"("}])", "k.json", 100)) << tc.step;
        EXPECT_EQ(log.ErrorCount(), 0) << tc.step;
        const ScriptFrame f = s.NextFrame();
        // Stops the test here if the count is wrong, since keys[0] is read next.
        ASSERT_EQ(f.keys.size(), 1u) << tc.step;
        EXPECT_EQ(f.keys[0].key, tc.key) << tc.step;
        EXPECT_EQ(f.keys[0].mods, tc.mods) << tc.step;
    }
    // In turn: no key after the modifier, a repeated modifier, an unknown modifier, a letter that
    // is not accepted, and two letters at once.
    for (const char* bad : {"ctrl+", "ctrl+ctrl+z", "alt+z", "q", "ctrl+zz"}) {
        InputScript s;
        LogCapture log;
        s.Parse(std::string(R"([{"key": ")") + bad + R"("}])", "k.json", 100);
        EXPECT_EQ(log.ErrorCount(), 1) << bad;
        EXPECT_EQ(s.TotalFrames(), 0) << bad << " is left out";
    }
}

TEST(InputScript, AResizeTakesAFrameAndLaterPointsAreFromTheNewWindowsTop) {
    InputScript s;
    LogCapture log;
    ASSERT_TRUE(s.Parse(R"([
        {"tap": [10, 20]},
        {"resize": [1024, 768]},
        {"tap": [10, 20]},
        {"resize": [0, 768]},
        {"resize": "wide"}
    ])",
                        "resize.json", 960));
    // The same tap lands at 960 - 20 = 940 before the resize and 768 - 20 = 748 after it, so y is
    // flipped with the height in force at that step.
    EXPECT_EQ(Play(s), (std::vector<std::string>{"0 down 10,940; ", "", "0 up 10,940; ", "resize 1024x768",
                                                 "0 down 10,748; ", "", "0 up 10,748; "}));
    EXPECT_EQ(log.ErrorCount(), 2) << "a zero width and a word are refused";
}
