// Where the app's font comes from, shared by both backends so that headless
// screenshots show the same letters as the window, and the UTF-8 decoding
// both font engines use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The font file to use: assets/fonts/Andika-Regular.ttf when the assets ship one,
// else the system's Andika (Debian's fonts-sil-andika), else DejaVu Sans with a
// log line. Empty, with an error line, when none exists.
std::string FindFontFile(const std::string& assetsRoot);

// Code points of `utf8`; malformed or overlong sequences and surrogates each become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
// `utf8` with every malformed sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view utf8);

}  // namespace platform
