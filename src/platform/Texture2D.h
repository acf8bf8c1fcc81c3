// A CPU-side texture: 8-bit pixels in memory with float and byte access,
// bilinear sampling, PNG encode/decode, and the bookkeeping of which box of
// texels changed so the renderer re-uploads and repaints only that.
#pragma once

#include "platform/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// Texel columns xMin..xMax and rows yMin..yMax, both ends included (row 0 at
// the bottom); empty when a min is past its max.
struct TexelBox {
    int xMin = 1, yMin = 1, xMax = 0, yMax = 0;
    bool Empty() const { return xMin > xMax || yMin > yMax; }
    // The smallest box holding both.
    void Add(const TexelBox& other);
    constexpr bool operator==(const TexelBox&) const = default;
};

// Bytes that a resize leaves as they come (they are written before they are
// read); assign() with a value still fills.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
    }
};
using PixelBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// Pixel (0,0) is the bottom-left pixel. Memory is row-major with row 0 the
// BOTTOM row, so PNG rows (top first) are flipped on load and encode.
class Texture2D {
public:
    // Each side is kept within 1..kMaxDimension.
    static constexpr int kMaxDimension = 8192;
    // Decoded PNGs larger than this are refused, whatever their sides.
    static constexpr std::size_t kMaxDecodedBytes = std::size_t{64} << 20;

    // New pixels are transparent black (RGBA32) or black (RGB24).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // A copy is a separate texture: its own Id(), everything pending upload.
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);

    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    int BytesPerPixel() const { return m_format == TextureFormat::RGBA32 ? 4 : 3; }
    // Unique per texture object for the whole run; renderers key their caches on it.
    std::uint64_t Id() const { return m_id; }

    // Changes size and format; all pixels become the new-texture default.
    // Returns false (and logs) when a side had to be clamped into range.
    bool Reinitialize(int width, int height, TextureFormat format);

    // Coordinates outside the texture follow wrapMode (Clamp clamps, Repeat wraps),
    // for reads and writes alike. RGB24 reads give alpha 1; writes drop alpha.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // channels clamped to 0..1, rounded to the nearest byte
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);

    // Whole texture, bottom row first. A setter given the wrong count logs and does nothing.
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> pixels);
    std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> pixels);

    // Normalised coordinates; texel centres lie at (i + 0.5) / size. Edges clamp
    // under Clamp and wrap around under Repeat.
    Color GetPixelBilinear(float u, float v) const;

    // Raw bytes, layout as above, BytesPerPixel() per pixel. Code writing
    // through these must call MarkChanged for the box (or rows) it touched:
    // the renderer uploads and repaints only what was marked.
    std::uint8_t* RawData() {
        Pixels();
        return m_data.data();
    }
    const std::uint8_t* RawData() const { return Pixels().data(); }
    std::size_t RawSize() const { return Pixels().size(); }
    void MarkChanged(int yMin, int yMax);   // whole rows
    void MarkChanged(const TexelBox& box);  // clipped to the texture

    // Hands the box changed since the last Apply to the renderer and counts the update.
    void Apply();
    std::uint64_t UpdateCount() const { return m_updateCount; }
    // For the renderer: the box applied since it last asked, all applies merged
    // into one (false when nothing is pending). A changed size shows in width()/height().
    bool TakeUploadBox(TexelBox& box);
    // The same, as whole rows.
    bool TakeUploadRows(int& yMin, int& yMax);

    // Decodes a PNG of any colour type; the texture becomes RGBA32 of the image's
    // size with every row pending. On failure logs one line and changes nothing.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // As LoadImage, but now only the header is read and every chunk's checksum
    // checked: the size is known at once, the pixels are decoded when first
    // used (any pixel read or write, a copy, an upload) or by DecodePending.
    // Pixels that then fail to decode are logged once and left transparent,
    // or take the pixels of `standIn`'s texture when it gives one of the same
    // size (it is asked then, on the thread that uses the texture).
    // A texture whose pixels wait is used from one thread at a time.
    using StandIn = std::function<std::shared_ptr<const Texture2D>()>;
    bool LoadImageWhenUsed(std::vector<std::uint8_t> bytes, StandIn standIn = {});
    bool PixelsPending() const { return m_png != nullptr; }
    // Decodes the waiting pixels of these textures side by side (natively on
    // up to 4 threads; one after the other in a browser). Call on the thread
    // that uses them; a null entry or one already decoded is passed over.
    static void DecodePending(std::span<Texture2D* const> textures);
    // RGBA or RGB PNG by format(); filtering off for speed. Empty (and a log line) on failure.
    std::vector<std::uint8_t> EncodeToPNG(int compressionLevel = 1) const;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

private:
    std::size_t Offset(int x, int y) const;  // after wrapping x and y
    int WrapX(int x) const;
    int WrapY(int y) const;
    void MarkAllChanged() { MarkChanged(0, m_height - 1); }
    void ClearChanges() { m_changed = m_upload = {}; }
    // The pixels, decoded first when they still wait.
    PixelBytes& Pixels() const {
        if (m_png) DecodeWaiting();
        return m_data;
    }
    void DecodeWaiting() const;
    // After a failed decode: the stand-in's pixels, when it has some of this size.
    void UseStandIn() const;

    int m_width = 1;
    int m_height = 1;
    TextureFormat m_format = TextureFormat::RGBA32;
    // Filled from m_png on first use, so even a const texture may decode.
    mutable PixelBytes m_data;
    mutable std::unique_ptr<std::vector<std::uint8_t>> m_png;  // the PNG whose pixels wait
    mutable StandIn m_standIn;                                 // for those pixels, should they fail
    std::uint64_t m_id = 0;
    std::uint64_t m_updateCount = 0;
    TexelBox m_changed, m_upload;
};

}  // namespace platform
