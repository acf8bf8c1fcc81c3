// pngtool: the picture steps of the content rebuild.
//   pngtool lineart IN OUT      clean a rendered line-art picture (dark outlines, no specks)
//   pngtool thumb IN OUT SIZE   area-filtered square thumbnail
//   pngtool regions IN          print the fillable regions (a help while drawing)
//   pngtool copy IN OUT         re-encode (grey when possible, best compression)
//   pngtool sheet OUT CELL IN.. contact sheet of many pictures, four a row, for review
//   pngtool crop IN OUT X Y W H a part of a picture at full size, for a close look
// A pixel counts as line when red, green and blue are all at most 102, which
// is the rule the app's flood fill uses; everything else is fillable.
#include <spng.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kBorderLevel = 102;
// Antialiasing leaves a few light pixels caught between lines meeting at a
// sharp angle; no finger can hit anything this small, so it becomes line.
constexpr int kSpeckPixels = 96;
// The line colour written over specks: the same soft dark the SVGs use.
constexpr uint8_t kLineGrey = 0x22;
// Antialiased edge pixels at or below this grey become line, lighter ones
// white; the middle of the ramp from line to paper keeps line widths true.
constexpr int kSplitLevel = 150;

struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba; // top row first, as PNG stores it
};

bool ReadPng(const std::string& path, Image& img)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pngtool: cannot open %s\n", path.c_str());
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    size_t size = 0;
    bool ok = spng_get_ihdr(ctx, &ihdr) == 0 && spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0;
    if (ok) {
        img.w = static_cast<int>(ihdr.width);
        img.h = static_cast<int>(ihdr.height);
        img.rgba.resize(size);
        ok = spng_decode_image(ctx, img.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0;
    }
    spng_ctx_free(ctx);
    if (!ok) std::fprintf(stderr, "pngtool: cannot decode %s\n", path.c_str());
    return ok;
}

// Writes plain grey when every pixel is opaque grey (line art), RGBA
// otherwise: the app decodes either into RGBA, and grey files are far smaller.
bool WritePng(const std::string& path, const Image& img)
{
    bool grey = true;
    for (size_t i = 0; i < img.rgba.size() && grey; i += 4) {
        grey = img.rgba[i] == img.rgba[i + 1] && img.rgba[i] == img.rgba[i + 2] && img.rgba[i + 3] == 255;
    }
    std::vector<uint8_t> data;
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(img.w);
    ihdr.height = static_cast<uint32_t>(img.h);
    ihdr.bit_depth = 8;
    if (grey) {
        ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
        data.reserve(img.rgba.size() / 4);
        for (size_t i = 0; i < img.rgba.size(); i += 4) data.push_back(img.rgba[i]);
    } else {
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        data = img.rgba;
    }
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 9);
    spng_set_ihdr(ctx, &ihdr);
    int err = spng_encode_image(ctx, data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    size_t len = 0;
    void* buf = err == 0 ? spng_get_png_buffer(ctx, &len, &err) : nullptr;
    spng_ctx_free(ctx);
    if (!buf) {
        std::fprintf(stderr, "pngtool: cannot encode %s: %s\n", path.c_str(), spng_strerror(err));
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(buf), static_cast<std::streamsize>(len));
    std::free(buf);
    if (!out) {
        std::fprintf(stderr, "pngtool: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool IsFillable(const Image& img, int i)
{
    const uint8_t* p = &img.rgba[static_cast<size_t>(i) * 4];
    return p[0] > kBorderLevel || p[1] > kBorderLevel || p[2] > kBorderLevel;
}

// 4-connected regions of fillable pixels, as the flood fill walks them.
// Returns the region id per pixel (-1 on line pixels) and the region sizes.
std::vector<int> Regions(const Image& img, std::vector<int>& sizes)
{
    const int n = img.w * img.h;
    std::vector<int> id(static_cast<size_t>(n), -1);
    std::vector<int> stack;
    sizes.clear();
    for (int start = 0; start < n; ++start) {
        if (id[start] >= 0 || !IsFillable(img, start)) continue;
        const int region = static_cast<int>(sizes.size());
        int count = 0;
        stack.push_back(start);
        id[start] = region;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++count;
            const int x = i % img.w, y = i / img.w;
            const int next[4] = {x + 1 < img.w ? i + 1 : -1, x > 0 ? i - 1 : -1,
                                 y + 1 < img.h ? i + img.w : -1, y > 0 ? i - img.w : -1};
            for (int j : next) {
                if (j >= 0 && id[j] < 0 && IsFillable(img, j)) {
                    id[j] = region;
                    stack.push_back(j);
                }
            }
        }
        sizes.push_back(count);
    }
    return id;
}

int Report(const std::string& name, const Image& img)
{
    std::vector<int> sizes;
    const std::vector<int> id = Regions(img, sizes);
    const int limit = (img.w * img.h + 999) / 1000; // a fingertip: 0.1% of the picture
    int small = 0;
    std::vector<int> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    for (int s : sorted) small += s < limit ? 1 : 0;
    std::printf("%s: %zu regions, smallest %d px (limit %d), %d below limit\n", name.c_str(), sizes.size(),
                sorted.empty() ? 0 : sorted.front(), limit, small);
    // Where the small ones are, so the drawing can be fixed (y from the top).
    std::vector<bool> told(sizes.size(), false);
    for (size_t i = 0; i < id.size(); ++i) {
        if (id[i] < 0 || told[static_cast<size_t>(id[i])] || sizes[static_cast<size_t>(id[i])] >= limit) continue;
        told[static_cast<size_t>(id[i])] = true;
        std::printf("  small region of %d px at x=%zu y=%zu\n", sizes[static_cast<size_t>(id[i])],
                    i % static_cast<size_t>(img.w), i / static_cast<size_t>(img.w));
    }
    return small;
}

// A fill stops only at line pixels and repaints every other one, so a grey
// halo around the lines would show as an unfilled fringe. Edge pixels are
// split: the dark side keeps a short ramp up to the border level (smooth
// to the eye), the light side becomes paper white.
int Split(int v)
{
    if (v > kSplitLevel) return 255;
    if (v <= kLineGrey) return v;
    return kLineGrey + (v - kLineGrey) * (kBorderLevel - kLineGrey) / (kSplitLevel - kLineGrey);
}

int LineArt(const std::string& inPath, const std::string& outPath)
{
    Image img;
    if (!ReadPng(inPath, img)) return 1;
    // Flatten onto white and to grey: the SVGs are drawn in one dark on white,
    // any colour left would only be rendering noise. Then split the edges.
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        const int a = img.rgba[i + 3];
        const int lum = (img.rgba[i] * 54 + img.rgba[i + 1] * 183 + img.rgba[i + 2] * 19) / 256;
        const int v = (lum * a + 255 * (255 - a) + 127) / 255;
        img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = static_cast<uint8_t>(Split(v));
        img.rgba[i + 3] = 255;
    }
    std::vector<int> sizes;
    std::vector<int> id = Regions(img, sizes);
    int specks = 0;
    for (size_t i = 0; i < id.size(); ++i) {
        if (id[i] >= 0 && sizes[static_cast<size_t>(id[i])] <= kSpeckPixels) {
            uint8_t* p = &img.rgba[i * 4];
            p[0] = p[1] = p[2] = kLineGrey;
        }
    }
    for (int s : sizes) specks += s <= kSpeckPixels ? 1 : 0;
    if (!WritePng(outPath, img)) return 1;
    if (specks > 0) std::printf("%s: %d speck(s) merged into the line\n", outPath.c_str(), specks);
    Report(outPath, img);
    return 0;
}

// Each thumbnail pixel is the exact area average of the source pixels it
// covers, which keeps thin outlines visible without shimmering.
int Thumb(const std::string& inPath, const std::string& outPath, int size)
{
    Image src;
    if (!ReadPng(inPath, src)) return 1;
    Image dst;
    dst.w = dst.h = size;
    dst.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    const double sx = static_cast<double>(src.w) / size;
    const double sy = static_cast<double>(src.h) / size;
    for (int ty = 0; ty < size; ++ty) {
        const double y0 = ty * sy, y1 = (ty + 1) * sy;
        for (int tx = 0; tx < size; ++tx) {
            const double x0 = tx * sx, x1 = (tx + 1) * sx;
            double acc[4] = {0, 0, 0, 0};
            double total = 0;
            for (int y = static_cast<int>(y0); y < src.h && y < y1; ++y) {
                const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
                for (int x = static_cast<int>(x0); x < src.w && x < x1; ++x) {
                    const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
                    const double wgt = wx * wy;
                    const uint8_t* p = &src.rgba[(static_cast<size_t>(y) * src.w + x) * 4];
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) acc[c] += p[c] * a * wgt;
                    acc[3] += a * wgt;
                    total += wgt;
                }
            }
            uint8_t* q = &dst.rgba[(static_cast<size_t>(ty) * size + tx) * 4];
            for (int c = 0; c < 3; ++c) {
                q[c] = static_cast<uint8_t>(acc[3] > 0 ? std::clamp(acc[c] / acc[3] + 0.5, 0.0, 255.0) : 255);
            }
            q[3] = static_cast<uint8_t>(std::clamp(acc[3] / total * 255.0 + 0.5, 0.0, 255.0));
        }
    }
    return WritePng(outPath, dst) ? 0 : 1;
}

// Lays pictures out four a row, each scaled to CELL pixels, so a whole set
// can be looked at in one go.
int Sheet(const std::string& outPath, int cell, const std::vector<std::string>& inputs)
{
    const int cols = 4;
    const int rows = static_cast<int>((inputs.size() + cols - 1) / cols);
    Image sheet;
    sheet.w = cols * cell;
    sheet.h = rows * cell;
    sheet.rgba.assign(static_cast<size_t>(sheet.w) * sheet.h * 4, 200);
    for (size_t k = 0; k < inputs.size(); ++k) {
        Image src;
        if (!ReadPng(inputs[k], src)) return 1;
        const int ox = static_cast<int>(k % cols) * cell, oy = static_cast<int>(k / cols) * cell;
        const int inner = cell - 4;
        for (int y = 0; y < inner; ++y) {
            for (int x = 0; x < inner; ++x) {
                const int sx = x * src.w / inner, sy = y * src.h / inner;
                const uint8_t* p = &src.rgba[(static_cast<size_t>(sy) * src.w + sx) * 4];
                uint8_t* q = &sheet.rgba[(static_cast<size_t>(oy + 2 + y) * sheet.w + ox + 2 + x) * 4];
                // Transparent parts show on a checker so UI art can be judged too.
                const int checker = ((x / 8 + y / 8) % 2) ? 170 : 230;
                for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * p[3] + checker * (255 - p[3])) / 255);
                q[3] = 255;
            }
        }
    }
    return WritePng(outPath, sheet) ? 0 : 1;
}

int Crop(const std::string& inPath, const std::string& outPath, int x0, int y0, int w, int h)
{
    Image src;
    if (!ReadPng(inPath, src)) return 1;
    x0 = std::clamp(x0, 0, src.w - 1);
    y0 = std::clamp(y0, 0, src.h - 1);
    w = std::clamp(w, 1, src.w - x0);
    h = std::clamp(h, 1, src.h - y0);
    Image dst;
    dst.w = w;
    dst.h = h;
    for (int y = 0; y < h; ++y) {
        const auto row = src.rgba.begin() + (static_cast<std::ptrdiff_t>(y0 + y) * src.w + x0) * 4;
        dst.rgba.insert(dst.rgba.end(), row, row + static_cast<std::ptrdiff_t>(w) * 4);
    }
    return WritePng(outPath, dst) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "lineart" && argc == 4) return LineArt(argv[2], argv[3]);
    if (cmd == "thumb" && argc == 5) return Thumb(argv[2], argv[3], std::atoi(argv[4]));
    if (cmd == "regions" && argc == 3) {
        Image img;
        if (!ReadPng(argv[2], img)) return 1;
        return Report(argv[2], img) > 0 ? 2 : 0;
    }
    if (cmd == "copy" && argc == 4) {
        Image img;
        return ReadPng(argv[2], img) && WritePng(argv[3], img) ? 0 : 1;
    }
    if (cmd == "sheet" && argc > 4) return Sheet(argv[2], std::atoi(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
    if (cmd == "crop" && argc == 8) {
        return Crop(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
    }
    std::fprintf(stderr, "usage: pngtool lineart IN OUT | thumb IN OUT SIZE | regions IN | copy IN OUT |"
                         " sheet OUT CELL IN... | crop IN OUT X Y W H\n");
    return 1;
}
