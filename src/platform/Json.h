// JSON text in and out. Parsing never throws: oversized or too deeply nested
// input, objects with so many members that building them would take long,
// and syntax errors give an empty result and a message. Output is
// compact and keeps object keys in insertion (declaration) order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

struct JsonLimits {
    std::size_t maxBytes = 16u << 20;
    int maxDepth = 64;
};

namespace JsonText {

// Parses `text`; comments (// and /* */) are allowed when `allowComments`.
// On failure returns nullopt and, when `error` is given, a one-line reason.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr, bool allowComments = false,
                          JsonLimits limits = {});

// Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Dump(const Json& value);

}  // namespace JsonText

}  // namespace platform
