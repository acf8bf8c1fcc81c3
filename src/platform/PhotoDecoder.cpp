/*
 * Decode picks PNG or JPEG by the file's first bytes and hands it to DecodePng or DecodeJpeg. Both
 * refuse too many pixels once the header is read, then push RGBA rows, top first, through a
 * Shrinker that averages them down. The JPEG path lets libjpeg scale first and keeps its state in
 * a JpegRun, because libjpeg's errors leave by longjmp. MakeUpright turns the picture last, when
 * it is already small. The result is built in a local and reaches the caller only on success.
 */
#include "platform/PhotoDecoder.h"

#include "platform/ExifOrientation.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>
#include <spng.h>

namespace platform::PhotoDecoder {

namespace {

// Interlaced PNGs arrive in passes over the whole picture, so they are
// decoded whole: up to this many pixels.
constexpr std::uint64_t kMaxInterlacedPixels = 16'000'000;
// The JPEG decoder's working memory (a progressive file keeps every
// coefficient of the picture).
constexpr long kMaxJpegMemory = 400L << 20;
// Each further scan makes the decoder work over the picture again, so a small file with thousands
// of them could take very long. 64 are decoded; the 65th ends the run.
constexpr int kMaxJpegScans = 64;
// Limits for libspng: the size of one chunk, the total of the chunks it keeps, and their number.
// The pixel limit says nothing about metadata, so these bound a tiny picture with huge chunks.
constexpr std::size_t kMaxPngChunkBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxPngChunkCache = std::size_t{16} << 20;
constexpr std::uint32_t kMaxPngChunks = 1000;

// Rounds up, so a file one byte over a limit of 40 MB is reported as 41 MB and not as 40.
std::string Megabytes(std::size_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

// True means refuse, with the reason in error. The product needs 64 bits, as PNG sides reach 2^31
// - 1.
bool TooManyPixels(std::uint64_t w, std::uint64_t h, const PhotoLimits& limits, std::string& error) {
    if (w == 0 || h == 0) {
        error = "the picture has no pixels";
        return true;
    }
    if (w * h > limits.maxPixels) {
        const std::uint64_t tenths = (w * h + 50'000) / 100'000;
        error = "the picture has " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " megapixels (" +
                std::to_string(w) + "x" + std::to_string(h) + "), over the limit of " +
                std::to_string(limits.maxPixels / 1'000'000);
        return true;
    }
    return false;
}

// Averages blocks of factor x factor pixels as rows arrive (rows top first).
class Shrinker {
public:
    // Output sizes round up, so a remainder gets its own column or row: width 10 with factor 4
    // gives 3 columns, made of 4, 4 and 2 pixels. The factor must be at least 1.
    Shrinker(int width, int height, int factor)
        : m_width(width),
          m_factor(factor),
          m_outW((width + factor - 1) / factor),
          m_outH((height + factor - 1) / factor),
          m_sum(static_cast<std::size_t>(m_outW) * 4, 0),
          m_count(static_cast<std::size_t>(m_outW), 0),
          m_out(static_cast<std::size_t>(m_outW) * static_cast<std::size_t>(m_outH) * 4, 255) {}

    void AddRow(const std::uint8_t* rgba) {
        for (int x = 0; x < m_width; ++x) {
            const auto o = static_cast<std::size_t>(x / m_factor);
            for (int c = 0; c < 4; ++c)
                m_sum[o * 4 + static_cast<std::size_t>(c)] +=
                    rgba[static_cast<std::size_t>(x) * 4 + static_cast<std::size_t>(c)];
            ++m_count[o];
        }
        if (++m_rowsIn % m_factor == 0) Flush();
    }
    // Call once, after the last row: a height that is no multiple of the factor leaves a partial
    // band, written here. The buffer is moved out.
    std::vector<std::uint8_t> Finish() {
        if (m_rowsIn % m_factor != 0) Flush();
        return std::move(m_out);
    }
    int width() const { return m_outW; }
    int height() const { return m_outH; }

private:
    void Flush() {
        if (m_rowOut >= m_outH) return;
        std::uint8_t* row = m_out.data() + static_cast<std::size_t>(m_rowOut) * static_cast<std::size_t>(m_outW) * 4;
        for (std::size_t x = 0; x < static_cast<std::size_t>(m_outW); ++x) {
            // Divides by the pixels really gathered, so narrower edge blocks are not darkened.
            // Adding n / 2 rounds to the nearest: a sum of 7 over 4 pixels gives (7 + 2) / 4 = 2.
            const std::uint32_t n = m_count[x] ? m_count[x] : 1;
            for (std::size_t c = 0; c < 4; ++c) row[x * 4 + c] = static_cast<std::uint8_t>((m_sum[x * 4 + c] + n / 2) / n);
        }
        std::fill(m_sum.begin(), m_sum.end(), 0);
        std::fill(m_count.begin(), m_count.end(), 0);
        ++m_rowOut;
    }

    int m_width, m_factor, m_outW, m_outH;
    std::vector<std::uint32_t> m_sum, m_count;
    std::vector<std::uint8_t> m_out;
    int m_rowsIn = 0, m_rowOut = 0;
};

// The whole factor that keeps the long side at or above the wanted one: 4000 with 1024 wanted
// gives 3 and a result of 1334, while 2000 stays as it is. A wanted side of 0 turns shrinking off.
int ShrinkFactor(int w, int h, int wantLongSide) {
    const int longSide = w > h ? w : h;
    return wantLongSide > 0 && longSide > wantLongSide ? longSide / wantLongSide : 1;
}

// ---- PNG through libspng, row by row.
struct SpngFree {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

bool DecodePng(std::span<const std::uint8_t> bytes, const PhotoLimits& limits, DecodedPhoto& out, std::string& error) {
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(0));
    if (!ctx) {
        error = "out of memory";
        return false;
    }
    // Any side PNG allows is let in here, so that TooManyPixels refuses by area with its own
    // wording. The limits must be set before spng_get_ihdr starts reading the file.
    spng_set_image_limits(ctx.get(), 0x7fffffff, 0x7fffffff);
    spng_set_chunk_limits(ctx.get(), kMaxPngChunkBytes, kMaxPngChunkCache);
    spng_set_option(ctx.get(), SPNG_CHUNK_COUNT_LIMIT, kMaxPngChunks);
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr)) {
        error = std::string("not a readable PNG: ") + spng_strerror(err);
        return false;
    }
    if (TooManyPixels(ihdr.width, ihdr.height, limits, error)) return false;
    const std::uint64_t pixels = std::uint64_t{ihdr.width} * ihdr.height;
    if (ihdr.interlace_method != 0 && pixels > kMaxInterlacedPixels) {
        error = "an interlaced PNG of more than " + std::to_string(kMaxInterlacedPixels / 1'000'000) + " megapixels";
        return false;
    }
    const int w = static_cast<int>(ihdr.width), h = static_cast<int>(ihdr.height);
    Shrinker shrink(w, h, ShrinkFactor(w, h, limits.wantLongSide));
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    if (ihdr.interlace_method != 0) {
        std::vector<std::uint8_t> whole(rowBytes * static_cast<std::size_t>(h));
        if (int err = spng_decode_image(ctx.get(), whole.data(), whole.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
            error = std::string("not a readable PNG: ") + spng_strerror(err);
            return false;
        }
        for (int y = 0; y < h; ++y) shrink.AddRow(whole.data() + rowBytes * static_cast<std::size_t>(y));
    } else {
        // Only starts the decoding: with SPNG_DECODE_PROGRESSIVE no buffer is passed and the loop
        // below pulls the rows. SPNG_DECODE_TRNS turns a tRNS chunk into alpha.
        if (int err = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
            error = std::string("not a readable PNG: ") + spng_strerror(err);
            return false;
        }
        std::vector<std::uint8_t> row(rowBytes);
        for (int y = 0; y < h; ++y) {
            const int err = spng_decode_row(ctx.get(), row.data(), row.size());
            // libspng reports SPNG_EOI along with the last row, which is still valid. The same
            // code on an earlier row is a failure.
            if (err != 0 && !(err == SPNG_EOI && y == h - 1)) {
                error = std::string("not a readable PNG: ") + spng_strerror(err);
                return false;
            }
            shrink.AddRow(row.data());
        }
    }
    out.fileWidth = w;
    out.fileHeight = h;
    out.width = shrink.width();
    out.height = shrink.height();
    out.orientation = 1;
    out.rgba = shrink.Finish();
    return true;
}

// ---- JPEG through libjpeg, scaled by its own decoder (1/2, 1/4, 1/8).
// Its errors arrive by longjmp: everything that must survive one lives here.
struct JpegRun {
    jpeg_error_mgr err{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool tooManyScans = false;
    std::string refusal;
    int width = 0, height = 0, fileWidth = 0, fileHeight = 0;
    std::vector<std::uint8_t> pixels;
};

JpegRun* RunOf(j_common_ptr c) { return reinterpret_cast<JpegRun*>(c->client_data); }
// libjpeg requires that error_exit does not return; its default ends the process. The jump goes
// back to the setjmp in RunJpeg.
void OnJpegError(j_common_ptr c) {
    c->err->format_message(c, RunOf(c)->message);
    std::longjmp(RunOf(c)->jump, 1);
}
void JpegSilent(j_common_ptr) {}
// libjpeg reads past a file's end as grey and only warns: a cut file is refused instead.
void OnJpegMessage(j_common_ptr c, int level) {
    // Negative levels are warnings. Those other than this one pass, so a slightly damaged picture
    // can still decode.
    if (level < 0 && c->err->msg_code == JWRN_JPEG_EOF) {
        std::snprintf(RunOf(c)->message, sizeof RunOf(c)->message, "the file is cut short");
        std::longjmp(RunOf(c)->jump, 1);
    }
}
void OnJpegProgress(j_common_ptr c) {
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (c->is_decompressor && d->input_scan_number > kMaxJpegScans) {
        RunOf(c)->tooManyScans = true;
        std::longjmp(RunOf(c)->jump, 1);
    }
}

// On false, refusal, tooManyScans or message in run tells why. No local here has a destructor,
// since a longjmp would skip it; pixels and texts live in run, which the caller owns.
bool RunJpeg(std::span<const std::uint8_t> bytes, const PhotoLimits& limits, JpegRun* run) {
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&run->err);
    run->err.error_exit = OnJpegError;
    run->err.output_message = JpegSilent;
    run->err.emit_message = OnJpegMessage;
    cinfo.client_data = run;
    // libjpeg errors land here. It is set before jpeg_create_decompress because that call can fail
    // too; destroying a struct that is still zeroed does nothing.
    if (setjmp(run->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // This and the progress pointer follow jpeg_create_decompress because it clears the struct,
    // keeping only err and client_data.
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    run->progress.progress_monitor = OnJpegProgress;
    cinfo.progress = &run->progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    run->fileWidth = static_cast<int>(cinfo.image_width);
    run->fileHeight = static_cast<int>(cinfo.image_height);
    if (TooManyPixels(cinfo.image_width, cinfo.image_height, limits, run->refusal)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const unsigned longSide = cinfo.image_width > cinfo.image_height ? cinfo.image_width : cinfo.image_height;
    // Doubles while the long side stays at least the wanted size: 4000 with 1024 wanted stops at
    // 1/2 (2000), as 1/4 would give 1000. 20000 stops at 1/8 (2500), which DecodeJpeg's Shrinker
    // halves to 1250.
    unsigned denom = 1;
    while (denom < 8 && limits.wantLongSide > 0 && longSide / (denom * 2) >= static_cast<unsigned>(limits.wantLongSide))
        denom *= 2;
    cinfo.scale_num = 1;
    cinfo.scale_denom = denom;
    // libjpeg turns YCCK into CMYK but neither into RGB, so both come out as four ink bytes and
    // are mixed below. The rest comes out directly as RGBA.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    run->width = static_cast<int>(cinfo.output_width);
    run->height = static_cast<int>(cinfo.output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(run->width) * 4;
    run->pixels.assign(rowBytes * static_cast<std::size_t>(run->height), 255);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = run->pixels.data() + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    if (cmyk) {
        // Adobe's files store the inks inverted; others as they are.
        const bool inverted = cinfo.saw_Adobe_marker != 0;
        for (std::size_t i = 0; i < run->pixels.size(); i += 4) {
            std::uint8_t* p = run->pixels.data() + i;
            // Both cases yield the light an ink leaves, 0 to 255, and scale it by what black
            // leaves: 200 with 128 gives 200 x 128 / 255 = 100. The fourth byte then becomes
            // opaque alpha.
            const int k = inverted ? p[3] : 255 - p[3];
            for (int c = 0; c < 3; ++c) {
                const int ink = inverted ? p[c] : 255 - p[c];
                p[c] = static_cast<std::uint8_t>(ink * k / 255);
            }
            p[3] = 255;
        }
    }
    // Reads on to the end marker, so a file that lacks it can still jump out here as cut short.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool DecodeJpeg(std::span<const std::uint8_t> bytes, const PhotoLimits& limits, DecodedPhoto& out, std::string& error) {
    auto run = std::make_unique<JpegRun>();
    if (!RunJpeg(bytes, limits, run.get())) {
        // A refusal by size returns without a jump and leaves message empty, as does the scan
        // limit, so the generic text comes last.
        if (!run->refusal.empty())
            error = run->refusal;
        else if (run->tooManyScans)
            error = "a JPEG of more than " + std::to_string(kMaxJpegScans) + " scans";
        else
            error = std::string("not a readable JPEG: ") + run->message;
        return false;
    }
    // Bring libjpeg's eighth steps down to the wanted size.
    Shrinker shrink(run->width, run->height, ShrinkFactor(run->width, run->height, limits.wantLongSide));
    for (int y = 0; y < run->height; ++y)
        shrink.AddRow(run->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(run->width) * 4);
    out.fileWidth = run->fileWidth;
    out.fileHeight = run->fileHeight;
    out.width = shrink.width();
    out.height = shrink.height();
    out.rgba = shrink.Finish();
    out.orientation = ExifOrientation::Read(bytes);
    return true;
}

// Turns the picture as its orientation tag says.
void MakeUpright(DecodedPhoto& p) {
    if (p.orientation == 1) return;
    const int w = p.width, h = p.height;
    const bool swaps = p.orientation >= 5;
    const int ow = swaps ? h : w, oh = swaps ? w : h;
    std::vector<std::uint8_t> out(p.rgba.size());
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            // (sx, sy) is the stored pixel that lands at (x, y). Tag 6 turns a stored 3x2 picture
            // into 2x3: (0, 0) takes (0, 1), so the bottom-left corner moves to the top left, a
            // clockwise quarter turn.
            int sx = x, sy = y;
            switch (p.orientation) {
                case 2: sx = w - 1 - x; break;
                case 3: sx = w - 1 - x, sy = h - 1 - y; break;
                case 4: sy = h - 1 - y; break;
                case 5: sx = y, sy = x; break;
                case 6: sx = y, sy = h - 1 - x; break;
                case 7: sx = w - 1 - y, sy = h - 1 - x; break;
                case 8: sx = w - 1 - y, sy = x; break;
                default: break;
            }
            std::memcpy(out.data() +
                            (static_cast<std::size_t>(y) * static_cast<std::size_t>(ow) + static_cast<std::size_t>(x)) * 4,
                        p.rgba.data() +
                            (static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)) * 4,
                        4);
        }
    p.rgba = std::move(out);
    p.width = ow;
    p.height = oh;
}

}  // namespace

bool Decode(std::span<const std::uint8_t> bytes, const PhotoLimits& limits, DecodedPhoto& out, std::string& error) {
    if (bytes.size() > limits.maxBytes) {
        error = "the file is " + Megabytes(bytes.size()) + ", over the limit of " + Megabytes(limits.maxBytes);
        return false;
    }
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    DecodedPhoto result;
    bool ok = false;
    // The lengths are tested before the bytes, so short or empty input falls through to the last
    // branch.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0)
        ok = DecodePng(bytes, limits, result, error);
    else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        ok = DecodeJpeg(bytes, limits, result, error);
    else
        error = "not a PNG or JPEG picture";
    if (!ok) return false;
    MakeUpright(result);
    out = std::move(result);
    return true;
}

}  // namespace platform::PhotoDecoder
