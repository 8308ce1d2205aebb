/*
 * Hangs the video's behaviour on its frames, so the playhead alone decides when it rests, starts
 * the figure, reports the glint and rewinds.
 */
#include "src/house/clips/House7VideoClip.h"

void House7VideoClip::construct() {
  rt::MovieClip::construct();
  addFrameScript(1, [this] { stop(); });
  addFrameScript(FIGURE_FRAME, [this] { playFigure(); });
  addFrameScript(GLINT_FRAME, [this] {
    if (cb_yinyaoshi) cb_yinyaoshi();
  });
  addFrameScript(GLINT_OVER_FRAME, [this] {
    if (cb_yinyaoshiOver) cb_yinyaoshiOver();
  });
  addFrameScript(LAST_FRAME, [this] { gotoAndStop(1); });
}

// The figure is reached through the parent's mask_mc; if any link of that chain is missing,
// nothing plays.
void House7VideoClip::playFigure() {
  auto* view = parent();
  auto mask = view ? view->getChild<rt::DisplayObjectContainer>("mask_mc") : nullptr;
  if (auto figure = mask ? mask->getChild<rt::MovieClip>("yeye_mc") : nullptr) figure->gotoAndPlay("play");
}
