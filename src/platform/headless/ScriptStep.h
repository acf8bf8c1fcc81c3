// One step of an input script: what each kind of step ("wait", "tap",
// "drag", "pinch", "screenshot", "key", "resize") reads from its JSON and which
// fingers, keys or screenshot it gives in each of its frames. The script
// (InputScript.h) strings steps together.
#pragma once

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/Math.h"

namespace platform {

struct ScriptFrame {
    std::vector<PointerInput> pointers;  // screen pixels, origin bottom-left
    std::vector<KeyPress> keys;
    std::string screenshot;  // to write after this frame is drawn; empty for none
    Vector2 resize;          // the window's new size before this frame; (0, 0) for none
};

struct ScriptStep {
    static constexpr int kFramesPerSecond = 60;

    enum class Kind { Wait, Tap, Drag, Pinch, Screenshot, Key, Resize };
    Kind kind = Kind::Wait;
    Vector2 a, b;            // tap point; drag from/to; pinch centre; new window size
    float from = 0, to = 0;  // pinch distances
    int moves = 0;           // drag and pinch: frames with moves
    int frames = 0;          // frames the step takes
    std::string file;
    KeyCode key = KeyCode::Escape;
    int mods = kNoMods;  // KeyMods bits

    // Reads one step (`{"tap": [x, y]}`, ...), y counted from the top of a
    // screen `screenHeight` pixels high. Empty when it is sound; else why not.
    static std::string Parse(const Json& step, float screenHeight, ScriptStep& out);
    // What frame `f` (0 to frames - 1) of the step gives.
    void Play(int f, ScriptFrame& out) const;
};

}  // namespace platform
