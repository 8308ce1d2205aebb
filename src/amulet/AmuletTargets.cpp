/*
 * Tells which clips of a room an amulet can act on, and whether a point falls on one. Two fixed
 * tables, keyed by house id, hold the door rows and the sight rows; each row names its clip by a
 * view number and a path of child names. findTarget resolves that pair in a given room, and
 * hitsTarget tests a point against the clip found. Acting on a match is left to the caller.
 */
#include "src/amulet/AmuletTargets.h"

#include <map>

#include "src/play/Play.h"

namespace {

const std::map<std::string, std::vector<DoorSeal>>& doorTable() {
  static const std::map<std::string, std::vector<DoorSeal>> table = {
      {"house_1", {{"xiezi", {3, {"menfu_mc"}}, "1_3_menF", "1_3_menK", &Play::men_xiezi, 1, &HouseBase::complete, ""}}},
      {"house_2", {{"zhizhu", {3, {"menfu_mc"}}, "2_3_menF", "2_3_menK", &Play::men_zhizhu, 2, &HouseBase::complete, ""}}},
      // the frog door is tried before the centipede door
      {"house_4",
       {{"qingwa", {2, {"menfu_mc"}}, "4_2_menF", "4_2_menK", &Play::men_qingwa, 3, &HouseBase::completeGirl, ""},
        {"wugong", {1, {"menfu_mc"}}, "4_1_menF", "4_1_menK", &Play::men_wugong, 4, &HouseBase::completeBoy,
         "7_1_guoguan"}}},
      {"house_8",
       {{"she", {3, {"shigao_mc", "menfu_mc"}}, "8_3_menF", "8_3_menK", &Play::men_she, 5, &HouseBase::completeShe, ""}}},
  };
  return table;
}

// Rows with nullptr carry no condition. In house_7 the first row's condition holds while
// "7_5_taluoShow" is off; the second needs "7_2_yinguangShow" on and "7_2_yinView" still off.
const std::map<std::string, std::vector<SightTarget>>& sightTable() {
  static const std::map<std::string, std::vector<SightTarget>> table = {
      {"house_1", {{{2, {"yuepuB_mc"}}, nullptr, "1_2_yuepuBShow"}}},
      {"house_2",
       {{{1, {"yuepu1_mc"}}, nullptr, "2_1_yuepuAShow"}, {{5, {"dangao_mc"}}, nullptr, "2_1_dangaoView"}}},
      {"house_7",
       {{{5, {"xiangzi_mc"}}, [](const SwitchTable& s) { return !s["7_5_taluoShow"]; }, "7_5_taluoShow"},
        {{2, {"yaoshiArea_mc"}},
         [](const SwitchTable& s) { return !s["7_2_yinView"] && s["7_2_yinguangShow"]; },
         "7_2_yinView"}}},
  };
  return table;
}

// Points at the room's own field and shares no ownership. A number outside 1 to 5 gives nullptr,
// which differs from a valid field that holds no view.
const std::shared_ptr<rt::DisplayObjectContainer>* viewField(const HouseBase& room, int n) {
  switch (n) {
    case 1: return &room.pic1;
    case 2: return &room.pic2;
    case 3: return &room.pic3;
    case 4: return &room.pic4;
    case 5: return &room.pic5;
    default: return nullptr;
  }
}

}  // namespace

const std::vector<DoorSeal>& doorSeals(const std::string& houseID) {
  // A house without a row gets this shared empty list, so callers can loop over the result without
  // a check.
  static const std::vector<DoorSeal> none;
  auto it = doorTable().find(houseID);
  return it == doorTable().end() ? none : it->second;
}

bool hasDoorSeal(const std::string& houseID) { return !doorSeals(houseID).empty(); }

const std::vector<SightTarget>& sightTargets(const std::string& houseID) {
  static const std::vector<SightTarget> none;
  auto it = sightTable().find(houseID);
  return it == sightTable().end() ? none : it->second;
}

const AmuletTarget& passageTarget() {
  static const AmuletTarget target{4, {"mask_mc"}};
  return target;
}

rt::DisplayObject* findTarget(const HouseBase& room, const AmuletTarget& target) {
  const auto* field = viewField(room, target.pic);
  if (!field || !*field) return nullptr;
  rt::DisplayObject* node = field->get();
  // Each name is looked up among the children of the node before it: {3, {"shigao_mc",
  // "menfu_mc"}} goes from pic3 to shigao_mc to menfu_mc. A missing step gives nullptr, and an
  // empty path would give the view itself.
  for (const auto& name : target.path) {
    auto* container = node->asContainer();
    auto child = container ? container->getChildByName(name) : nullptr;
    if (!child) return nullptr;
    node = child.get();
  }
  return node;
}

bool hitsTarget(const HouseBase& room, const AmuletTarget& target, double x, double y) {
  rt::DisplayObject* clip = findTarget(room, target);
  if (!clip) return false;
  // The dereference relies on findTarget having succeeded, which proves that the field exists and
  // holds a view.
  const rt::DisplayObject* view = viewField(room, target.pic)->get();
  // The bounds are taken relative to the view, so x and y must be in the view's coordinates. The
  // test is on the box, not on the drawn shape.
  return clip->getBounds(view).contains(x, y);
}
