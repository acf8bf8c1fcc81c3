// The window system's input as our fingers, with no window: each case feeds
// the translator a list of raw events and compares the fingers it gives,
// frame by frame.
#include "platform/InputTranslator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Case {
    const char* name;
    float windowW, windowH, pixelW, pixelH;
    // One raw event a line:
    //   press X Y | release X Y | move X Y | wheel STEPS X Y | flipwheel STEPS X Y (natural scrolling) | pad DIST X Y
    //   touch down|move|up ID FX FY | focus | end (the frame's last event; prints "|")
    const char* events;
    const char* fingers;  // "finger action x,y" joined by "; ", frames ended by " |"
};

std::string Translate(const Case& c) {
    InputTranslator t;
    t.SetView(c.windowW, c.windowH, c.pixelW, c.pixelH);
    std::ostringstream out;
    auto flush = [&] {
        static const char* kActions[] = {"down", "move", "up", "cancel"};
        for (const PointerInput& p : t.Take())
            out << p.fingerId << " " << kActions[static_cast<int>(p.action)] << " " << p.position.x << "," << p.position.y
                << "; ";
    };
    std::istringstream lines(c.events);
    std::string word;
    while (lines >> word) {
        float x = 0, y = 0;
        if (word == "press" || word == "release") {
            lines >> x >> y;
            t.MouseButton(word == "press", x, y);
        } else if (word == "move") {
            lines >> x >> y;
            t.MouseMove(x, y);
        } else if (word == "wheel" || word == "flipwheel") {
            float steps = 0;
            lines >> steps >> x >> y;
            t.Wheel(steps, word == "flipwheel", x, y);
        } else if (word == "pad") {
            float d = 0;
            lines >> d >> x >> y;
            t.TouchpadPinch(d, x, y);
        } else if (word == "touch") {
            std::string phase;
            long long id = 0;
            lines >> phase >> id >> x >> y;
            using P = InputTranslator::FingerPhase;
            t.Touch(phase == "down" ? P::Down : phase == "up" ? P::Up : P::Move, id, x, y);
        } else if (word == "focus") {
            t.FocusLost();
        } else if (word == "end") {
            t.EndOfEvents();
            flush();
            out << "|";
        } else {
            ADD_FAILURE() << c.name << ": unknown event " << word;
        }
    }
    flush();
    std::string s = out.str();
    // "a; |b; " reads better as "a |b"
    std::string tidy;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ';' && (i + 2 >= s.size() || s[i + 2] == '|')) {
            if (i + 2 < s.size()) tidy += ' ';
            ++i;
            continue;
        }
        tidy += s[i];
    }
    return tidy;
}

// Window 100 x 50 units. On a 2x screen a unit is 2 pixels: the unit cell at
// (10, 20) from the top-left has its centre at pixel (21, 59) from the bottom-left.
const Case kCases[] = {
    {"mouse press and release flip and scale", 100, 50, 200, 100,  //
     "press 10 20 release 10 20 end", "0 down 21,59; 0 up 21,59 |"},
    {"only the last move before a press counts, the rest wait for the frame's end", 100, 50, 100, 50,
     "move 1 1 move 2 2 press 3 3 move 4 4 move 5 5 end end", "0 move 2.5,47.5; 0 down 3.5,46.5; 0 move 5.5,44.5 ||"},
    {"a second press or a release with nothing pressed is ignored", 100, 50, 100, 50,
     "release 1 1 press 1 1 press 2 2 release 3 3 release 4 4 end", "0 down 1.5,48.5; 0 up 3.5,46.5 |"},
    {"touches get ids from 10, freed ids are reused, unknown fingers ignored", 100, 50, 200, 100,
     "touch down 700 0.5 0.25 touch down 900 0.1 0.1 touch move 700 0.5 0.5 touch up 700 0.5 0.5 "
     "touch down 800 0 1 touch move 555 0.3 0.3 touch up 555 0.3 0.3 end",
     "10 down 100,75; 11 down 20,90; 10 move 100,50; 10 up 100,50; 10 down 0,0 |"},
    // A pinch is centred on the cursor, starts 200 pixels wide (per window
    // unit) and reaches its new width in six equal frames of moves.
    {"a wheel step is a two-finger pinch around the cursor, 15% wider", 100, 50, 100, 50,
     "wheel 1 49.5 24.5 end end end end end end end end end",
     "1 down -50,25; 2 down 150,25 |1 move -52.5,25; 2 move 152.5,25 |1 move -55,25; 2 move 155,25 |"
     "1 move -57.5,25; 2 move 157.5,25 |1 move -60,25; 2 move 160,25 |1 move -62.5,25; 2 move 162.5,25 |"
     "1 move -65,25; 2 move 165,25 |1 up -65,25; 2 up 165,25 ||"},
    {"natural scrolling turns the wheel round", 100, 50, 100, 50,
     "flipwheel 1 49.5 24.5 wheel 0 49.5 24.5 end end end end end end end end end",
     "1 down -50,25; 2 down 150,25 |1 move -47.8261,25; 2 move 147.826,25 |1 move -45.6522,25; 2 move 145.652,25 |"
     "1 move -43.4783,25; 2 move 143.478,25 |1 move -41.3044,25; 2 move 141.304,25 |"
     "1 move -39.1304,25; 2 move 139.13,25 |1 move -36.9565,25; 2 move 136.957,25 |1 up -36.9565,25; 2 up 136.957,25 ||"},
    {"a step while the pinch plays widens it further over six new frames", 100, 50, 100, 50,
     "wheel 1 49.5 24.5 end end end wheel 1 0 0 end end end end end end end end",
     "1 down -50,25; 2 down 150,25 |1 move -52.5,25; 2 move 152.5,25 |1 move -55,25; 2 move 155,25 |"
     "1 move -59.5417,25; 2 move 159.542,25 |1 move -64.0833,25; 2 move 164.083,25 |1 move -68.625,25; 2 move 168.625,25 |"
     "1 move -73.1667,25; 2 move 173.167,25 |1 move -77.7083,25; 2 move 177.708,25 |1 move -82.25,25; 2 move 182.25,25 |"
     "1 up -82.25,25; 2 up 182.25,25 ||"},
    {"a touchpad pinch widens by three times its change, at most doubling", 100, 50, 200, 100,
     "pad 1 49.5 24.5 end end end end end end end end pad 0 10 10 end",
     "1 down -100,50; 2 down 300,50 |1 move -133.333,50; 2 move 333.333,50 |1 move -166.667,50; 2 move 366.667,50 |"
     "1 move -200,50; 2 move 400,50 |1 move -233.333,50; 2 move 433.333,50 |1 move -266.667,50; 2 move 466.667,50 |"
     "1 move -300,50; 2 move 500,50 |1 up -300,50; 2 up 500,50 ||"},
    {"losing focus cancels the mouse, every touch and the pinch where they last were", 100, 50, 100, 50,
     "press 10 10 touch down 1 0.5 0.5 touch move 1 0.25 0.5 wheel 1 49.5 24.5 end move 20 20 focus "
     "touch up 1 0.5 0.5 release 20 20 end",
     "0 down 10.5,39.5; 10 down 50,25; 10 move 25,25; 1 down -50,25; 2 down 150,25 |"
     "0 move 20.5,29.5; 0 cancel 20.5,29.5; 10 cancel 25,25; 1 cancel -50,25; 2 cancel 150,25 |"},
    {"losing focus with nothing held gives nothing", 100, 50, 100, 50, "focus end", "|"},
};

}  // namespace

TEST(InputTranslator, RawEventsBecomeFingers) {
    for (const Case& c : kCases) EXPECT_EQ(Translate(c), c.fingers) << c.name;
}
