// The items API in front of the inventory panel.
#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

void Game::addItem(const std::shared_ptr<ItemVO>& vo, bool isHecheng) { itemsLayer->addItem(vo, isHecheng); }

void Game::addItemById(const std::string& id, bool isHecheng) {
  // The panel receives the library's shared record, not a copy of it.
  auto vo = ItemLibrary::getItem(id);
  if (!vo) {
    tools::myTrace("addItemById: 没有这个道具 id = " + id, tools::MyTraceLevel::LEVEL_SYSTEM);
    return;
  }
  addItem(vo, isHecheng);
}

void Game::deleteItem(const std::string& id, bool isHecheng) { itemsLayer->deleteItem(id, isHecheng); }

// None covers three cases: a position outside the list (it starts at -1), a slot that holds no
// ItemVO, and a record without an id.
std::optional<std::string> Game::getCurrItemID() const {
  if (currItemPos < 0 || currItemPos >= itemsLayer->tableManager.length()) return std::nullopt;
  auto vo = std::dynamic_pointer_cast<ItemVO>(itemsLayer->tableManager.getVOByPos(currItemPos));
  if (!vo || !vo->id) return std::nullopt;
  return vo->itemId();
}

void Game::onItemListClick() { itemsLayer->visible = true; }

void Game::onCurrItemClick() {
  const int n = itemsLayer->tableManager.length();
  // With nothing selected the first item is taken; after that the selection wraps, so position 2
  // of 3 goes to 0. A single item already selected stays as it is.
  if (currItemPos < 0 && n >= 1) {
    itemsLayer->setCurrentItem(0);
  } else if (n > 1) {
    itemsLayer->setCurrentItem((currItemPos + 1) % n);
  }
}

void Game::tuzhiS() {
  static const char* const pieces[] = {"Item_201", "Item_202", "Item_203", "Item_204"};
  // All four pieces are checked before any is deleted, so an incomplete set is left untouched.
  for (const char* id : pieces)
    if (!itemsLayer->tableManager.hasItemById(id)) return;
  for (const char* id : pieces) deleteItem(id);
  addItemById("Item_210");
  if (const std::string* text = stringTable::StringTable::getString("common_tuzhi").captionText())
    showCenterTips(*text);
}
