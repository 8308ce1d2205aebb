/*
 * Keeps a part's home position and returns the part to it.
 */
#include "src/minigame/doll/DollComponent.h"

void DollComponent::type(int t) {
  _type = t;
  zuobiao = {x, y};
}

void DollComponent::huanyuan() {
  x = zuobiao.x;
  y = zuobiao.y;
}

