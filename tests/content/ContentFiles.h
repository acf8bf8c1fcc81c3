// Helpers shared by the content checks: paths into the shipped resources and
// PNG loading through the platform's own decoder, as the app does.
#pragma once

#include "platform/Files.h"
#include "platform/Texture2D.h"

#include <optional>
#include <string>

namespace content_test {

inline std::string ResourcePath(const std::string& relative) {
    return platform::Files::Combine(platform::Files::Combine(PF_ASSETS_DIR, "resources"), relative);
}

// Empty when the file is missing or does not decode.
inline std::optional<platform::Texture2D> LoadPng(const std::string& relative) {
    const auto bytes = platform::Files::ReadAllBytes(ResourcePath(relative));
    if (!bytes) return std::nullopt;
    platform::Texture2D tex(1, 1);
    if (!tex.LoadImage(*bytes)) return std::nullopt;
    return tex;
}

}  // namespace content_test
