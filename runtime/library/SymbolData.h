#pragma once
// What the library keeps of its files once they are read: the fields, checked and converted,
// with nothing of the JSON left. Optional fields are those a file may leave out, so the made
// object keeps its class's own value there.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/display/Params.h"
#include "runtime/display/Timeline.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// A text field's format and text.
struct TextSpec {
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<std::uint32_t> color;
  std::optional<bool> bold;
  TextFormat::Align align = TextFormat::Align::Left;
  std::optional<double> width, height;
  std::optional<bool> wordWrap, multiline;
  std::string text;
  bool html = false;
};

// A child as placed in a symbol (or a button's state): where its object comes from (a symbol,
// a text field, else a shape), its own look, its placement and its instance parameters.
struct ChildData {
  std::optional<std::string> name;
  std::optional<std::string> symbol;
  std::optional<TextSpec> text;
  Graphics look;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible, mouseEnabled, mouseChildren;
  std::vector<std::pair<std::string, ParamValue>> params;
};

// A child of a symbol's timeline: the child and the frames it spans, with its keyframes.
struct TimelineChildData {
  ChildData data;
  int first = 1;
  int last = 1;
  std::map<int, KeyframeProps> keys;
};

}  // namespace rt
