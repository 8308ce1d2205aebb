#include "runtime/render/Png.h"

#include <stdexcept>

#include "runtime/display/Stage.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/Renderer.h"

namespace rt {

void writePng(const std::vector<std::uint32_t>& argb, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::invalid_argument("writePng: " + std::to_string(argb.size()) + " pixels do not make a " +
                                std::to_string(width) + "x" + std::to_string(height) + " image");
  // Cairo only reads the pixels when writing.
  SurfacePtr surface = wrapPixels(const_cast<std::uint32_t*>(argb.data()), width, height);
  cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write PNG '" + path + "': " + cairo_status_to_string(status));
}

void writeStagePng(const Stage& stage, const std::string& path, double scale, std::uint32_t background) {
  Renderer renderer;
  Canvas canvas = renderer.renderStage(stage, scale, background);
  writePng(canvas.pixels(), canvas.width(), canvas.height(), path);
}

}  // namespace rt
