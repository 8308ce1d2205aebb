#pragma once
// Fitting the stage into a window: the largest uniform scale that shows all of it, centred,
// with bars on the sides that do not fit. Maps window points back to stage points.
#include <algorithm>

#include "runtime/core/Geometry.h"

namespace rt {

struct Letterbox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double scale = 1;

  static Letterbox fit(double stageWidth, double stageHeight, double windowWidth, double windowHeight) {
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
    double s = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    double w = stageWidth * s, h = stageHeight * s;
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h, s};
  }

  // A window point in stage coordinates; points on the bars lie outside the stage.
  Point toStage(Point window) const {
    if (scale <= 0) return {};
    return {(window.x - x) / scale, (window.y - y) / scale};
  }
};

}  // namespace rt
