#pragma once
// PNG output of rendered images.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class Stage;

// Writes premultiplied ARGB32 pixels (width * height of them) as a PNG file; throws
// std::runtime_error when the file cannot be written.
void writePng(const std::vector<std::uint32_t>& argb, int width, int height, const std::string& path);

// Renders the stage at a scale and writes it as a PNG file. The default background is the
// stage's white (Renderer::renderStage and writePng give a transparent one).
void writeStagePng(const Stage& stage, const std::string& path, double scale = 1,
                   std::uint32_t background = 0xFFFFFF);

}  // namespace rt
