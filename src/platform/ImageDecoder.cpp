/*
 * Turns PNG or JPEG bytes into a texture and reports refusals as text. Decode picks the path by
 * signature; both paths check the declared size against maxSide before decoding pixels, and both
 * decode into storage of their own, so the caller's texture is written only after success. On the
 * JPEG path the libjpeg callbacks leave DecodeJpeg by longjmp, and the JpegJob they share carries
 * the reason back to FromJpeg.
 */
#include "platform/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "platform/Texture2D.h"

namespace platform::ImageDecoder {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A progressive JPEG may carry any number of scans, each a pass over the
// whole picture; real pictures use about ten.
constexpr int kMaxJpegScans = 64;

// Builds the number byte by byte, whatever the machine's byte order: 00 00 04 00 gives 1024.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::string SizeText(std::uint64_t w, std::uint64_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// ---- JPEG through libjpeg: its errors arrive by longjmp, so the decoding
// function keeps every value that must survive one in this struct, reached
// through a pointer.
struct JpegJob {
    jpeg_error_mgr err{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    int maxSide = 0;
    bool tooManyScans = false;
    bool tooLarge = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA rows, top row first
};

JpegJob* JobOf(j_common_ptr cinfo) { return reinterpret_cast<JpegJob*>(cinfo->client_data); }

// libjpeg requires that error_exit not return, so the text is saved in the job before the jump
// abandons the library's frames.
void JpegErrorExit(j_common_ptr cinfo) {
    JpegJob* job = JobOf(cinfo);
    cinfo->err->format_message(cinfo, job->message);
    std::longjmp(job->jump, 1);
}
// Replaces libjpeg's default, which prints to stderr.
void JpegQuiet(j_common_ptr) {}
void JpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    // The callback has no return value to stop with, hence the jump. Scan 64 still passes; scan 65
    // ends the decoding.
    if (cinfo->is_decompressor && d->input_scan_number > kMaxJpegScans) {
        JobOf(cinfo)->tooManyScans = true;
        std::longjmp(JobOf(cinfo)->jump, 1);
    }
}

// True when job->pixels holds the picture.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, JpegJob* job) {
    jpeg_decompress_struct cinfo{};
    // The error manager and client_data go in before jpeg_create_decompress, which can already
    // fail and which keeps both.
    cinfo.err = jpeg_std_error(&job->err);
    job->err.error_exit = JpegErrorExit;
    job->err.output_message = JpegQuiet;
    cinfo.client_data = job;
    // Control comes back here with a nonzero value after a longjmp. cinfo starts zeroed, so
    // destroying it works even if creation failed.
    if (setjmp(job->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    job->progress.progress_monitor = JpegProgress;
    // Set after creation, which clears the rest of the struct.
    cinfo.progress = &job->progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > static_cast<unsigned>(job->maxSide) ||
        cinfo.image_height > static_cast<unsigned>(job->maxSide)) {
        job->tooLarge = true;
        job->width = static_cast<int>(cinfo.image_width);
        job->height = static_cast<int>(cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // jpeg_read_header chooses a default output format, so this must follow it and precede
    // jpeg_start_decompress. Its four bytes a pixel match rowBytes.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    job->width = static_cast<int>(cinfo.output_width);
    job->height = static_cast<int>(cinfo.output_height);
    std::size_t rowBytes = static_cast<std::size_t>(job->width) * 4;
    job->pixels.assign(rowBytes * static_cast<std::size_t>(job->height), 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline with each row read, which moves this pointer and ends
        // the loop.
        JSAMPROW row = job->pixels.data() + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool FromJpeg(std::span<const std::uint8_t> bytes, Texture2D& out, std::string& error, int maxSide) {
    JpegJob job;
    job.maxSide = maxSide;
    if (!DecodeJpeg(bytes.data(), bytes.size(), &job)) {
        // The flags are tested first because only JpegErrorExit fills message.
        if (job.tooLarge)
            error = "picture of " + SizeText(static_cast<std::uint64_t>(job.width), static_cast<std::uint64_t>(job.height)) +
                    " pixels is over the limit of " +
                    SizeText(static_cast<std::uint64_t>(maxSide), static_cast<std::uint64_t>(maxSide));
        else if (job.tooManyScans)
            error = "JPEG with more than " + std::to_string(kMaxJpegScans) + " scans";
        else
            error = std::string("not a readable JPEG: ") + job.message;
        return false;
    }
    out.Reinitialize(job.width, job.height, TextureFormat::RGBA32);
    std::size_t rowBytes = static_cast<std::size_t>(job.width) * 4;
    for (int y = 0; y < job.height; ++y)  // texture rows go bottom first
        std::memcpy(out.RawData() + rowBytes * static_cast<std::size_t>(y),
                    job.pixels.data() + rowBytes * static_cast<std::size_t>(job.height - 1 - y), rowBytes);
    out.MarkChanged(0, job.height - 1);
    return true;
}

bool FromPng(std::span<const std::uint8_t> bytes, Texture2D& out, std::string& error, int maxSide) {
    // The header chunk comes first: its length and type, then width and height.
    if (bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "not a readable PNG: no header";
        return false;
    }
    std::uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(maxSide) || h > static_cast<std::uint32_t>(maxSide)) {
        error = "picture of " + SizeText(w, h) + " pixels is over the limit of " +
                SizeText(static_cast<std::uint64_t>(maxSide), static_cast<std::uint64_t>(maxSide));
        return false;
    }
    // A failed LoadImage touches only this temporary, leaving out as it was.
    Texture2D decoded(1, 1);
    if (!decoded.LoadImage(bytes)) {
        error = "not a readable PNG";
        return false;
    }
    out = decoded;
    return true;
}

}  // namespace

bool Decode(std::span<const std::uint8_t> bytes, Texture2D& out, std::string& error, int maxSide) {
    // The length is tested first so that short input is not read past its end.
    if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return FromPng(bytes, out, error, maxSide);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return FromJpeg(bytes, out, error, maxSide);
    error = "not a PNG or JPEG picture";
    return false;
}

}  // namespace platform::ImageDecoder
