// Assets shipped with the app under "<assets>/resources/": sprites (PNG),
// audio clips (MP3 or WAV) and templates (JSON), loaded by path without extension.
// Loaded assets are cached, so every user of a path shares one object. A
// missing or broken asset gives null and one log line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClip;
class Sprite;
class TemplateAsset;
class Texture2D;

class Resources {
public:
    // The assets folder (its "resources" subfolder is searched). Clears the caches.
    static void SetAssetsRoot(std::string assetsRoot);
    static const std::string& AssetsRoot();

    // The file is read and its header and checksums checked now; its pixels are
    // decoded when first drawn or read (see Texture2D::LoadImageWhenUsed).
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    static std::shared_ptr<TemplateAsset> LoadTemplate(std::string_view path);

    // Every asset of that kind directly inside the folder, in name order.
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);
    static std::vector<std::shared_ptr<AudioClip>> LoadAllAudioClips(std::string_view folder);

    static void ClearCache();
};

}  // namespace platform
