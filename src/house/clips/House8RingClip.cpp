/*
 * Drives both ring animations from frame scripts: one loops after its report, the other hides at
 * its end, so it must be made visible again before it is replayed.
 */
#include "src/house/clips/House8RingClip.h"

void House8RingClip::construct() {
  rt::MovieClip::construct();
  addFrameScript(1, [this] { stop(); });
  addFrameScript(SPEAK_FRAME, [this] {
    if (cb_speak) cb_speak();
  });
  addFrameScript(LOOP_FRAME, [this] { gotoAndPlay("shan"); });
}

void House8RingGlowClip::construct() {
  rt::MovieClip::construct();
  addFrameScript(1, [this] { stop(); });
  addFrameScript(LAST_FRAME, [this] {
    gotoAndStop(1);
    visible = false;
  });
}
