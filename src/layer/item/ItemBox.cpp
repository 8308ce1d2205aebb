/*
 * Shows a record's picture and highlight, or a bare picture handed to pic. Each change empties the
 * holder first, so it holds one picture at most. construct must run before the rest.
 */
#include "src/layer/item/ItemBox.h"

#include "src/layer/childOf.h"
#include "src/layer/item/ItemVO.h"
#include "src/tools/utils/clearChildren.h"

const std::vector<std::string>& ItemBox::requiredNames() {
  static const std::vector<std::string> names = {"bg_mc", "pic_mc"};
  return names;
}

void ItemBox::construct() {
  TableItemBase::construct();
  bg_mc = childOf<rt::MovieClip>(*this, "bg_mc");
  pic_mc = childOf<rt::DisplayObjectContainer>(*this, "pic_mc");
  bg_mc->gotoAndStop(1);
}

void ItemBox::setVO(const tools::TableItemVOPtr& vo) {
  m_vo = vo;
  auto item = std::dynamic_pointer_cast<ItemVO>(vo);
  // A null record, or one that is not an ItemVO, leaves the holder empty.
  if (!item) {
    tools::clearChildren(*pic_mc);
    return;
  }
  pic(item->itemPic);
  isSelect(item->isSelected);
}

void ItemBox::isSelect(bool b) { bg_mc->gotoAndStop(b ? 2 : 1); }

void ItemBox::pic(std::shared_ptr<rt::DisplayObject> obj) {
  tools::clearChildren(*pic_mc);
  if (obj) pic_mc->addChild(std::move(obj));
}
