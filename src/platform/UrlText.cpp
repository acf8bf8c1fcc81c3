/*
 * Checks and formats addresses byte by byte, without parsing their structure.
 */
#include "platform/UrlText.h"

#include <cstdio>

namespace platform {

bool IsPlainAsciiUrl(std::string_view url) {
    if (url.size() > 8192) return false;
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view url, std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = url[i];
        // Only url is lowered, so a capital letter in prefix never matches.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string PrintableUrl(std::string_view url) {
    constexpr std::size_t kMax = 200;
    std::string out;
    // The limit counts input bytes, so 200 escaped ones give 800 characters before the dots.
    for (std::size_t i = 0; i < url.size() && i < kMax; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (c > 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // Holds four characters and the terminator. The unsigned cast keeps byte 0xE9 at two
            // digits; a negative char would widen to FFFFFFE9.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (url.size() > kMax) out += "...";
    return out;
}

}  // namespace platform
