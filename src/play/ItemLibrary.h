#pragma once
// The table of the 49 collectable items, item id ("Item_101") -> its one record per play.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/layer/item/ItemVO.h"

class ItemLibrary {
 public:
  ItemLibrary() = delete;

  // Builds a fresh table: new records, new pictures, texts from the active language table.
  static void init();
  // The record of the id, null for an id outside the table.
  static ItemVOPtr getItem(const std::string& id);
  // Whether the id names one of the 49 items (needs no init).
  static bool isItemId(std::string_view id);
  // The 49 ids in table order.
  static const std::vector<std::string>& itemIds();

  static inline std::map<std::string, ItemVOPtr> itemLib;

 protected:
  static void setItem(const ItemVOPtr& vo);
};
