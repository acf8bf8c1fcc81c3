/*
 * Keeps a texture's pixels as bytes and tracks which texels have to reach the renderer. Pixel
 * access goes through Pixels(), which first decodes a PNG that is still waiting, so even a const
 * read can fill m_data. The writes here grow m_changed; Apply merges that box into m_upload, and
 * the renderer takes it from there. Until Apply is called, a write stays invisible to
 * TakeUploadBox.
 */
#include "platform/Texture2D.h"

#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace platform {

namespace {

// Ids start at 1. Relaxed ordering is enough because only uniqueness matters: no other data is
// published through the counter.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

int ClampSide(int side, bool& clamped) {
    int c = std::clamp(side, 1, Texture2D::kMaxDimension);
    if (c != side) clamped = true;
    return c;
}

int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        // C++ remainders take the sign of the dividend: with size 4, i = -1 gives -1, which
        // becomes 3.
        int m = i % size;
        return m < 0 ? m + size : m;
    }
    return std::clamp(i, 0, size - 1);
}

// Reduces a normalised coordinate to [0,1] (Clamp) or [0,1) (Repeat); NaN reads as 0.
float NormaliseCoord(float t, TextureWrapMode mode) {
    // Non-finite input has to stop here, since the sampler later casts the result to int, which is
    // undefined for NaN or infinity.
    if (!std::isfinite(t)) return std::isinf(t) && mode == TextureWrapMode::Clamp && t > 0 ? 1.0f : 0.0f;
    if (mode == TextureWrapMode::Repeat) return t - std::floor(t);
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : m_id(NextTextureId()) {
    Reinitialize(width, height, format);
}

// Copying a texture whose PNG still waits decodes it in the source, so the copy starts with real
// pixels and no PNG of its own.
Texture2D::Texture2D(const Texture2D& other)
    : name(other.name),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      m_width(other.m_width),
      m_height(other.m_height),
      m_format(other.m_format),
      m_data(other.Pixels()),
      m_id(NextTextureId()) {
    MarkAllChanged();
}

// Keeps this object's own id and update count, so renderer caches keyed on the id stay attached to
// it.
Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    name = other.name;
    filterMode = other.filterMode;
    wrapMode = other.wrapMode;
    m_width = other.m_width;
    m_height = other.m_height;
    m_format = other.m_format;
    m_data = other.Pixels();
    // A PNG still waiting here belongs to the replaced content; if kept, the next Pixels() call
    // would decode it over the copied bytes.
    m_png.reset();
    m_standIn = nullptr;
    // The pixels below the old upload record no longer match; start over.
    ClearChanges();
    MarkAllChanged();
    return *this;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    bool clamped = false;
    int w = ClampSide(width, clamped);
    int h = ClampSide(height, clamped);
    if (clamped)
        Log::Error("texture size " + std::to_string(width) + "x" + std::to_string(height) + " out of range, using " +
                   std::to_string(w) + "x" + std::to_string(h));
    m_width = w;
    m_height = h;
    m_format = format;
    m_png.reset();
    m_standIn = nullptr;
    m_data.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(BytesPerPixel()), 0);
    // Old boxes may reach past a smaller new size, and merging does not clip: rows 0..99 left from
    // before would survive a change to height 50.
    ClearChanges();
    MarkAllChanged();
    return !clamped;
}

int Texture2D::WrapX(int x) const { return Wrap(x, m_width, wrapMode); }
int Texture2D::WrapY(int y) const { return Wrap(y, m_height, wrapMode); }

// For example, texel (1, 2) of an RGB24 texture 4 wide starts at byte (2 * 4 + 1) * 3 = 27.
std::size_t Texture2D::Offset(int x, int y) const {
    return (static_cast<std::size_t>(WrapY(y)) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(WrapX(x))) *
           static_cast<std::size_t>(BytesPerPixel());
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    const std::uint8_t* p = Pixels().data() + Offset(x, y);
    if (m_format == TextureFormat::RGBA32) return {p[0], p[1], p[2], p[3]};
    return {p[0], p[1], p[2], 255};
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // The box needs wrapped coordinates because MarkChanged clips instead of wrapping. Under
    // Repeat with width 4, x = -1 writes column 3, but a box at -1 would clip to nothing and the
    // write would never be uploaded.
    const int wx = WrapX(x), wy = WrapY(y);
    std::uint8_t* p = Pixels().data() + Offset(x, wy);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (m_format == TextureFormat::RGBA32) p[3] = c.a;
    MarkChanged(TexelBox{wx, wy, wx, wy});
}

Color Texture2D::GetPixel(int x, int y) const { return Color::FromColor32(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, c.ToColor32()); }

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    const std::uint8_t* p = Pixels().data();
    if (m_format == TextureFormat::RGBA32) {
        for (auto& c : out) {
            c = {p[0], p[1], p[2], p[3]};
            p += 4;
        }
    } else {
        for (auto& c : out) {
            c = {p[0], p[1], p[2], 255};
            p += 3;
        }
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (pixels.size() != count) {
        Log::Error("SetPixels32 on texture '" + name + "': " + std::to_string(pixels.size()) + " pixels given, " +
                   std::to_string(count) + " needed");
        return;
    }
    // Even a full overwrite goes through Pixels(): while a PNG waits, m_data is empty, and a later
    // decode would replace whatever was written.
    std::uint8_t* p = Pixels().data();
    if (m_format == TextureFormat::RGBA32) {
        for (const auto& c : pixels) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
            p += 4;
        }
    } else {
        for (const auto& c : pixels) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p += 3;
        }
    }
    MarkAllChanged();
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color32> bytes = GetPixels32();
    std::vector<Color> out(bytes.size());
    std::transform(bytes.begin(), bytes.end(), out.begin(), [](Color32 c) { return Color::FromColor32(c); });
    return out;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> bytes(pixels.size());
    std::transform(pixels.begin(), pixels.end(), bytes.begin(), [](const Color& c) { return c.ToColor32(); });
    SetPixels32(bytes);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel i covers [i, i+1) in pixel space; its centre is i + 0.5.
    float px = NormaliseCoord(u, wrapMode) * static_cast<float>(m_width) - 0.5f;
    float py = NormaliseCoord(v, wrapMode) * static_cast<float>(m_height) - 0.5f;
    // floor, not a cast, because px can be negative. With width 4 and u = 0, px is -0.5, so x0 =
    // -1 and tx = 0.5: Repeat blends columns 3 and 0 equally, while Clamp reads column 0 twice.
    float fx0 = std::floor(px);
    float fy0 = std::floor(py);
    float tx = px - fx0;
    float ty = py - fy0;
    int x0 = static_cast<int>(fx0);
    int y0 = static_cast<int>(fy0);

    Color32 c00 = GetPixel32(x0, y0);
    Color32 c10 = GetPixel32(x0 + 1, y0);
    Color32 c01 = GetPixel32(x0, y0 + 1);
    Color32 c11 = GetPixel32(x0 + 1, y0 + 1);
    auto mix = [tx, ty](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        float bottom = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * tx;
        float top = static_cast<float>(c) + (static_cast<float>(d) - static_cast<float>(c)) * tx;
        return (bottom + (top - bottom) * ty) / 255.0f;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

void TexelBox::Add(const TexelBox& other) {
    if (other.Empty()) return;
    // An empty box holds placeholder bounds (1..0 by default) that must not enter the min and max:
    // adding columns 5..7 would otherwise yield 1..7.
    if (Empty()) {
        *this = other;
        return;
    }
    xMin = std::min(xMin, other.xMin);
    yMin = std::min(yMin, other.yMin);
    xMax = std::max(xMax, other.xMax);
    yMax = std::max(yMax, other.yMax);
}

void Texture2D::MarkChanged(int yMin, int yMax) { MarkChanged(TexelBox{0, yMin, m_width - 1, yMax}); }

// A box wholly outside the texture turns empty when clipped, and Add then ignores it.
void Texture2D::MarkChanged(const TexelBox& box) {
    m_changed.Add(
        {std::max(box.xMin, 0), std::max(box.yMin, 0), std::min(box.xMax, m_width - 1), std::min(box.yMax, m_height - 1)});
}

void Texture2D::Apply() {
    // Merged, not assigned, so changes from an earlier Apply that the renderer has not yet taken
    // are kept. The count rises even when nothing changed.
    m_upload.Add(m_changed);
    m_changed = {};
    ++m_updateCount;
}

// Taking the box also clears it, so a second call returns false until another Apply brings
// changes; on false, `box` is left as it was.
bool Texture2D::TakeUploadBox(TexelBox& box) {
    if (m_upload.Empty()) return false;
    box = m_upload;
    m_upload = {};
    return true;
}

// Consumes the same pending box as TakeUploadBox, so each applied change reaches just one of the
// two calls.
bool Texture2D::TakeUploadRows(int& yMin, int& yMax) {
    TexelBox box;
    if (!TakeUploadBox(box)) return false;
    yMin = box.yMin;
    yMax = box.yMax;
    return true;
}

}  // namespace platform
