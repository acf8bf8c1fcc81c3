/*
 * Converts colours to and from hex text through 8-bit channels. ColorWithNewAlpha parses, replaces
 * the alpha and prints again, so unreadable text comes back as white with the requested alpha.
 */
#include "core/ColorExt.h"

#include "platform/Log.h"

namespace Quorvin::ColorExt {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void RemoveAll(std::string& s, std::string_view part) {
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at)) s.erase(at, part.size());
}
}  // namespace

std::string ColorToHex(platform::Color32 color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : {color.r, color.g, color.b, color.a}) {
        // High digit first: 200 is 12 * 16 + 8 and prints as C8.
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

platform::Color HexToColor(std::string_view hex) {
    std::string s(hex);
    RemoveAll(s, "0x");
    RemoveAll(s, "#");
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Any length other than eight reads three bytes, so in "FF8000A" the last digit is ignored.
    const int count = s.size() == 8 ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 2;
        // A position past the end counts as a bad digit, so "FF80" fails at the third byte and
        // gives white.
        const int hi = at < s.size() ? HexValue(s[at]) : -1;
        const int lo = at + 1 < s.size() ? HexValue(s[at + 1]) : -1;
        if (hi < 0 || lo < 0) {
            platform::Log::Error("colour \"" + std::string(hex) + "\" is not hex RRGGBB[AA]: white is used");
            return platform::Color::white();
        }
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return platform::Color::FromColor32({bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string ColorWithNewAlpha(std::string_view hex, float alpha) {
    platform::Color c = HexToColor(hex);
    c.a = alpha;
    return ColorToHex(c.ToColor32());
}

std::array<float, 4> ToFloats(const platform::Color& col) { return {col.r, col.g, col.b, col.a}; }

}  // namespace Quorvin::ColorExt
