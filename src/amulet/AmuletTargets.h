#pragma once
// What the mother's three amulets look for in each room: the door seals the seal breaker opens
// (with the magic circle's sequence, emblem and completion), the hidden objects true sight
// reveals, and the bedroom's hidden passage.
#include <functional>
#include <string>
#include <vector>

#include "src/play/SwitchTable.h"
#include "src/house/HouseBase.h"

namespace rt {
class DisplayObject;
}

// A target clip: a child path inside one of the room's views (pic1..pic5).
struct AmuletTarget {
  int pic = 0;
  std::vector<std::string> path;
};

struct DoorSeal {
  std::string name;  // for the log
  AmuletTarget seal;
  std::string menF;  // seal placed
  std::string menK;  // door open
  const std::vector<int>* sequence = nullptr;
  int emblem = 0;
  void (HouseBase::*complete)() = nullptr;
  // Another switch the seal needs before it can be broken (empty: none).
  std::string needs;
};

struct SightTarget {
  AmuletTarget target;
  std::function<bool(const SwitchTable&)> condition;
  std::string reveals;
};

// Doors of a room in the order they are tried; empty for a room without a seal.
const std::vector<DoorSeal>& doorSeals(const std::string& houseID);
// Whether the room has any door seal at all (the seal breaker's guard depends on it).
bool hasDoorSeal(const std::string& houseID);
const std::vector<SightTarget>& sightTargets(const std::string& houseID);
// The passage target (the bedroom only).
const AmuletTarget& passageTarget();
inline constexpr const char* PASSAGE_ROOM = "house_1";
inline constexpr const char* PASSAGE_SWITCH = "1_4_dixiashi";

// The target clip in the room, or null when the room lacks it.
rt::DisplayObject* findTarget(const HouseBase& room, const AmuletTarget& target);
// Bounding-box test of the target at the point, in the coordinates of its own view: it counts
// hidden, off-screen and whatever its drawn shape.
bool hitsTarget(const HouseBase& room, const AmuletTarget& target, double x, double y);
