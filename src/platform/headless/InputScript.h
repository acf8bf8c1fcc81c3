// The headless backend's input: a JSON list of steps played one frame at a
// time. Steps, coordinates in pixels from the TOP-left like a screenshot:
//   {"wait": 0.5}                      nothing for round(0.5 * 60) frames
//   {"tap": [x, y]}                    finger 0 down; up two frames later at the same point
//   {"drag": {"from": [x, y], "to": [x, y], "seconds": 0.3}}
//                                      down at from; a move every frame for round(s * 60)
//                                      frames (at least one), ending at to; up the frame after
//   {"pinch": {"center": [x, y], "from": 100, "to": 300, "seconds": 0.5}}
//                                      fingers 1 and 2 level with the centre, `from` apart,
//                                      moving apart (or together) like a drag; both lift at the end
//   {"screenshot": "out.png"}          one frame, written once that frame is rendered
//   {"key": "escape"}                  one frame with the key pressed (also "space", "return")
//   {"resize": [w, h]}                 one frame that begins with the window at w x h
//                                      pixels; later points are from its top-left
// A bad step is logged with the file and its number and left out; the rest play.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace platform {

struct ScriptFrame {
    std::vector<PointerInput> pointers;  // screen pixels, origin bottom-left
    std::vector<KeyCode> keys;
    std::string screenshot;              // to write after this frame is drawn; empty for none
    Vector2 resize;                      // the window's new size before this frame; (0, 0) for none
};

class InputScript {
public:
    static constexpr int kFramesPerSecond = 60;

    // False (and one error line) when the file cannot be read or is not a JSON list.
    bool Load(const std::string& path, float screenHeight);
    // As Load, from text; `name` names the script in error lines.
    bool Parse(std::string_view text, const std::string& name, float screenHeight);

    std::size_t StepCount() const { return m_steps.size(); }
    int TotalFrames() const;
    bool Finished() const;
    // The input of the next frame (nothing once finished).
    ScriptFrame NextFrame();

private:
    enum class Kind { Wait, Tap, Drag, Pinch, Screenshot, Key, Resize };
    struct Step {
        Kind kind = Kind::Wait;
        Vector2 a, b;           // tap point; drag from/to; pinch centre
        float from = 0, to = 0;  // pinch distances
        int moves = 0;          // drag and pinch: frames with moves
        int frames = 0;         // frames the step takes
        std::string file;
        KeyCode key = KeyCode::Escape;
    };
    void SkipEmpty();

    std::vector<Step> m_steps;
    std::size_t m_step = 0;
    int m_frame = 0;  // within the current step
};

}  // namespace platform
