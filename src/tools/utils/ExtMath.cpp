/*
 * Holds stateless helpers for random integers, angles and distances.
 */
#include "src/tools/utils/ExtMath.h"

#include <cmath>

#include "runtime/core/Runtime.h"

namespace tools {

int ExtMath::getRandom(int a, int b) {
  double r = rt::Runtime::instance().random().next();
  // The + 1 makes b reachable: for 1 to 6, r = 0.99 gives 1 + floor(5.94) = 6.
  return a + static_cast<int>(std::floor(r * (b - a + 1)));
}

double ExtMath::angleOfLine(double x1, double y1, double x2, double y2) {
  // Results run from -180 to 180; straight down gives 90.
  return std::atan2(y2 - y1, x2 - x1) * 57.29578;
}

double ExtMath::countDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

}  // namespace tools
