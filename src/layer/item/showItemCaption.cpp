/*
 * Turns a string-table key into a copy of its caption text, and wraps plain text for the play's
 * showText.
 */
#include "src/layer/item/showItemCaption.h"

#include "src/play/Play.h"
#include "src/stringTable/StringTable.h"

std::string tableText(const char* key) {
  const std::string* text = stringTable::StringTable::getString(key).captionText();
  return text ? *text : std::string();
}

void showItemCaption(Play& play, const std::string& text) { play.showText(stringTable::StringValue(text)); }
