/*
 * Turns an image address into a cache file name, tests such names, and loads cached pictures as
 * textures. LoadTexture runs IsSafeFileName before it builds a path, while GetFileName and
 * CachePath do no checking of their own. Nothing is remembered between calls.
 */
#include "crosspromo/CrossPromoUtils.h"

#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/WallClock.h"

namespace CrossPromo::CrossPromoUtils {

namespace {
// Cached files are PNGs we wrote ourselves from pictures of at most 1024 x 1024.
constexpr std::size_t kMaxCachedFileBytes = std::size_t{8} << 20;
}  // namespace

std::string GetFileName(std::string_view filePath) {
    std::string path(filePath);
    const std::string raw = "?raw=1";
    // The search resumes where the text was erased, so back-to-back copies go too:
    // "a/b.png?raw=1?raw=1" ends up as "b.png".
    for (auto at = path.find(raw); at != std::string::npos; at = path.find(raw, at)) path.erase(at, raw.size());
    auto slash = path.find_last_of('/');
    // An address ending in '/' gives an empty name, which IsSafeFileName rejects.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameLength || name == "." || name == "..") return false;
    // Slash, backslash and colon are outside the set, so an accepted name stays a single path
    // segment. "." and ".." consist of permitted characters and therefore need their own test
    // above.
    for (char c : name) {
        bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string CacheFolder() { return platform::Files::Combine(platform::Files::PersistentDataPath(), kFolderName); }

std::string CachePath(std::string_view fileName) { return platform::Files::Combine(CacheFolder(), fileName); }

std::shared_ptr<platform::Texture2D> LoadTexture(std::string_view fileName) {
    if (!IsSafeFileName(fileName)) return nullptr;
    std::string path = CachePath(fileName);
    if (!platform::Files::Exists(path)) return nullptr;
    auto bytes = platform::Files::ReadAllBytes(path, kMaxCachedFileBytes);
    if (!bytes) return nullptr;
    auto texture = std::make_shared<platform::Texture2D>(1, 1);
    std::string error;
    if (!platform::ImageDecoder::Decode(*bytes, *texture, error)) {
        platform::Log::Error("cross promo : cached image " + std::string(fileName) + " unreadable: " + error);
        return nullptr;
    }
    texture->name = std::string(fileName);
    texture->wrapMode = platform::TextureWrapMode::Clamp;
    return texture;
}

std::int64_t GetCurrentSecond() { return platform::WallClock::NowUtcSeconds(); }

}  // namespace CrossPromo::CrossPromoUtils
