#pragma once
// A sealed door: a lock pattern that wants a poisonous creature among the items, the seal that
// item puts on, and the passage once the mother's magic circle has broken the seal. The owning
// room configures it in its init, forwards the door's taps to click() and calls refreshView()
// from its redraw. The door's whole state lives in the switch table.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "src/house/HouseRoom.h"

class HouseLock {
 public:
  explicit HouseLock(HouseRoom& owner) : owner_(owner) { owner.locks_.push_back(this); }
  HouseLock(const HouseLock&) = delete;
  HouseLock& operator=(const HouseLock&) = delete;

  std::shared_ptr<rt::DisplayObject> lock;   // the lock clip (suo_mc), shown while locked
  std::shared_ptr<rt::DisplayObject> spell;  // the seal clip (menfu_mc), shown while sealed
  std::string itemId;
  std::optional<std::string> openHouseID;
  std::string door_K_Id;
  std::string door_F_Id;
  std::optional<std::string> door_overTalkId;
  std::optional<std::string> door_lockFirstId;
  std::optional<std::string> talk_open;
  std::string talk_spell;
  std::optional<std::string> talk_lockFirst;
  std::string talk_lockSecond;
  std::string talk_useItem;
  HouseRoom::OpenRoom cb_openFunction = nullptr;

  void click();
  void refreshView();
  // The dialogue keys whose follow-up waits for the dialogue's end.
  std::set<std::string> awaitedDialogues() const { return {talk_useItem}; }

 private:
  bool isOpen() const { return owner_.on(door_K_Id); }
  bool isSealed() const { return owner_.on(door_F_Id); }
  void pass();
  void useItem();

  HouseRoom& owner_;
};
