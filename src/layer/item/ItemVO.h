#pragma once
// One collectable item: its name, pictures, selection flag and description dialogue. Each
// record exists once per play; every operation that adds an item adds that same object.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "src/stringTable/StringValue.h"
#include "src/tools/tableManager/TableItemVO.h"

class ItemVO : public tools::TableItemVO {
 public:
  std::string name;
  // The big picture, made by makeBigPic when first asked for (a play starts with 49 records
  // and shows few of them), then kept.
  const std::shared_ptr<rt::BitmapData>& bigPic() const {
    if (!bigPic_ && makeBigPic) bigPic_ = makeBigPic();
    return bigPic_;
  }
  std::function<std::shared_ptr<rt::BitmapData>()> makeBigPic;
  // One display object per record, so it sits in one holder at a time.
  std::shared_ptr<rt::DisplayObject> itemPic;
  bool isSelected = false;
  // The description dialogue played by the inspect button.
  stringTable::StringValue defaultInfo;
  stringTable::StringValue mamaInfo;
  stringTable::StringValue nverInfo;

  const std::string& itemId() const { return *id; }

 private:
  mutable std::shared_ptr<rt::BitmapData> bigPic_;
};

using ItemVOPtr = std::shared_ptr<ItemVO>;

// The grid record as an item record (null for another kind).
inline ItemVOPtr asItemVO(const tools::TableItemVOPtr& vo) { return std::dynamic_pointer_cast<ItemVO>(vo); }
