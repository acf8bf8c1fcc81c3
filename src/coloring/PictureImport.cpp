/*
 * Turns a picture file into three line-art textures and keeps the list of files waiting for that.
 * FromFile checks the size, reads the bytes and passes them to FromBytes, which decodes them,
 * makes the line art and converts each level with ToTexture. Both fill `out` only on success and
 * otherwise leave a reason in `error`. The queue is separate: it holds paths with their gate flag,
 * and nothing is read until a caller passes a path to FromFile.
 */
#include "coloring/PictureImport.h"

#include <deque>
#include <filesystem>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PhotoDecoder.h"

namespace Puddlefern::Coloring::PictureImport {

namespace {

constexpr std::uint8_t kLineGrey = 0x22;

// One queue for the whole program, built on first use. It has no lock, so its callers need to
// share a thread.
std::deque<std::pair<std::string, bool>>& Waiting() {
    static std::deque<std::pair<std::string, bool>> q;
    return q;
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool FromFile(const std::string& path, ImportPreviews& out, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = NameOf(path) + ": the file cannot be read";
        return false;
    }
    if (size > kMaxFileBytes) {
        // The size is rounded up to whole megabytes, so a file one byte over the limit reads as 41
        // MB over 40, not as 40 over 40.
        error = NameOf(path) + ": the file is " + std::to_string((size + (1 << 20) - 1) >> 20) + " MB, over the limit of " +
                std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    // The limit is given again because the file can change after its size was taken.
    auto bytes = platform::Files::ReadAllBytes(path, kMaxFileBytes);
    if (!bytes) {
        error = NameOf(path) + ": the file cannot be read";
        return false;
    }
    ImportPreviews previews;
    // Reasons from FromBytes do not name the file, so the name is put in front here.
    if (!FromBytes(*bytes, previews, error)) {
        error = NameOf(path) + ": " + error;
        return false;
    }
    previews.source = NameOf(path);
    out = std::move(previews);
    return true;
}

bool FromBytes(std::span<const std::uint8_t> bytes, ImportPreviews& out, std::string& error) {
    platform::PhotoLimits limits;
    limits.maxBytes = kMaxFileBytes;
    limits.maxPixels = kMaxPixels;
    limits.wantLongSide = lineart::kCanvasSize;
    platform::DecodedPhoto photo;
    if (!platform::PhotoDecoder::Decode(bytes, limits, photo, error)) return false;
    const lineart::LineArtMaker maker(photo.rgba.data(), photo.width, photo.height);
    const auto levels = maker.MakeAll();
    // The level with the most lines decides: if even that one is blank, there is nothing to offer.
    if (levels[static_cast<int>(lineart::Detail::More)].blank) {
        error = "no lines or shapes were found in the picture";
        return false;
    }
    for (std::size_t i = 0; i < levels.size(); ++i)
        out.levels[i] = std::make_shared<platform::Texture2D>(ToTexture(levels[i]));
    return true;
}

platform::Texture2D ToTexture(const lineart::LineArtPicture& art) {
    const int w = art.lines.width, h = art.lines.height;
    platform::Texture2D t(w, h);
    std::uint8_t* px = t.RawData();
    // The art counts rows from the top, so its row 0 is written to texture row h - 1.
    for (int y = 0; y < h; ++y) {
        // Texture rows go bottom first.
        std::uint8_t* row = px + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t v = art.lines.at(x, y) ? kLineGrey : 255;
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = v;
            row[x * 4 + 3] = 255;
        }
    }
    // The pixels were written through the raw pointer, so the texture has to be told which rows
    // changed.
    t.MarkChanged(0, h - 1);
    t.wrapMode = platform::TextureWrapMode::Clamp;
    return t;
}

void Queue(const std::string& path, bool gated) {
    platform::Log::Info("my pictures: " + NameOf(path) + " waits to be added");
    Waiting().emplace_back(path, gated);
}

// When the queue is empty, `path` and `gated` are left as they were.
bool TakeNext(std::string& path, bool& gated) {
    if (Waiting().empty()) return false;
    path = Waiting().front().first;
    gated = Waiting().front().second;
    Waiting().pop_front();
    return true;
}

bool HasQueued() { return !Waiting().empty(); }
void ClearQueue() { Waiting().clear(); }

}  // namespace Puddlefern::Coloring::PictureImport
