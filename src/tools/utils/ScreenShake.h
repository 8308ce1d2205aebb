#pragma once
// Shakes a display object about its rest position for a few frames. The shake holds the object
// while it runs, so it never moves a dead object.
#include <memory>
#include <optional>

#include "runtime/display/DisplayObject.h"

namespace tools {

class ScreenShake {
 public:
  // Values for a shake: radius r, start offset x and y, decay u. Unset ones take defaults.
  struct Data {
    std::optional<double> r, x, y, u;
  };

  static void shake(const std::shared_ptr<rt::DisplayObject>& obj, double radius = 5, bool multShakeAble = false);
  static void shake(const std::shared_ptr<rt::DisplayObject>& obj, const Data& data, bool multShakeAble = false);
  // Whether obj has a shake running.
  static bool isShaking(const rt::DisplayObject* obj);
  // Ends every shake where it stands and lets go of the shaken objects (a new run starts).
  static void stopAll();
};

}  // namespace tools
