#pragma once
// Text through Pango: TextField runs with their colours, and the centred text of label
// primitives. Layouts are cached per field (and per label) and rebuilt only when the content
// or the format changes; entries unused for a while are dropped.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/text/TextField.h"

namespace rt {

class TextPainter {
 public:
  TextPainter();

  // Draws the field's text in its box, in the current user space (the field's own).
  void paintField(cairo_t* cr, const TextField& field, double alpha);
  // Draws a label's text centred in its box, in the current user space.
  void paintLabel(cairo_t* cr, const Primitive& label, double alpha);

  // Marks the start of a frame; drops layouts that have not been used for a while.
  void beginFrame();
  std::size_t cachedLayouts() const { return fields_.size() + labels_.size(); }

 private:
  struct FieldEntry {
    std::vector<TextRun> runs;
    TextFormat format;
    bool wordWrap = true;
    bool multiline = true;
    double boxWidth = 0;
    bool colourSpans = false;
    LayoutPtr layout;
    std::uint64_t used = 0;
  };
  struct LabelEntry {
    std::string text;
    double fontSize = 0;
    bool bold = false;
    double width = 0;
    LayoutPtr layout;
    std::uint64_t used = 0;
  };

  FieldEntry& fieldLayout(const TextField& field);
  LabelEntry& labelLayout(const Primitive& label);
  LayoutPtr newLayout(const std::string& family, double size, bool bold);

  PangoContextPtr context_;
  std::unordered_map<const void*, FieldEntry> fields_;
  std::unordered_map<const void*, LabelEntry> labels_;
  std::uint64_t frame_ = 0;
};

// The font families to ask for: the given one, then a CJK face, then the generic sans.
std::string fontFamilies(const std::string& family);

}  // namespace rt
