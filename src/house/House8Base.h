#pragma once
// The basement: the tools lying about, the hidden compartment with the lights game and the floor
// door whose table carries the potion mixing, the wine shelf, the box with its diary, the
// grandfather's diary made readable by the potion, and the plaster statue with the snake door and
// the ring that lets the grandfather speak. It owns the wine choice's bottle list (windBox).
#include <functional>
#include <memory>

#include "runtime/events/Subscription.h"
#include "src/house/HouseLock.h"
#include "src/house/HouseRoom.h"

class House8Base : public HouseRoom {
 public:
  House8Base() : HouseRoom(8), lock(*this) {}

  std::shared_ptr<rt::DisplayObjectContainer> mamaDiary;  // the diary from the box
  std::shared_ptr<rt::DisplayObjectContainer> yeyeDiary;  // the grandfather's diary

  void init() override;
  void completeShe() override;
  // The lights game is solved.
  void lightComp();
  // The potion is mixed.
  void yaoshuiOver();
  // Page 8 of the grandfather's diary; b: reached from page 7.
  void onYeyeRiji(bool b);

  // The page buttons of the two diaries.
  void onNeirongPrev();
  void onNeirongNext();
  void onNeirongBack();
  void onYeyePrev();
  void onYeyeNext();
  void onYeyeBack();
  void refreshNeirong();
  void refreshYeye();

 protected:
  HouseLock lock;  // the statue's snake door

 private:
  // One diary's pages: P (info_mc) and, for the diary from the box, its page-turn clip.
  struct Diary {
    std::shared_ptr<rt::MovieClip> pages;
    std::shared_ptr<rt::MovieClip> turn;
    rt::Subscriptions buttons;
  };
  void buildDiary(Diary& diary, const std::shared_ptr<rt::DisplayObjectContainer>& closeUpClip, bool withTurn,
                  void (House8Base::*prev)(), void (House8Base::*next)(), void (House8Base::*back)());
  void turnPage(Diary& diary, int step);
  static void refreshButtons(const Diary& diary);
  void configureLock();
  void buildHotspots();
  void buildRedraws();
  void playRing();
  std::shared_ptr<rt::MovieClip> clip(const std::shared_ptr<rt::DisplayObjectContainer>& view,
                                      const std::string& path) const;

  Diary neirong_;
  Diary yeye_;
  // The two talks whose end moves the play on (built with the tables, so the content check sees them).
  std::function<void()> potionTalk_;
  std::function<void()> pageEightTalk_;
};
