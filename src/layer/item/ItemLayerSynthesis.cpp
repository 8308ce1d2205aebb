// The inventory's combining mode: entering it, the two slots, combining and stepping back.
#include "src/layer/item/ItemBox.h"
#include "src/layer/item/ItemLayer.h"
#include "src/layer/item/showItemCaption.h"
#include "src/play/ItemLibrary.h"
#include "src/play/Play.h"

// Moves records between the inventory list and two combine slots, and swaps a matching pair for
// its result. A record leaves the list through the play's deleteItem before it enters a slot, and
// goes back through returnToList. setIsSynthesis drives the mode: true enters it or, once inside,
// tries to combine, and false steps back. Slot 1 fills first, and the handlers here keep slot 2
// empty while slot 1 is.
void ItemLayer::putInSlot(ItemBox& slot, std::optional<std::string>& slotId, const ItemVOPtr& vo) {
  slot.setVO(vo);
  slotId = vo->itemId();
}

void ItemLayer::emptySlot(ItemBox& slot, std::optional<std::string>& slotId) {
  slot.setVO(nullptr);
  slotId.reset();
}

void ItemLayer::returnToList(const ItemVOPtr& vo) {
  vo->isSelected = false;
  tableManager.addItemVO(vo);
}

void ItemLayer::setIsSynthesis(bool b) {
  if (!b) stepBack();
  else if (!_isSynthesis) enterSynthesis();
  else tryCombine();
}

void ItemLayer::enterSynthesis() {
  auto game = play_.lock();
  if (!game) return;
  // Position and record are read before the selection goes to -1, so the item that was selected
  // can still move into slot 1.
  const int p = game->currItemPosition();
  auto r = asItemVO(tableManager.getVOByPos(p));
  setCurrentItem(-1);
  _isSynthesis = true;
  synthesis_mc->visible = true;
  if (!r) {
    emptySlot(*item1_mc, synthesis_1);
    emptySlot(*item2_mc, synthesis_2);
    return;
  }
  r->isSelected = false;
  game->deleteItem(r->itemId(), true);
  putInSlot(*item1_mc, synthesis_1, r);
  emptySlot(*item2_mc, synthesis_2);
  tableManager.refreshAll();
}

void ItemLayer::tryCombine() {
  auto first = asItemVO(item1_mc->vo());
  auto second = asItemVO(item2_mc->vo());
  if (!first || !second) return;
  // A key is two ids joined without a separator, so both orders are tried: Item_1 with Item_2
  // looks up Item_1Item_2, then Item_2Item_1. A miss leaves both slots filled.
  auto hit = synthesisMap.find(first->itemId() + second->itemId());
  if (hit == synthesisMap.end()) hit = synthesisMap.find(second->itemId() + first->itemId());
  if (hit == synthesisMap.end()) {
    caption(tableText("common_noSynthesis"));
    return;
  }
  auto game = play_.lock();
  if (!game) return;
  // The parts do not go back to the list, as the result replaces them. With the play gone, the
  // return above leaves them in their slots.
  emptySlot(*item1_mc, synthesis_1);
  emptySlot(*item2_mc, synthesis_2);
  game->addItem(ItemLibrary::getItem(hit->second), false);
}

// Undoes one step per call: with both slots filled, the first call returns only the second item
// and the mode stays on; the next returns the first item and leaves the mode.
void ItemLayer::stepBack() {
  if (!_isSynthesis) return;
  if (auto second = asItemVO(item2_mc->vo())) {
    emptySlot(*item2_mc, synthesis_2);
    returnToList(second);
    tableManager.refreshAll();
    return;
  }
  if (auto first = asItemVO(item1_mc->vo())) {
    emptySlot(*item1_mc, synthesis_1);
    returnToList(first);
  }
  synthesis_mc->visible = false;
  _isSynthesis = false;
  tableManager.refreshAll();
}

void ItemLayer::onItemClick(rt::Event& e) {
  auto* cell = dynamic_cast<ItemBox*>(e.currentTarget());
  auto t = cell ? asItemVO(cell->vo()) : nullptr;
  if (!t) return;
  auto game = play_.lock();
  if (!game) return;
  if (!_isSynthesis) {
    setCurrentItem(t->pos());
    return;
  }
  if (game->currItemPosition() == t->pos()) game->currItemPosition() = -1;
  t->refreshItem();
  game->deleteItem(t->itemId(), true);
  if (!item1_mc->vo()) {
    putInSlot(*item1_mc, synthesis_1, t);
  } else if (!item2_mc->vo()) {
    putInSlot(*item2_mc, synthesis_2, t);
  } else {
    // With both slots taken, the clicked item replaces the one in slot 2, which goes back to the
    // list.
    auto old = asItemVO(item2_mc->vo());
    returnToList(old);
    tableManager.refreshAll();
    putInSlot(*item2_mc, synthesis_2, t);
  }
  setCurrentItem(-1);
  tableManager.refreshAll();
}

void ItemLayer::onItemSynthesis1Click(rt::Event&) {
  auto first = asItemVO(item1_mc->vo());
  if (!first) return;
  // Read before both slots are emptied, so that the second item can move up into slot 1.
  auto second = asItemVO(item2_mc->vo());
  emptySlot(*item1_mc, synthesis_1);
  emptySlot(*item2_mc, synthesis_2);
  returnToList(first);
  if (second) putInSlot(*item1_mc, synthesis_1, second);
  tableManager.refreshAll();
}

void ItemLayer::onItemSynthesis2Click(rt::Event&) {
  auto second = asItemVO(item2_mc->vo());
  if (!second) return;
  emptySlot(*item2_mc, synthesis_2);
  returnToList(second);
  tableManager.refreshAll();
}

