/*
 * Shows one of two child pictures according to isLight; a picture that is null is skipped while
 * the flag still changes.
 */
#include "src/minigame/light/LightItem.h"

const std::vector<std::string>& LightItem::requiredNames() {
  static const std::vector<std::string> names{"b_mc", "r_mc"};
  return names;
}

void LightItem::construct() {
  b_mc = getChildByName("b_mc");
  r_mc = getChildByName("r_mc");
  setLight(false);
}

void LightItem::setLight(bool b) {
  isLight = b;
  if (b_mc) b_mc->visible = b;
  if (r_mc) r_mc->visible = !b;
}

