/*
 * Answers a tap on a sealed door with the first case that fits: open, sealed, first look, right
 * item selected, or item still wanted. Open is tested before sealed, so a seal switch left on does
 * not block the passage.
 */
#include "src/house/HouseLock.h"

#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringValue.h"

void HouseLock::click() {
  if (isOpen()) {
    pass();
  } else if (isSealed()) {
    owner_.say(talk_spell);
  } else if (door_lockFirstId && !owner_.on(*door_lockFirstId)) {
    owner_.say(talk_lockFirst.value_or(""));
    // The first tap only talks, even with the right item selected. With this switch on, the next
    // tap gets past this case to the item test.
    owner_.set(*door_lockFirstId, true);
  } else if (owner_.selected(itemId)) {
    useItem();
  } else {
    owner_.say(talk_lockSecond);
  }
}

void HouseLock::pass() {
  if (!openHouseID || !cb_openFunction) return;
  if (door_overTalkId && owner_.on(*door_overTalkId)) {
    owner_.toRoom(openHouseID, cb_openFunction);
  } else if (talk_open) {
    owner_.narration(*talk_open, owner_.openRoom(cb_openFunction));
    if (door_overTalkId) owner_.set(*door_overTalkId, true);
  } else {
    owner_.toRoom(std::nullopt, cb_openFunction);
  }
}

void HouseLock::useItem() {
  // A caption seals at once; a dialogue seals when it has been read to its end.
  auto seal = [this] {
    owner_.set(door_F_Id, true);
    owner_.removeItem(itemId);
  };
  owner_.dialogue(talk_useItem, seal);
}

void HouseLock::refreshView() {
  const bool open = isOpen();
  const bool sealed = isSealed();
  if (lock) lock->visible = !open && !sealed;
  if (spell) spell->visible = !open && sealed;
}
