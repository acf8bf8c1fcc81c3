// Base64 text for bytes (standard alphabet, '=' padding), used where binary
// data has to live inside JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Spaces and line breaks are skipped; anything else outside the alphabet, a
// missing or misplaced '=', or a length that is not a multiple of four gives nullopt.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform
