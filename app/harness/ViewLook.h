#pragma once
// What a room's views show: for every named child below each view clip, whether it is shown and,
// for a shown clip, its frame. Used to tell whether a continued play shows a room as it was saved.
#include <map>
#include <string>

namespace rt {
class DisplayObject;
}
class HouseBase;

namespace gamesupport {

// Instance path ("house4_2.pintu_mc.p1_mc") -> "shown", "shown @N" (a clip on frame N) or
// "hidden". A hidden clip's frame shows nowhere, so it is not part of the look.
using Look = std::map<std::string, std::string>;

// Records every named child below node under path. The daughter's layer (mask_mc) follows the
// current player, not the play's progress, so that clip itself is left out (its children are not).
void describeChildren(const rt::DisplayObject& node, const std::string& path, Look& out);

// Every view of the room, each under its view id.
Look roomLook(const HouseBase& room);

}  // namespace gamesupport
