/*
 * Builds one record per item from a fixed list of numbers and finds records by id. init() turns
 * every number into a record with its id, pictures, name and description and stores it in a static
 * map, which getItem reads; before init() has run, that lookup finds nothing. The id list and
 * isItemId are derived from the numbers alone, so the save check can use them at any time.
 */
#include "src/play/ItemLibrary.h"

#include <algorithm>

#include "runtime/library/Library.h"
#include "src/stringTable/StringTable.h"

namespace {

// The item numbers in table order.
constexpr int kNumbers[] = {101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 206, 207, 208, 209, 210, 301, 302,
                            303, 304, 306, 307, 308, 309, 401, 402, 403, 404, 501, 502, 503, 601, 602, 603, 604,
                            605, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811};

// A set's pieces play the description of its first piece; the chosen wine shows the bottles'
// small picture.
int descriptionNumber(int n) {
  // For example 203 maps to 201, while 404 is outside its range and keeps its own description.
  if (n >= 202 && n <= 204) return 201;
  if (n >= 302 && n <= 304) return 301;
  if (n >= 402 && n <= 403) return 401;
  if (n >= 602 && n <= 604) return 601;
  return n;
}
int smallPictureNumber(int n) { return n == 804 ? 803 : n; }

std::shared_ptr<rt::BitmapData> bigPicture(const std::string& symbol) {
  auto obj = rt::Library::instance().create(symbol);
  if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(obj); bitmap && bitmap->bitmapData) return bitmap->bitmapData;
  // A vector picture is drawn once into an image of its size.
  const rt::Rect b = obj->localBounds();
  // The image reaches from the origin to the picture's far edge, rounded: x 10 and width 50.2 give
  // int(60.7) = 60. The lower limit of 1 keeps an empty picture from asking for a zero-sized
  // image.
  const int w = std::max(1, static_cast<int>(b.x + b.width + 0.5));
  const int h = std::max(1, static_cast<int>(b.y + b.height + 0.5));
  auto bmd = std::make_shared<rt::BitmapData>(w, h, true, 0x00000000);
  bmd->draw(*obj);
  return bmd;
}

ItemVOPtr makeRecord(int n) {
  const std::string num = std::to_string(n);
  auto vo = std::make_shared<ItemVO>();
  vo->id = "Item_" + num;
  vo->itemPic = rt::Library::instance().create("Item_" + std::to_string(smallPictureNumber(n)) + "_1");
  // The big picture is made only when this is called; the symbol is captured by value because the
  // function outlives makeRecord.
  vo->makeBigPic = [symbol = "Item_" + num + "_2"] { return bigPicture(symbol); };
  const auto& name = stringTable::StringTable::getString("item_name_" + num);
  // A name entry that is not a caption leaves the item with an empty name.
  vo->name = name.isCaption() ? name.caption() : std::string();
  vo->defaultInfo = stringTable::StringTable::getString("item_" + std::to_string(descriptionNumber(n)));
  return vo;
}

}  // namespace

void ItemLibrary::init() {
  // Dropping the old map does not destroy records still held elsewhere, but those are then
  // different objects from the new ones.
  itemLib.clear();
  for (int n : kNumbers) setItem(makeRecord(n));
}

ItemVOPtr ItemLibrary::getItem(const std::string& id) {
  auto it = itemLib.find(id);
  return it == itemLib.end() ? nullptr : it->second;
}

const std::vector<std::string>& ItemLibrary::itemIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    for (int n : kNumbers) out.push_back("Item_" + std::to_string(n));
    return out;
  }();
  return ids;
}

bool ItemLibrary::isItemId(std::string_view id) {
  const auto& ids = itemIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The record must already have its id, which is dereferenced here; a repeated id replaces the
// earlier record.
void ItemLibrary::setItem(const ItemVOPtr& vo) { itemLib[*vo->id] = vo; }
