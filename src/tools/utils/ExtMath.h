#pragma once
// Small maths helpers.

namespace tools {

class ExtMath {
 public:
  // A uniform integer from a to b, both included (from the runtime's random source).
  static int getRandom(int a, int b);
  // Direction from the first point to the second, in degrees (the y axis points down).
  static double angleOfLine(double x1, double y1, double x2, double y2);
  static double countDistance(double x1, double y1, double x2, double y2);
};

}  // namespace tools
