/*
 * Shows a caption by filling a text field nested two clips deep and replaying the outer clip;
 * construct leaves that clip at its end.
 */
#include "src/layer/TextLayer.h"

#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"

const std::vector<std::string>& TextLayer::requiredNames() {
  static const std::vector<std::string> names = {"text_mc"};
  return names;
}

void TextLayer::construct() {
  text_mc = childOf<rt::MovieClip>(*this, "text_mc");
  text_txt = childOf<rt::TextField>(*childOf<rt::MovieClip>(*text_mc, "text_mc"), "text_txt");
  disablePointer(*this);
  disablePointer(*text_mc);
  // Nothing to show until the first caption.
  end();
}

void TextLayer::end() { text_mc->gotoAndStop(text_mc->totalFrames()); }

void TextLayer::setText(const std::string& str) {
  // The text goes in first, so the replay starts with it.
  text_txt->setHtmlText(str);
  text_mc->gotoAndPlay(1);
}
