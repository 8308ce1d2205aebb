/*
 * Puts a string-table text into a caption clip and restarts the clip's animation. construct must
 * find the clip before it passes on a placed key; later setText calls reuse that clip.
 */
#include "src/scene/TextAnimation.h"

#include "runtime/text/TextField.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/myTrace.h"

const std::vector<std::string>& TextAnimation::requiredNames() {
  static const std::vector<std::string> names{"txt_mc"};
  return names;
}

void TextAnimation::construct() {
  txt_mc = getChild<rt::MovieClip>("txt_mc");
  if (txt_mc) {
    // Neither the clip nor its children take mouse events, so the caption does not catch taps.
    txt_mc->mouseEnabled = false;
    txt_mc->mouseChildren = false;
  }
  if (params.has("text")) setText(params.string("text"));
}

void TextAnimation::setText(const std::string& key) {
  // Kept even when the clip is missing, so key() gives the last key asked for.
  key_ = key;
  tools::myTrace("显示文字 " + key);
  if (!txt_mc) return;
  const auto& value = stringTable::StringTable::getString(key);
  if (auto tf = txt_mc->getChild<rt::TextField>("txt_txt")) {
    const std::string* text = value.captionText();
    // A key without caption text empties the field, so the previous caption does not stay.
    tf->setText(text ? *text : std::string());
  }
  txt_mc->gotoAndPlay(1);
}

