/*
 * Turns a sticker placement into one line of text and back. ToValue joins five words with single
 * spaces, and Parse splits them again, so a name must hold no space. Positions and turn survive to
 * one decimal, the size to three.
 */
#include "coloring/StickerPlacement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Puddlefern::Coloring {

namespace {

// The words are views into `s`, valid only as long as its text. Runs of spaces give no empty
// words.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<float> Number(std::string_view w) {
    float f = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), f);
    // The whole word must be used up, so "12px" is refused; from_chars also accepts "inf" and
    // "nan", hence the finite test.
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(f)) return std::nullopt;
    return f;
}

std::string Fixed(float v, const char* format) {
    // The largest float needs a sign, 39 digits, a point, three decimals and the terminator: 45
    // bytes.
    char buf[48];
    std::snprintf(buf, sizeof buf, format, static_cast<double>(v));
    return buf;
}

}  // namespace

std::string StickerPlacement::ToValue() const {
    return m_name + " " + Fixed(m_pos.x, "%.1f") + " " + Fixed(m_pos.y, "%.1f") + " " + Fixed(m_scale, "%.3f") + " " +
           Fixed(m_turn, "%.1f");
}

std::optional<StickerPlacement> StickerPlacement::Parse(std::string_view value) {
    std::vector<std::string_view> w = Words(value);
    if (w.size() != 5) return std::nullopt;
    auto x = Number(w[1]), y = Number(w[2]), scale = Number(w[3]), turn = Number(w[4]);
    if (!x || !y || !scale || !turn || !(*scale > 0)) return std::nullopt;
    StickerPlacement p;
    p.m_name = std::string(w[0]);
    p.m_pos = {*x, *y};
    p.m_scale = std::clamp(*scale, kMinScale, kMaxScale);
    // fmod keeps the sign and leaves less than a full turn, so one step is enough: 270 becomes
    // -90, and -540 becomes -180, then 180.
    float t = std::fmod(*turn, 360.0f);
    if (t > 180) t -= 360;
    if (t <= -180) t += 360;
    p.m_turn = t;
    return p;
}

}  // namespace Puddlefern::Coloring
