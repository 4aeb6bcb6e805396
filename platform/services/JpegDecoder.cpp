#include "platform/services/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace gm {
namespace {

// libjpeg reports errors by calling error_exit, which must not return: it
// jumps back to decode with the message kept.
struct ErrorJump {
  // Must stay the first member: the callbacks receive a pointer to this manager and cast it back
  // to ErrorJump.
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

// A progressive file may repeat scans without end; a real picture has a few dozen.
constexpr int kMaxScans = 256;
// libjpeg's own working memory (progressive coefficients, tables), beside the pixels.
constexpr long kMaxWorkingBytes = 256L * 1024 * 1024;

void jumpOnError(j_common_ptr info) {
  auto* jump = reinterpret_cast<ErrorJump*>(info->err);
  info->err->format_message(info, jump->message);
  std::longjmp(jump->back, 1);
}

// A file cut short decodes as grey below the cut, with only a warning: refused
// as a truncated PNG is. Other warnings (stray bytes between markers) pass.
void refuseTruncation(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) info->err->error_exit(info);
}

void limitScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    std::snprintf(reinterpret_cast<ErrorJump*>(info->err)->message, JMSG_LENGTH_MAX, "more than %d scans", kMaxScans);
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
  }
}

// Only plain data lives here, so the jump back skips no destructor.
bool decodeInto(const std::vector<std::uint8_t>& bytes, std::uint64_t maxPixels, PixelImage& out, ErrorJump& jump,
                jpeg_decompress_struct& info) {
  jpeg_progress_mgr progress{};
  progress.progress_monitor = limitScans;
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const std::uint64_t pixels = std::uint64_t{info.image_width} * info.image_height;
  // Checked before decompression starts, so an oversized picture is refused before its pixel
  // buffer is allocated. With maxPixels 1000000, 1000 x 1000 passes and 1001 x 1000 does not.
  if (pixels == 0 || pixels > maxPixels) {
    std::snprintf(jump.message, JMSG_LENGTH_MAX, "the JPEG is %u x %u pixels, more than %llu", info.image_width,
                  info.image_height, static_cast<unsigned long long>(maxPixels));
    return false;
  }
  // Has to come after jpeg_read_header, which sets the default output format, and before
  // jpeg_start_decompress, which acts on it.
  info.out_color_space = JCS_EXT_RGBA;
  info.mem->max_memory_to_use = kMaxWorkingBytes;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgba.resize(std::size_t{info.output_width} * info.output_height * 4);
  while (info.output_scanline < info.output_height) {
    // Each pixel takes 4 bytes, so at width 100 scanline 2 starts at byte 800. Reading a line
    // advances output_scanline, which ends the loop.
    JSAMPROW row = out.rgba.data() + std::size_t{info.output_scanline} * info.output_width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

enum class Outcome { Decoded, Refused, Damaged };

// The frame that holds setjmp keeps nothing but plain values across the jump;
// strings are made by the caller (a compiler cannot inline a setjmp frame).
Outcome decodeGuarded(const std::vector<std::uint8_t>& bytes, std::uint64_t maxPixels, PixelImage& out, ErrorJump& jump,
                      jpeg_decompress_struct& info) {
  volatile Outcome outcome = Outcome::Refused;
  if (setjmp(jump.back) == 0) {
    outcome = decodeInto(bytes, maxPixels, out, jump, info) ? Outcome::Decoded : Outcome::Refused;
  } else {
    outcome = Outcome::Damaged;
  }
  return outcome;
}

}  // namespace

std::optional<PixelImage> JpegDecoder::decode(const std::vector<std::uint8_t>& bytes, std::uint64_t maxPixels,
                                              std::string& error) {
  PixelImage out;
  ErrorJump jump{};
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&jump.manager);
  jump.manager.error_exit = jumpOnError;
  jump.manager.emit_message = refuseTruncation;
  jpeg_create_decompress(&info);
  const Outcome outcome = decodeGuarded(bytes, maxPixels, out, jump, info);
  const bool decoded = outcome == Outcome::Decoded;
  const bool damaged = outcome == Outcome::Damaged;
  jpeg_destroy_decompress(&info);
  if (!decoded) {
    jump.message[JMSG_LENGTH_MAX - 1] = '\0';
    error = (damaged ? "damaged JPEG: " : "") + std::string(jump.message);
    return std::nullopt;
  }
  return out;
}

}  // namespace gm
