#pragma once
// A cell that shows one item's small picture over a background whose frame 2 is the highlight.
// Serves the inventory cells, the two combine slots and the HUD's current-item and amulet boxes.
#include <memory>

#include "runtime/display/MovieClip.h"
#include "src/tools/tableManager/TableItemBase.h"

class ItemBox : public tools::TableItemBase {
 public:
  static constexpr const char* QUALIFIED_NAME = "com.qel.ostrel.layer.item.ItemBox";
  static const std::vector<std::string>& requiredNames();
  void construct() override;

  void setVO(const tools::TableItemVOPtr& vo) override;
  void isSelect(bool b);
  // Empties the holder, then adds obj unless it is null.
  void pic(std::shared_ptr<rt::DisplayObject> obj);

  std::shared_ptr<rt::MovieClip> bg_mc;
  std::shared_ptr<rt::DisplayObjectContainer> pic_mc;
};
