#pragma once
// The frame every room extends: its views by id, the view on screen, the switch redraw
// protocol and the members the play controller and the mini-games call on a room.
//
// A room is a library symbol (House1 ... House8) whose class extends a room class. Its
// construct() runs HouseBase's part (the transition clip); the play that creates it then hands
// itself to build(), which runs init(): it builds the views with addPic, fills pic1..pic5 and
// shows the first view.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "src/house/HousePicVO.h"

class Play;

class HouseBase : public rt::Sprite {
 public:
  // "house_1" ... "house_8", set when the play registers the room.
  std::string houseID;
  // The room's title, shown in the HUD's name banner.
  std::string houseName;
  std::map<std::string, std::shared_ptr<HousePicVO>> picObj;
  // The view on screen; null until the first showPic.
  std::shared_ptr<HousePicVO> currPic;
  bool isSwitching = false;
  // The transition clip (instance "switchS"); a room symbol without one changes views at once.
  std::shared_ptr<rt::MovieClip> switchS;
  // The room's views in view order, the close-up view last. The amulets test targets in them.
  std::shared_ptr<rt::DisplayObjectContainer> pic1, pic2, pic3, pic4, pic5;

  void construct() override;
  // Takes the play that built the room, then runs init().
  void build(std::weak_ptr<Play> play);
  // Builds the views and shows the first one; each room overrides it.
  virtual void init() {}
  // The hotspot logic: one case per hotspot id; an unknown id does nothing.
  virtual void houseClick(const std::string& /*id*/) {}
  // Stores the switch in the owning play's table, then redraws the room for it.
  void upDateSwitch(const std::string& id, bool b);

  void addPic(const std::string& id, std::shared_ptr<HousePicVO> vo);
  // Shows the view registered under id: at once when isQuick, else sliding it in.
  void showPic(const std::string& id, bool isQuick = false);
  void onSwitchOver();
  // Ends a slide still running at once, as its last frame does: the incoming view in place, the
  // arrows set for it. The play calls it on the room it leaves.
  void finishSlide();
  // Shows each HUD arrow exactly when the view on screen has that neighbour.
  void refreshUIBtnView();

  // Completion members called across the seam. Each room overrides the ones it has; the base
  // ignores the call.
  virtual void qiuOver() {}       // bedroom: the pipes are solved
  virtual void complete() {}      // bedroom, hall: the door's magic circle is drawn
  virtual void completeGirl() {}  // corridor: the frog door
  virtual void completeBoy() {}   // corridor: the centipede door
  virtual void completeShe() {}   // basement: the snake door
  virtual void wawaOver() {}      // daughter's room: the doll is finished

  // The basement's chosen wine bottles (numbers 1 to 16, at most seven); the wine choice fills
  // and sorts it, the potion mixing shows it. Only the basement uses it.
  std::vector<int> windBox;
  // Removes the first entry equal to num; logs and changes nothing when there is none.
  void delWind(int num);

  // The play that built this room (null once it is gone).
  std::shared_ptr<Play> play() const { return play_.lock(); }

 protected:
  // The redraw for one switch id; reads other switches through on(). An id without a redraw
  // does nothing.
  virtual void redraw(const std::string& /*id*/) {}

  // Thin verbs for the room tables.
  bool on(const std::string& id) const;
  void set(const std::string& id, bool b) const;
  void caption(const std::string& key) const;
  void addItem(const std::string& itemId) const;
  bool selected(const std::string& itemId) const;
  // Hands this room's play to every hotspot in clip (a view or close-up the room built).
  void handHotspots(rt::DisplayObject& clip) const;

 private:
  void placeDaughterLayer(const HousePicVO& vo) const;
  void hideArrows() const;
  void onSlideEnd();

  std::weak_ptr<Play> play_;
};
