// Coloured pictures as files in the persistent data folder: the picture as a
// PNG ("texture<game>_<level>.png") and its 210x210 thumbnail
// ("thumb<game>_<level>.png"), written atomically, and read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/BackgroundWriter.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

class ColoringSaveTexture {
public:
    static constexpr int kThumbSize = 210;

    // Writes the picture, then its thumbnail, and returns once both are on
    // disk. False (logged) when a write failed; the earlier files then stay as
    // they were.
    bool SaveTextureToFile(const platform::Texture2D& texture, const std::string& gameIndex, const std::string& level);
    // The same in the background: a snapshot of the pixels is taken now, and
    // the encoding and the writes happen off the frame loop
    // (platform::BackgroundWriter); a newer save of the same picture replaces
    // one still waiting. `done` hears the outcome on the main thread.
    void SaveTextureInBackground(const platform::Texture2D& texture, const std::string& gameIndex, const std::string& level,
                                 platform::BackgroundWriter::Done done);
    bool IsExist(const std::string& gameIndex, const std::string& level, const std::string& filePrefix) const;
    // The decoded file, or null (logged) when it is missing, unreadable or not a PNG.
    std::shared_ptr<platform::Texture2D> LoadTexture(const std::string& gameIndex, const std::string& level,
                                                     const std::string& filePrefix) const;
    // The saved thumbnail, or null (logged) when it is unreadable, damaged
    // or not 210x210 (checked before it is decoded); its pixels are decoded
    // when first drawn (Texture2D::LoadImageWhenUsed). Pixels that fail then
    // are made again from the saved picture (RebuildThumbnail).
    std::shared_ptr<platform::Texture2D> LoadThumbnail(const std::string& gameIndex, const std::string& level) const;
    // Makes the thumbnail again from the saved picture and writes it; null
    // (logged) when the picture cannot be read.
    std::shared_ptr<platform::Texture2D> RebuildThumbnail(const std::string& gameIndex, const std::string& level);
    // Every pixel of `source` into `target` at the same place; `target` must be
    // at least as large (a smaller one is logged and left alone).
    static void CopyTexture(const platform::Texture2D& source, platform::Texture2D& target);
    // The 210x210 thumbnail of a picture, sampled bilinearly.
    static platform::Texture2D MakeThumbnail(const platform::Texture2D& source);
    // The PNG bytes a picture or thumbnail is stored as; empty (logged) on failure.
    static std::vector<std::uint8_t> EncodePicture(const platform::Texture2D& texture);

    static std::string FilePath(const std::string& filePrefix, const std::string& gameIndex, const std::string& level);
};

}  // namespace Puddlefern::Coloring
