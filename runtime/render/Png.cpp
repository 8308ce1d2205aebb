#include "runtime/render/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {
namespace {

// The pixels as PNG rows: RGB when every pixel is opaque, else RGBA with the colour divided
// by the alpha (rounded to nearest), the same bytes Cairo's PNG writer stores.
struct Rows {
  std::vector<png_byte> bytes;
  int channels = 3;
};

Rows pngRows(const std::vector<std::uint32_t>& argb) {
  Rows rows;
  for (std::uint32_t p : argb)
    if ((p >> 24) != 0xFF) rows.channels = 4;
  rows.bytes.reserve(argb.size() * static_cast<std::size_t>(rows.channels));
  for (std::uint32_t p : argb) {
    std::uint32_t alpha = p >> 24;
    std::uint32_t rgb[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
    for (std::uint32_t c : rgb) {
      if (rows.channels == 4) c = alpha == 0 ? 0 : (c * 255 + alpha / 2) / alpha;
      rows.bytes.push_back(static_cast<png_byte>(c));
    }
    if (rows.channels == 4) rows.bytes.push_back(static_cast<png_byte>(alpha));
  }
  return rows;
}

// Snapshots are written often and read by tools: the fastest compression keeps the file small
// for the flat images a stage gives, without the cost of choosing a filter for every row.
bool writeRows(std::FILE* file, Rows& rows, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> lines(static_cast<std::size_t>(height));
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows.channels);
  for (std::size_t y = 0; y < lines.size(); ++y) lines[y] = rows.bytes.data() + y * stride;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               rows.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, lines.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void writePng(const std::vector<std::uint32_t>& argb, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::invalid_argument("writePng: " + std::to_string(argb.size()) + " pixels do not make a " +
                                std::to_string(width) + "x" + std::to_string(height) + " image");
  Rows rows = pngRows(argb);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write PNG '" + path + "': " + std::strerror(errno));
  bool written = writeRows(file, rows, width, height);
  if (std::fclose(file) != 0) written = false;
  if (!written) throw std::runtime_error("cannot write PNG '" + path + "': the image could not be written");
}

void writeStagePng(const Stage& stage, const std::string& path, double scale, std::uint32_t background) {
  Renderer renderer;
  Canvas canvas = renderer.renderStage(stage, scale, background);
  writePng(canvas.pixels(), canvas.width(), canvas.height(), path);
}

}  // namespace rt
