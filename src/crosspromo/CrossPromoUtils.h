// Helpers of the cross-promotion cache: the cached file name of an image
// address (and whether it is safe to use), cached pictures as textures, and
// the clock the download interval is measured by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Texture2D;
}

namespace CrossPromo::CrossPromoUtils {

// The cache folder inside the persistent data folder.
constexpr const char* kFolderName = "crosspromo";
constexpr std::size_t kMaxFileNameLength = 100;

// The address's last path segment, with every "?raw=1" removed first.
std::string GetFileName(std::string_view filePath);
// A plain base name: 1 to 100 characters of [A-Za-z0-9._-], not "." or "..".
bool IsSafeFileName(std::string_view fileName);
// The cache folder and a cached file's path in it.
std::string CacheFolder();
std::string CachePath(std::string_view fileName);
// The cached picture as a texture; null when the name is unsafe, the file is
// missing or it does not decode.
std::shared_ptr<platform::Texture2D> LoadTexture(std::string_view fileName);
// Whole seconds since 1970-01-01 00:00 UTC.
std::int64_t GetCurrentSecond();

}  // namespace CrossPromo::CrossPromoUtils
