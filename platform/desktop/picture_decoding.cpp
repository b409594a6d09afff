#include "picture_decoding.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace platform {

namespace {

bool startsWith(const std::string& s, const char* prefix, std::size_t n) {
  return s.size() >= n && std::memcmp(s.data(), prefix, n) == 0;
}

std::uint32_t bigEndian32(const std::string& s, std::size_t at) {
  auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

bool acceptableSize(long w, long h) { return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide; }

// PNG ------------------------------------------------------------------------------------------

struct ByteReader {
  const std::string& bytes;
  const std::atomic<bool>& cancel;
  std::size_t at = 0;
};

// Cairo reads the file a piece at a time as it decodes, so a read error here stops the decode.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<ByteReader*>(closure);
  if (r->cancel || r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// Whether every chunk fits in the file, up to IEND. libpng allocates a chunk's declared length
// before reading it, so a chunk after the pixels that claims a gigabyte in a file of a few
// hundred bytes would be a gigabyte of memory for nothing.
bool chunksFit(const std::string& bytes) {
  std::size_t at = 8;
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = bigEndian32(bytes, at);
    if (length > bytes.size() - at - 12) return false;
    if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
    at += 12 + length;
  }
  return false;  // no IEND: a cut file
}

std::unique_ptr<eng::Image> decodePng(const std::string& bytes, const std::atomic<bool>& cancel) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0 || !chunksFit(bytes)) return nullptr;
  if (!acceptableSize(bigEndian32(bytes, 16), bigEndian32(bytes, 20))) return nullptr;
  ByteReader reader{bytes, cancel};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readPng, &reader);
  std::unique_ptr<eng::Image> img;
  const cairo_format_t format = cairo_image_surface_get_format(s);
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
      (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool opaque = format == CAIRO_FORMAT_RGB24;
    const unsigned char* data = cairo_image_surface_get_data(s);
    img = std::make_unique<eng::Image>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    unsigned char* out = img->rgba.data();
    // Quitting may come while a large picture is turned over: it does not wait for the rest.
    for (int y = 0; y < h && !cancel; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x, out += 4) {
        // Cairo keeps premultiplied native-endian ARGB; the scene wants straight RGBA.
        const std::uint32_t p = row[x];
        const unsigned a = opaque ? 255 : p >> 24;
        auto straight = [&](unsigned c) { return static_cast<unsigned char>(a ? (c * 255 + a / 2) / a : 0); };
        out[0] = straight(p >> 16 & 255);
        out[1] = straight(p >> 8 & 255);
        out[2] = straight(p & 255);
        out[3] = static_cast<unsigned char>(a);
      }
    }
  }
  cairo_surface_destroy(s);
  if (cancel) img.reset();
  return img;
}

// JPEG -----------------------------------------------------------------------------------------

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// libjpeg reports its progress many times in every scan: there the decode gives up when it is
// cancelled or the file has more scans than any picture needs.
struct JpegProgress {
  jpeg_progress_mgr mgr;
  const std::atomic<bool>* cancel;
};

void jpegProgress(j_common_ptr info) {
  const auto* p = reinterpret_cast<const JpegProgress*>(info->progress);
  const auto* d = reinterpret_cast<const jpeg_decompress_struct*>(info);
  if (p->cancel->load() || d->input_scan_number > kMaxJpegScans) jpegFail(info);
}
void jpegQuiet(j_common_ptr, int) {}
void jpegNoMessage(j_common_ptr) {}

// Decodes into `out`, sized by the caller once the header is read; no object with a destructor
// lives in this frame, as a decoding error leaves it by longjmp.
bool decodeJpegInto(const std::string& bytes, const std::atomic<bool>& cancel, eng::Image& out) {
  jpeg_decompress_struct info;
  JpegError err;
  JpegProgress progress{};
  progress.mgr.progress_monitor = jpegProgress;
  progress.cancel = &cancel;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  err.mgr.output_message = jpegNoMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress.mgr;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !acceptableSize(static_cast<long>(info.image_width), static_cast<long>(info.image_height))) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgba.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::unique_ptr<eng::Image> decodePicture(const std::string& bytes, const std::atomic<bool>& cancel) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return decodePng(bytes, cancel);
  if (startsWith(bytes, "\xff\xd8\xff", 3)) {
    auto img = std::make_unique<eng::Image>();
    if (decodeJpegInto(bytes, cancel, *img)) return img;
  }
  return nullptr;
}

std::unique_ptr<eng::Image> decodePicture(const std::string& bytes) {
  const std::atomic<bool> never{false};
  return decodePicture(bytes, never);
}

}  // namespace platform
