/*
 * Hooks the first and last frames of a clip; playOver stops and hides it before the optional
 * callback runs.
 */
#include "src/amulet/AmuletBase.h"

void AmuletBase::construct() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(totalFrames(), [this] { playOver(); });
}

void AmuletBase::playOver() {
  stop();
  visible = false;
  if (cb_playOver) cb_playOver();
}
