#pragma once
// A text box. `text` shows as written (tags too); `htmlText` is formatted: the
// <font color = '#RRGGBB'> tag (blanks around '=' optional, quotes ' or "), <br> and line breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// One run of formatted text: its characters and its colour (none: the field's colour).
struct TextRun {
  std::string text;
  std::optional<std::uint32_t> color;
};

class TextField : public InteractiveObject {
 public:
  TextField();

  TextFormat defaultTextFormat;
  bool wordWrap = true;
  bool multiline = true;
  bool selectable = false;
  double boxWidth = 100;
  double boxHeight = 100;

  const std::string& text() const { return plain_; }
  void setText(std::string text);
  // The formatted text as last set (or the plain text when set through setText).
  const std::string& htmlText() const { return html_; }
  void setHtmlText(std::string html);
  bool isHtml() const { return isHtml_; }
  // The runs to draw: the parsed markup, or one run of plain text.
  const std::vector<TextRun>& runs() const { return runs_; }

  Rect localBounds() const override { return {0, 0, boxWidth, boxHeight}; }
  bool hitOwnContent(Point local) const override { return localBounds().contains(local.x, local.y); }

 private:
  std::string plain_;
  std::string html_;
  bool isHtml_ = false;
  std::vector<TextRun> runs_;
};

// Parses the formatted-text subset; unknown tags are dropped, entities &lt; &gt; &amp; &quot;
// &apos; are decoded. Unbalanced closing tags are ignored.
std::vector<TextRun> parseHtmlText(const std::string& html);

}  // namespace rt
