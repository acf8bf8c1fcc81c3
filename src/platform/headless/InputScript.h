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
// A bad step is logged with the file and its number and left out; the rest
// play. Each kind of step is read and played in ScriptStep.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/ScriptStep.h"

namespace platform {

class InputScript {
public:
    static constexpr int kFramesPerSecond = ScriptStep::kFramesPerSecond;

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
    void SkipEmpty();

    std::vector<ScriptStep> m_steps;
    std::size_t m_step = 0;
    int m_frame = 0;  // within the current step
};

}  // namespace platform
