/*
 * Reads one script step from JSON into plain fields, then tells what input each of its frames
 * holds. Parse uses the step's single key to pick a reader from a table; the reader sets the kind,
 * frame count and values, and returns empty text or the reason for refusing. Play works only from
 * those fields and the frame number, so the caller must count the frames. Points are flipped to a
 * bottom-left origin while reading, so Play needs no screen height.
 */
#include "platform/headless/ScriptStep.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr double kMaxCoordinate = 1e6;
// At 60 frames a second this is at most 216000 frames, well within an int.
constexpr double kMaxSeconds = 3600;

// Both bounds are allowed. NaN would slip past the two comparisons, as each is false for it, so
// isfinite is tested as well.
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
    // On a screen 600 high, y = 100 from the top becomes 500; a y past the bottom edge comes out
    // negative and is kept.
    return Vector2{static_cast<float>(*x), screenHeight - static_cast<float>(*y)};
}

// Rounds to the nearest frame: 0.3 s gives 18, while 0.005 s gives 0.
int Frames(double seconds) { return static_cast<int>(std::lround(seconds * ScriptStep::kFramesPerSecond)); }

// Checks that `obj` is an object with exactly the keys in `names`.
bool HasExactly(const Json& obj, std::initializer_list<const char*> names) {
    // The names are distinct, so an equal count with each name present leaves no room for an extra
    // key.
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

// ---- one reader per kind of step: each fills the step, or says what it needs

using Reader = std::string (*)(const Json& arg, float screenHeight, ScriptStep& s);

std::string ReadWait(const Json& arg, float, ScriptStep& s) {
    auto sec = Number(arg, 0, kMaxSeconds);
    s.kind = ScriptStep::Kind::Wait;
    // The test is whether a number was read, not its value: a wait of 0 is accepted and takes no
    // frames.
    s.frames = sec ? Frames(*sec) : 0;
    return sec ? "" : "\"wait\" needs seconds from 0 to 3600";
}

std::string ReadTap(const Json& arg, float screenHeight, ScriptStep& s) {
    auto p = Point(arg, screenHeight);
    s.kind = ScriptStep::Kind::Tap;
    s.a = p.value_or(Vector2{});
    s.frames = 3;
    return p ? "" : "\"tap\" needs [x, y]";
}

// A drag and a pinch take their moves over `seconds` (at least one), and a
// frame each to put the fingers down and lift them.
void Moves(std::optional<double> sec, ScriptStep& s) {
    // 0.3 s gives 18 moves and 20 frames; 0 s still gets one move, so the finger reaches the end
    // before it lifts.
    s.moves = sec ? std::max(1, Frames(*sec)) : 1;
    s.frames = s.moves + 2;
}

std::string ReadDrag(const Json& arg, float screenHeight, ScriptStep& s) {
    s.kind = ScriptStep::Kind::Drag;
    // Doubles as the success flag: it is cleared when a point is bad, so one test at the end picks
    // the answer.
    std::optional<double> sec;
    if (HasExactly(arg, {"from", "to", "seconds"})) {
        auto from = Point(arg["from"], screenHeight), to = Point(arg["to"], screenHeight);
        sec = Number(arg["seconds"], 0, kMaxSeconds);
        if (from && to && sec) {
            s.a = *from;
            s.b = *to;
        } else {
            sec.reset();
        }
    }
    Moves(sec, s);
    return sec ? "" : "\"drag\" needs {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}";
}

std::string ReadPinch(const Json& arg, float screenHeight, ScriptStep& s) {
    s.kind = ScriptStep::Kind::Pinch;
    std::optional<double> sec;
    if (HasExactly(arg, {"center", "from", "to", "seconds"})) {
        auto c = Point(arg["center"], screenHeight);
        auto d0 = Number(arg["from"], 0, kMaxCoordinate), d1 = Number(arg["to"], 0, kMaxCoordinate);
        sec = Number(arg["seconds"], 0, kMaxSeconds);
        if (c && d0 && d1 && sec) {
            s.a = *c;
            s.from = static_cast<float>(*d0);
            s.to = static_cast<float>(*d1);
        } else {
            sec.reset();
        }
    }
    Moves(sec, s);
    return sec ? "" : "\"pinch\" needs {\"center\": [x, y], \"from\": d, \"to\": d, \"seconds\": s}";
}

std::string ReadScreenshot(const Json& arg, float, ScriptStep& s) {
    s.kind = ScriptStep::Kind::Screenshot;
    s.frames = 1;
    if (!arg.is_string() || arg.get<std::string>().empty()) return "\"screenshot\" needs a file name";
    s.file = arg.get<std::string>();
    return "";
}

std::string ReadKey(const Json& arg, float, ScriptStep& s) {
    // Anything but a string becomes empty text, which matches no key below and ends in the error.
    std::string k = arg.is_string() ? Lower(arg.get<std::string>()) : "";
    s.kind = ScriptStep::Kind::Key;
    s.frames = 1;
    s.mods = kNoMods;
    // Modifiers first, each once: "ctrl+z", "ctrl+shift+z".
    for (;;) {
        // "Ctrl+Shift+Z" is lowered, loses 5 characters, then 6, and leaves "z". A repeated
        // modifier stays, so "ctrl+ctrl+z" leaves "ctrl+z" and is refused.
        if (k.rfind("ctrl+", 0) == 0 && !(s.mods & kCtrl)) {
            s.mods |= kCtrl;
            k.erase(0, 5);
        } else if (k.rfind("shift+", 0) == 0 && !(s.mods & kShift)) {
            s.mods |= kShift;
            k.erase(0, 6);
        } else {
            break;
        }
    }
    static const struct {
        const char* name;
        KeyCode key;
    } kKeys[] = {
        {"escape", KeyCode::Escape}, {"space", KeyCode::Space}, {"return", KeyCode::Return}, {"enter", KeyCode::Return},
        {"s", KeyCode::S},           {"b", KeyCode::B},         {"e", KeyCode::E},           {"f", KeyCode::F},
        {"y", KeyCode::Y},           {"z", KeyCode::Z}};
    for (const auto& entry : kKeys)
        if (k == entry.name) {
            s.key = entry.key;
            return "";
        }
    return "\"key\" needs \"escape\", \"space\", \"return\" or one of the letters s, b, e, f, y, z, after "
           "\"ctrl+\" or \"shift+\" if held";
}

// The window's new size; the script reads later points in it.
std::string ReadResize(const Json& arg, float, ScriptStep& s) {
    s.kind = ScriptStep::Kind::Resize;
    s.frames = 1;
    auto w = arg.is_array() && arg.size() == 2 ? Number(arg[0], 1, 16384) : std::nullopt;
    auto h = arg.is_array() && arg.size() == 2 ? Number(arg[1], 1, 16384) : std::nullopt;
    if (!w || !h) return "\"resize\" needs [width, height] from 1 to 16384";
    // Whole pixels, at least 1 each way, so a real size can't be mistaken for the (0, 0) that
    // means no resize.
    s.a = Vector2{static_cast<float>(std::lround(*w)), static_cast<float>(std::lround(*h))};
    return "";
}

// Ties a step's JSON key to its reader; a new kind needs a row below and a case in Play.
struct NamedReader {
    const char* name;
    Reader read;
};
constexpr NamedReader kReaders[] = {
    {"wait", ReadWait}, {"tap", ReadTap},      {"drag", ReadDrag}, {"pinch", ReadPinch}, {"screenshot", ReadScreenshot},
    {"key", ReadKey},   {"resize", ReadResize}};

}  // namespace

// The key must match in case too. A reader may write part of `out` before it refuses, so `out`
// counts only when the returned text is empty.
std::string ScriptStep::Parse(const Json& step, float screenHeight, ScriptStep& out) {
    if (step.is_object() && step.size() == 1) {
        const std::string kind = step.begin().key();
        for (const NamedReader& r : kReaders)
            if (kind == r.name) return r.read(step.begin().value(), screenHeight, out);
    }
    return "expected one of wait, tap, drag, pinch, screenshot, key, resize";
}

void ScriptStep::Play(int f, ScriptFrame& out) const {
    auto pinchFingers = [&](PointerAction action, float distance) {
        // `distance` is the whole gap, so each finger sits half of it from the centre: 100 around
        // x = 400 gives 350 and 450.
        out.pointers.push_back({1, action, a - Vector2{distance / 2, 0}});
        out.pointers.push_back({2, action, a + Vector2{distance / 2, 0}});
    };
    // Kinds without moves would divide by zero here.
    const float progress = moves > 0 ? static_cast<float>(f) / static_cast<float>(moves) : 1.0f;
    switch (kind) {
        case Kind::Wait: break;
        case Kind::Tap:
            if (f == 0) out.pointers.push_back({0, PointerAction::Down, a});
            if (f == 2) out.pointers.push_back({0, PointerAction::Up, a});
            break;
        case Kind::Drag:
            // With 18 moves: down on frame 0, moves on 1 to 18, up on 19. The last move takes `b`
            // itself, so rounding in Lerp can't leave it short of the end.
            if (f == 0)
                out.pointers.push_back({0, PointerAction::Down, a});
            else if (f <= moves)
                out.pointers.push_back({0, PointerAction::Move, f == moves ? b : Vector2::Lerp(a, b, progress)});
            else
                out.pointers.push_back({0, PointerAction::Up, b});
            break;
        case Kind::Pinch:
            // From 100 to 300 over 30 moves, frame 15 has the fingers 200 apart.
            if (f == 0)
                pinchFingers(PointerAction::Down, from);
            else if (f <= moves)
                pinchFingers(PointerAction::Move, f == moves ? to : from + (to - from) * progress);
            else
                pinchFingers(PointerAction::Up, to);
            break;
        case Kind::Screenshot: out.screenshot = file; break;
        case Kind::Key: out.keys.push_back({key, mods}); break;
        case Kind::Resize: out.resize = a; break;
    }
}

}  // namespace platform
