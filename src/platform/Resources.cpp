/*
 * Turns asset paths into shared sprites, audio clips and templates read from the resources folder.
 * The single loads go through Cached, which looks in the map for that kind, checks the path and
 * the file, then calls a reader and keeps what it made. The folder loads list the names and load
 * them one by one the same way, so they hand out the same objects. The root folder and the maps
 * live in one Cache, and the root has to be set before anything is loaded.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <map>

#include "platform/AudioClip.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Sprite.h"
#include "platform/TemplateAsset.h"
#include "platform/Texture2D.h"

namespace platform {

namespace {

// The maps hold shares of their own, so an asset stays in memory until ClearCache() even when
// nobody else uses it. std::less<> lets find() take a string_view without building a string.
struct Cache {
    std::string root;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<TemplateAsset>, std::less<>> templates;
};

// Made on first use, so it does not depend on the order in which globals are set up.
Cache& TheCache() {
    static Cache c;
    return c;
}

std::string FileOf(std::string_view path, std::string_view ext) {
    ProcessScope::Require("Resources (the assets folder)");
    return TheCache().root + "/resources/" + std::string(path) + std::string(ext);
}

// Resource paths name files below the resources folder only.
bool PathIsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // Looks at one part between slashes at a time: "a/../b" is refused, while "a..b" passes
    // because no whole part is "..". After the last part `start` is one past size(), which ends
    // the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The readers return null having logged why, except when there is no such
// file: then the caller logs that one line.
std::shared_ptr<Sprite> ReadSprite(std::string_view path) {
    auto bytes = Files::ReadAllBytes(FileOf(path, ".png"));
    if (!bytes) return nullptr;
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->name = std::string(path);  // named in a decoding error
    // Decoded when first drawn or read: a sprite of an object never shown costs no decode.
    if (!tex->LoadImageWhenUsed(std::move(*bytes))) return nullptr;
    // The sprite covers the whole picture, so the width and height must be known here, before the
    // pixels are decoded.
    auto sprite = Sprite::Create(tex, Rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())},
                                 Vector2{0.5f, 0.5f});
    if (sprite) sprite->name = BaseName(path);
    return sprite;
}

// A clip is an MP3 or a WAV file; with both, the MP3.
constexpr std::string_view kClipExtensions[] = {".mp3", ".wav"};

std::string ClipExtension(std::string_view path) {
    for (std::string_view ext : kClipExtensions)
        if (Files::Exists(FileOf(path, ext))) return std::string(ext);
    // With neither file there, the MP3 name is handed back; the existence check in Cached then
    // fails on it and logs the missing clip.
    return std::string(kClipExtensions[0]);
}

std::shared_ptr<AudioClip> ReadClip(std::string_view path) {
    // Looked up again because Cached passes its reader only the path, not the extension it found.
    const std::string ext = ClipExtension(path);
    auto bytes = Files::ReadAllBytes(FileOf(path, ext));
    if (!bytes) return nullptr;
    // A decoding error names the path.
    auto clip =
        ext == ".mp3" ? AudioClip::FromMp3(*bytes, std::string(path)) : AudioClip::FromWav(*bytes, std::string(path));
    if (!clip) return nullptr;
    clip->name = BaseName(path);
    clip->path = std::string(path);
    return clip;
}

// An empty `ext` means a clip, whose extension depends on which file is there. The map is keyed by
// the path as given, and only paths that passed the checks below get into it, so a hit can return
// at once.
template <class T, class F>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& map, std::string_view path,
                          const char* kind, std::string_view ext, F read) {
    if (auto it = map.find(path); it != map.end()) return it->second;
    // The path is checked first, so a refused one never reaches the disk.
    if (!PathIsSafe(path) || !Files::Exists(FileOf(path, ext.empty() ? ClipExtension(path) : ext))) {
        Log::Error(std::string("Resources: no ") + kind + " at \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::shared_ptr<T> made = read(path);  // logs its own line when the file is broken
    // A failure is not kept, so the next call for this path reads the file again.
    if (!made) return nullptr;
    map.emplace(std::string(path), made);
    return made;
}

// Names without extension of the files with `ext` in the folder, in name order.
std::vector<std::string> NamesIn(std::string_view folder, std::string_view ext) {
    std::vector<std::string> names;
    if (!PathIsSafe(folder)) return names;
    ProcessScope::Require("Resources (the assets folder)");
    // "a.png" gives "a"; a file called just ".png" is left out, as no name would remain.
    for (const auto& f : Files::ListFiles(TheCache().root + "/resources/" + std::string(folder)))
        if (f.size() > ext.size() && f.compare(f.size() - ext.size(), ext.size(), ext) == 0)
            names.push_back(f.substr(0, f.size() - ext.size()));
    // Ordered by character codes, so "b10" comes before "b2".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void Resources::SetAssetsRoot(std::string assetsRoot) {
    // Cached paths are relative to the root, so the same path may name another file under the new
    // one.
    ClearCache();
    TheCache().root = std::move(assetsRoot);
}

const std::string& Resources::AssetsRoot() {
    ProcessScope::Require("Resources::AssetsRoot");
    return TheCache().root;
}

// Drops only the cache's shares: objects still in use live on, and loading their path again makes
// a second object beside them.
void Resources::ClearCache() {
    TheCache().sprites.clear();
    TheCache().clips.clear();
    TheCache().templates.clear();
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    return Cached(TheCache().sprites, path, "sprite", ".png", ReadSprite);
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    return Cached(TheCache().clips, path, "audio clip", "", ReadClip);  // "": either clip extension
}

std::shared_ptr<TemplateAsset> Resources::LoadTemplate(std::string_view path) {
    return Cached(TheCache().templates, path, "template", ".json", [](std::string_view p) -> std::shared_ptr<TemplateAsset> {
        std::string file = FileOf(p, ".json");
        auto text = Files::ReadAllText(file);
        if (!text) return nullptr;
        std::string err;
        auto j = JsonText::Parse(*text, &err, true);
        // Valid JSON that is an array or a plain value is refused too; `err` is used only when
        // parsing itself failed.
        if (!j || !j->is_object()) {
            Log::Error(file + ": " + (j ? "a template must be one object" : err));
            return nullptr;
        }
        auto t = std::make_shared<TemplateAsset>();
        t->path = std::string(p);
        t->file = file;
        t->root = std::move(*j);
        return t;
    });
}

// A sprite that fails to load is skipped, so the result can be shorter than the folder's list.
std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view folder) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& n : NamesIn(folder, ".png"))
        if (auto s = LoadSprite(std::string(folder) + "/" + n)) out.push_back(std::move(s));
    return out;
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllAudioClips(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> out;
    std::vector<std::string> names;
    for (std::string_view ext : kClipExtensions)
        for (auto& n : NamesIn(folder, ext)) names.push_back(std::move(n));
    // A folder with both "a.mp3" and "a.wav" lists "a" twice. Sorting the joined lists puts the
    // two side by side, which std::unique needs to drop one, and the load then picks the MP3.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& n : names)
        if (auto c = LoadAudioClip(std::string(folder) + "/" + n)) out.push_back(std::move(c));
    return out;
}

}  // namespace platform
