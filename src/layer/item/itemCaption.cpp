/*
 * Reads caption texts from the string table and shows given text through the play's caption layer.
 */
#include "src/layer/item/itemCaption.h"

#include "src/Game.h"
#include "src/stringTable/StringTable.h"

std::string tableText(const char* key) {
  const std::string* text = stringTable::StringTable::getString(key).captionText();
  return text ? *text : std::string();
}

void showItemCaption(const std::string& text) { Game::game()->showText(stringTable::StringValue(text)); }
