#include "src/house/HouseParty.h"

#include "src/play/Game.h"
#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringValue.h"

namespace houseparty {

void centreTip(Game& play, const std::string& key) {
  if (const std::string* text = stringTable::StringTable::getString(key).captionText()) play.showCenterTips(*text);
}

void leaveFather(Game& play) {
  play.removePlayer(Game::PLAYER_MAMA);
  play.removePlayer(Game::PLAYER_NVER);
  centreTip(play, "common_lidui");
}

void rejoinFather(Game& play) {
  play.addPlayer(Game::PLAYER_MAMA);
  play.addPlayer(Game::PLAYER_NVER);
  centreTip(play, "common_jiaru");
}

}  // namespace houseparty
