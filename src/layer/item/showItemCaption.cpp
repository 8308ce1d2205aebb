#include "src/layer/item/showItemCaption.h"

#include "src/play/Game.h"
#include "src/stringTable/StringTable.h"

std::string tableText(const char* key) {
  const std::string* text = stringTable::StringTable::getString(key).captionText();
  return text ? *text : std::string();
}

void showItemCaption(const std::string& text) { Game::game()->showText(stringTable::StringValue(text)); }
