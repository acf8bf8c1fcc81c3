/*
 * Reads a JSON list into steps once, then hands out their input frame by frame. m_step and m_frame
 * together are the play position: NextFrame moves it on, while Finished and TotalFrames only look.
 * Steps of zero frames are kept in the list but never use up a frame.
 */
#include "platform/headless/InputScript.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {

bool InputScript::Load(const std::string& path, float screenHeight) {
    auto text = Files::ReadAllText(path, std::size_t{4} << 20);
    if (!text) {
        Log::Error("script " + path + ": cannot read the file");
        return false;
    }
    return Parse(*text, path, screenHeight);
}

bool InputScript::Parse(std::string_view text, const std::string& name, float screenHeight) {
    // Cleared before parsing, so a script that fails to parse leaves no steps and counts as
    // finished.
    m_steps.clear();
    m_step = 0;
    m_frame = 0;
    std::string error;
    auto json = JsonText::Parse(text, &error, true);
    if (!json || !json->is_array()) {
        Log::Error("script " + name + ": " + (json ? "not a JSON list of steps" : error));
        return false;
    }
    for (std::size_t i = 0; i < json->size(); ++i) {
        const Json& j = (*json)[i];
        ScriptStep s;
        const std::string why = ScriptStep::Parse(j, screenHeight, s);
        if (!why.empty()) {
            std::string shown = JsonText::Dump(j);
            if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
            Log::Error("script " + name + ": step " + std::to_string(i + 1) + " " + shown + ": " + why + "; step skipped");
            continue;
        }
        // After a resize to [800, 600] the point [10, 20] becomes (10, 580); on a screen 960 high
        // it was (10, 940).
        if (s.kind == ScriptStep::Kind::Resize) screenHeight = s.a.y;  // later points are in the new window
        m_steps.push_back(std::move(s));
    }
    return true;
}

int InputScript::TotalFrames() const {
    int n = 0;
    for (const auto& s : m_steps) n += s.frames;
    return n;
}

void InputScript::SkipEmpty() {
    while (m_step < m_steps.size() && m_steps[m_step].frames == 0) ++m_step;
}

bool InputScript::Finished() const {
    // Looks past m_step because the rest may be nothing but waits of 0, which would otherwise cost
    // an empty frame.
    for (std::size_t i = m_step; i < m_steps.size(); ++i)
        if (m_steps[i].frames > 0) return false;
    return true;
}

ScriptFrame InputScript::NextFrame() {
    ScriptFrame out;
    SkipEmpty();
    if (m_step >= m_steps.size()) return out;
    const ScriptStep& s = m_steps[m_step];
    s.Play(m_frame, out);
    if (++m_frame >= s.frames) {
        ++m_step;
        m_frame = 0;
    }
    return out;
}

}  // namespace platform
