/*
 * Page scripts run as the playhead lands, so b is already set when page 8 passes it to cb_riji;
 * page 1 also clears it.
 */
#include "src/house/clips/House8DiaryPages.h"

void House8DiaryPages::construct() {
  rt::MovieClip::construct();
  addFrameScript(1, [this] {
    stop();
    b = false;
  });
  addFrameScript(TALK_PAGE - 1, [this] { b = true; });
  addFrameScript(TALK_PAGE, [this] {
    if (cb_riji) cb_riji(b);
  });
  addFrameScript(TALK_PAGE + 1, [this] { b = false; });
}
