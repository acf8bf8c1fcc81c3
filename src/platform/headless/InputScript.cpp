#include "platform/headless/InputScript.h"

#include <cmath>
#include <optional>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxSeconds = 3600;

std::optional<double> Number(const Json& j, double lo, double hi) {
    if (!j.is_number()) return std::nullopt;
    double v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

// A point from the top-left becomes a screen point from the bottom-left.
std::optional<Vector2> Point(const Json& j, float screenHeight) {
    if (!j.is_array() || j.size() != 2) return std::nullopt;
    auto x = Number(j[0], -kMaxCoordinate, kMaxCoordinate);
    auto y = Number(j[1], -kMaxCoordinate, kMaxCoordinate);
    if (!x || !y) return std::nullopt;
    return Vector2{static_cast<float>(*x), screenHeight - static_cast<float>(*y)};
}

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * InputScript::kFramesPerSecond)); }

// Checks that `obj` is an object with exactly the keys in `names`.
bool HasExactly(const Json& obj, std::initializer_list<const char*> names) {
    if (!obj.is_object() || obj.size() != names.size()) return false;
    for (const char* n : names)
        if (!obj.contains(n)) return false;
    return true;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

bool InputScript::Load(const std::string& path, float screenHeight) {
    auto text = Files::ReadAllText(path, std::size_t{4} << 20);
    if (!text) {
        Log::Error("script " + path + ": cannot read the file");
        return false;
    }
    return Parse(*text, path, screenHeight);
}

bool InputScript::Parse(std::string_view text, const std::string& name, float screenHeight) {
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
        Step s;
        std::string why;
        std::string kind = j.is_object() && j.size() == 1 ? j.begin().key() : "";
        const Json* arg = kind.empty() ? nullptr : &j.begin().value();
        if (kind == "wait") {
            auto sec = Number(*arg, 0, kMaxSeconds);
            if (!sec) why = "\"wait\" needs seconds from 0 to 3600";
            s.kind = Kind::Wait;
            s.frames = sec ? Frames(*sec) : 0;
        } else if (kind == "tap") {
            auto p = Point(*arg, screenHeight);
            if (!p) why = "\"tap\" needs [x, y]";
            s.kind = Kind::Tap;
            s.a = p.value_or(Vector2{});
            s.frames = 3;
        } else if (kind == "drag" || kind == "pinch") {
            bool drag = kind == "drag";
            s.kind = drag ? Kind::Drag : Kind::Pinch;
            std::optional<double> sec;
            if (drag && HasExactly(*arg, {"from", "to", "seconds"})) {
                auto from = Point((*arg)["from"], screenHeight), to = Point((*arg)["to"], screenHeight);
                sec = Number((*arg)["seconds"], 0, kMaxSeconds);
                if (from && to && sec) {
                    s.a = *from;
                    s.b = *to;
                } else {
                    sec.reset();
                }
            } else if (!drag && HasExactly(*arg, {"center", "from", "to", "seconds"})) {
                auto c = Point((*arg)["center"], screenHeight);
                auto d0 = Number((*arg)["from"], 0, kMaxCoordinate), d1 = Number((*arg)["to"], 0, kMaxCoordinate);
                sec = Number((*arg)["seconds"], 0, kMaxSeconds);
                if (c && d0 && d1 && sec) {
                    s.a = *c;
                    s.from = static_cast<float>(*d0);
                    s.to = static_cast<float>(*d1);
                } else {
                    sec.reset();
                }
            }
            if (!sec)
                why = drag ? "\"drag\" needs {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}"
                           : "\"pinch\" needs {\"center\": [x, y], \"from\": d, \"to\": d, \"seconds\": s}";
            s.moves = sec ? std::max(1, Frames(*sec)) : 1;
            s.frames = s.moves + 2;
        } else if (kind == "screenshot") {
            if (arg->is_string() && !arg->get<std::string>().empty())
                s.file = arg->get<std::string>();
            else
                why = "\"screenshot\" needs a file name";
            s.kind = Kind::Screenshot;
            s.frames = 1;
        } else if (kind == "resize") {
            auto w = arg->is_array() && arg->size() == 2 ? Number((*arg)[0], 1, 16384) : std::nullopt;
            auto h = arg->is_array() && arg->size() == 2 ? Number((*arg)[1], 1, 16384) : std::nullopt;
            s.kind = Kind::Resize;
            s.frames = 1;
            if (w && h) {
                s.a = Vector2{static_cast<float>(std::lround(*w)), static_cast<float>(std::lround(*h))};
                screenHeight = s.a.y;  // later points are flipped in the new window
            } else {
                why = "\"resize\" needs [width, height] from 1 to 16384";
            }
        } else if (kind == "key") {
            std::string k = arg->is_string() ? Lower(arg->get<std::string>()) : "";
            s.kind = Kind::Key;
            s.frames = 1;
            if (k == "escape")
                s.key = KeyCode::Escape;
            else if (k == "space")
                s.key = KeyCode::Space;
            else if (k == "return" || k == "enter")
                s.key = KeyCode::Return;
            else
                why = "\"key\" needs \"escape\", \"space\" or \"return\"";
        } else {
            why = "expected one of wait, tap, drag, pinch, screenshot, key, resize";
        }
        if (!why.empty()) {
            std::string shown = JsonText::Dump(j);
            if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
            Log::Error("script " + name + ": step " + std::to_string(i + 1) + " " + shown + ": " + why +
                       "; step skipped");
            continue;
        }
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
    for (std::size_t i = m_step; i < m_steps.size(); ++i)
        if (m_steps[i].frames > 0) return false;
    return true;
}

ScriptFrame InputScript::NextFrame() {
    ScriptFrame out;
    SkipEmpty();
    if (m_step >= m_steps.size()) return out;
    const Step& s = m_steps[m_step];
    const int f = m_frame;
    auto pinchFingers = [&](PointerAction action, float distance) {
        out.pointers.push_back({1, action, s.a - Vector2{distance / 2, 0}});
        out.pointers.push_back({2, action, s.a + Vector2{distance / 2, 0}});
    };
    switch (s.kind) {
        case Kind::Wait:
            break;
        case Kind::Tap:
            if (f == 0) out.pointers.push_back({0, PointerAction::Down, s.a});
            if (f == 2) out.pointers.push_back({0, PointerAction::Up, s.a});
            break;
        case Kind::Drag:
            if (f == 0)
                out.pointers.push_back({0, PointerAction::Down, s.a});
            else if (f <= s.moves)
                out.pointers.push_back(
                    {0, PointerAction::Move, f == s.moves ? s.b : Vector2::Lerp(s.a, s.b, static_cast<float>(f) / s.moves)});
            else
                out.pointers.push_back({0, PointerAction::Up, s.b});
            break;
        case Kind::Pinch: {
            if (f == 0) {
                pinchFingers(PointerAction::Down, s.from);
            } else if (f <= s.moves) {
                float t = static_cast<float>(f) / s.moves;
                pinchFingers(PointerAction::Move, f == s.moves ? s.to : s.from + (s.to - s.from) * t);
            } else {
                pinchFingers(PointerAction::Up, s.to);
            }
            break;
        }
        case Kind::Screenshot:
            out.screenshot = s.file;
            break;
        case Kind::Key:
            out.keys.push_back(s.key);
            break;
        case Kind::Resize:
            out.resize = s.a;
            break;
    }
    if (++m_frame >= s.frames) {
        ++m_step;
        m_frame = 0;
    }
    return out;
}

}  // namespace platform
