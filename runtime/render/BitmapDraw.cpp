// BitmapData's drawing and decoding, done by the renderer and Cairo.
#include <cstring>
#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"

namespace rt {
namespace {

// The renderer is built on first use and kept until the program ends, so separate draw calls share
// one instance and whatever state it holds.
Renderer& drawingRenderer() {
  static Renderer renderer;
  return renderer;
}

struct ByteReader {
  std::string_view bytes;
  std::size_t pos = 0;
};

// Cairo expects the full length or an error, so a short remainder fails without moving pos: with
// 10 bytes and pos 8, a request for 4 finds 2 left and is refused. Subtracting from the size is
// sound because pos never passes it.
cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<ByteReader*>(closure);
  if (r->bytes.size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->bytes.data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Draws straight into pixels_ through a borrowed surface. Nothing here clears the old pixels
// first, and a null matrix means the identity.
void BitmapData::draw(const DisplayObject& source, const Matrix* matrix) {
  if (width_ <= 0 || height_ <= 0) return;
  SurfacePtr surface = wrapPixels(pixels_.data(), width_, height_);
  CairoPtr cr(cairo_create(surface.get()));
  drawingRenderer().text().beginFrame();
  drawingRenderer().drawContent(cr.get(), source, matrix ? *matrix : Matrix{});
  // The context goes first, then the flush pushes pending drawing into pixels_, which other code
  // reads without going through Cairo.
  cr.reset();
  cairo_surface_flush(surface.get());
}

std::shared_ptr<BitmapData> BitmapData::fromPng(std::string_view bytes) {
  ByteReader reader{bytes};
  SurfacePtr decoded(cairo_image_surface_create_from_png_stream(readBytes, &reader));
  // Cairo reports a failed decode through an error surface, not a null pointer, so the status must
  // be checked before the size is read.
  cairo_status_t status = cairo_surface_status(decoded.get());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cannot decode PNG image: ") + cairo_status_to_string(status));
  int w = cairo_image_surface_get_width(decoded.get());
  int h = cairo_image_surface_get_height(decoded.get());
  auto data = std::make_shared<BitmapData>(w, h, true, 0);
  if (w == 0 || h == 0) return data;
  // Painting converts whatever Cairo decoded (opaque RGB, grey, alpha) to premultiplied ARGB32.
  SurfacePtr target = wrapPixels(data->pixels().data(), w, h);
  CairoPtr cr(cairo_create(target.get()));
  // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr.get(), decoded.get(), 0, 0);
  cairo_paint(cr.get());
  cr.reset();
  cairo_surface_flush(target.get());
  return data;
}

}  // namespace rt
