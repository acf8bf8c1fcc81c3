#include "coloring/ColoringSaveTexture.h"

#include "coloring/MyPictures.h"

#include <cstring>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PngWriter.h"

namespace Puddlefern::Coloring {

using platform::Files;
using platform::Texture2D;

std::string ColoringSaveTexture::FilePath(const std::string& filePrefix, const std::string& gameIndex,
                                          const std::string& level) {
    // Added pictures keep all their files in their own folder.
    const std::string folder =
        gameIndex == std::to_string(MyPictures::kGameIndex) ? MyPictures::Folder() : Files::PersistentDataPath();
    return Files::Combine(folder, filePrefix + gameIndex + "_" + level + ".png");
}

Texture2D ColoringSaveTexture::MakeThumbnail(const Texture2D& source) {
    Texture2D thumb(kThumbSize, kThumbSize);
    std::vector<platform::Color32> pixels(static_cast<size_t>(kThumbSize) * kThumbSize);
    const float sw = static_cast<float>(source.width()), sh = static_cast<float>(source.height());
    for (int i = 0; i < kThumbSize * kThumbSize; ++i) {
        const int x = i % kThumbSize, y = i / kThumbSize;
        const float u = (1.0f / sw) * (sw / kThumbSize) * static_cast<float>(x);
        const float v = (1.0f / sh) * (sh / kThumbSize) * static_cast<float>(y);
        pixels[static_cast<size_t>(i)] = source.GetPixelBilinear(u, v).ToColor32();
    }
    thumb.SetPixels32(pixels);
    thumb.Apply();
    return thumb;
}

// libdeflate's fastest level without row filters: a coloured 2048 x 2048
// picture encodes in well under a tenth of libpng's default time, in a file
// no larger than libpng's (bench/fill_bench.cpp), as flat colour compresses
// well unfiltered and the textured looks' scattered alphas gain nothing from
// filters. Reading is unchanged: any PNG decoder reads these files.
std::vector<std::uint8_t> ColoringSaveTexture::EncodePicture(const Texture2D& texture) {
    return platform::PngWriter::Encode(texture);
}

void ColoringSaveTexture::SaveTextureInBackground(const Texture2D& texture, const std::string& gameIndex,
                                                  const std::string& level, platform::BackgroundWriter::Done done) {
    // The only work on this thread: one copy of the pixels. The picture goes
    // first and its thumbnail after, so the thumbnail is never the older file
    // unless its write was cut short (the level select then remakes it).
    auto snapshot = std::make_shared<const Texture2D>(texture);
    std::vector<platform::FileWrite> files(2);
    files[0].path = FilePath("texture", gameIndex, level);
    files[0].make = [snapshot] { return EncodePicture(*snapshot); };
    files[1].path = FilePath("thumb", gameIndex, level);
    files[1].make = [snapshot] { return EncodePicture(MakeThumbnail(*snapshot)); };
    std::string key = files[0].path;
    platform::BackgroundWriter::Current().Submit(std::move(key), std::move(files), std::move(done));
}

bool ColoringSaveTexture::SaveTextureToFile(const Texture2D& texture, const std::string& gameIndex,
                                            const std::string& level) {
    bool saved = false;
    SaveTextureInBackground(texture, gameIndex, level, [&saved](const platform::WriteOutcome& o) { saved = o.ok; });
    // Through the writer all the same, so it lands after any save of this picture still under way.
    platform::BackgroundWriter::Current().Flush();
    return saved;
}

bool ColoringSaveTexture::IsExist(const std::string& gameIndex, const std::string& level,
                                  const std::string& filePrefix) const {
    return Files::Exists(FilePath(filePrefix, gameIndex, level));
}

std::shared_ptr<Texture2D> ColoringSaveTexture::LoadTexture(const std::string& gameIndex, const std::string& level,
                                                            const std::string& filePrefix) const {
    const std::string path = FilePath(filePrefix, gameIndex, level);
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        platform::Log::Error("cannot read the picture " + path);
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->name = path;
    if (!tex->LoadImage(*bytes)) return nullptr;  // the decoder logged why
    return tex;
}

namespace {
// Width and height from a PNG's header chunk, without decoding it.
bool PngSize(const std::vector<std::uint8_t>& b, int& w, int& h) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
               static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
    };
    const std::uint32_t pw = be32(16), ph = be32(20);
    if (pw > 0x7fffffff || ph > 0x7fffffff) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}
}  // namespace

std::shared_ptr<Texture2D> ColoringSaveTexture::LoadThumbnail(const std::string& gameIndex, const std::string& level) const {
    const std::string path = FilePath("thumb", gameIndex, level);
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        platform::Log::Error("cannot read the picture " + path);
        return nullptr;
    }
    // Only a thumbnail of our size is shown: a large one would cost its full
    // decoded size in memory for every slot of the level select.
    if (int w = 0, h = 0; PngSize(*bytes, w, h) && (w != kThumbSize || h != kThumbSize)) {
        platform::Log::Error("saved thumbnail " + path + " is " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
                             std::to_string(kThumbSize) + "x" + std::to_string(kThumbSize) + "; treated as missing");
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->name = path;
    // Decoded when first drawn: the level select decodes the thumbnails of the rows in view, the rest when they show.
    // Pixels damaged behind sound checksums are found only then: the thumbnail is made again from its picture.
    auto rebuild = [gameIndex, level]() -> std::shared_ptr<const Texture2D> {
        return ColoringSaveTexture().RebuildThumbnail(gameIndex, level);
    };
    if (!tex->LoadImageWhenUsed(std::move(*bytes), rebuild)) return nullptr;  // the checks logged why
    if (tex->width() != kThumbSize || tex->height() != kThumbSize) return nullptr;
    return tex;
}

std::shared_ptr<Texture2D> ColoringSaveTexture::RebuildThumbnail(const std::string& gameIndex, const std::string& level) {
    std::shared_ptr<Texture2D> picture = LoadTexture(gameIndex, level, "texture");
    if (!picture) return nullptr;  // logged by the loader
    auto thumb = std::make_shared<Texture2D>(MakeThumbnail(*picture));
    const std::string path = FilePath("thumb", gameIndex, level);
    thumb->name = path;
    std::vector<std::uint8_t> png = EncodePicture(*thumb);
    // A failed write was logged; the rebuilt thumbnail is shown all the same.
    if (!png.empty() && Files::WriteAllBytes(path, png))
        platform::Log::Info("thumbnail " + path + " rebuilt from its picture");
    return thumb;
}

void ColoringSaveTexture::CopyTexture(const Texture2D& source, Texture2D& target) {
    if (target.width() < source.width() || target.height() < source.height()) {
        platform::Log::Error("CopyTexture: the target is smaller than the source");
        return;
    }
    if (source.format() == target.format() && source.width() == target.width()) {
        std::memcpy(target.RawData(), source.RawData(), source.RawSize());
        target.MarkChanged(0, source.height() - 1);
        return;
    }
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) target.SetPixel32(x, y, source.GetPixel32(x, y));
}

}  // namespace Puddlefern::Coloring
