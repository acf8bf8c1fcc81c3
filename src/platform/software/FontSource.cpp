/*
 * Probes font paths in order and converts text between UTF-8 bytes and code points. SanitizeUtf8
 * is a round trip: it decodes with DecodeUtf8 and encodes the result again, so well-formed text
 * comes back byte for byte and rejected bytes come back as the encoding of U+FFFD. No state is
 * kept between calls.
 */
#include "platform/software/FontSource.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

std::string FindFontFile(const std::string& assetsRoot) {
    // Andika was drawn for children learning to read: single-storey a and g,
    // clearly different I, l and 1, open shapes.
    const std::string bundled = assetsRoot.empty() ? "" : Files::Combine(assetsRoot, "fonts/Andika-Regular.ttf");
    const char* system = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!bundled.empty() && Files::Exists(bundled)) return bundled;
    if (Files::Exists(system)) return system;
    if (Files::Exists(fallback)) {
        Log::Info(std::string("font: Andika not found (package fonts-sil-andika), using ") + fallback);
        return fallback;
    }
    Log::Error("font: no font file found (install fonts-sil-andika); texts stay empty");
    return {};
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b0 = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes. A stray
        // continuation byte or 0xF8 and above gives 0, which makes ok false below.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        if (len == 1) {
            out.push_back(b0);
            ++i;
            continue;
        }
        char32_t cp = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
            // 0xE9.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Smallest code point that needs each length, indexed by len. C0 AF decodes to 0x2F, below
        // 0x80, so it is rejected as overlong.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            // One U+FFFD per rejected byte: E2 82 41 gives two of them and then 'A', so a broken
            // sequence does not swallow the valid character after it.
            out.push_back(0xFFFD);
            ++i;  // resynchronise on the next byte
        }
    }
    return out;
}

std::string SanitizeUtf8(std::string_view utf8) {
    std::string out;
    // A starting size, not a limit: one bad byte grows to the three bytes of U+FFFD.
    out.reserve(utf8.size());
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace platform
