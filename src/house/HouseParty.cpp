/*
 * Changes the party through the play and shows the centre tip once both players have been removed
 * or added.
 */
#include "src/house/HouseParty.h"

#include "src/play/Play.h"
#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringValue.h"

namespace houseparty {

void centreTip(Play& play, const std::string& key) {
  // A key whose value yields no caption text shows no tip.
  if (const std::string* text = stringTable::StringTable::getString(key).captionText()) play.showCenterTips(*text);
}

void leaveFather(Play& play) {
  play.removePlayer(Play::PLAYER_MAMA);
  play.removePlayer(Play::PLAYER_NVER);
  centreTip(play, "common_lidui");
}

void rejoinFather(Play& play) {
  play.addPlayer(Play::PLAYER_MAMA);
  play.addPlayer(Play::PLAYER_NVER);
  centreTip(play, "common_jiaru");
}

}  // namespace houseparty
