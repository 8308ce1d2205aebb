#pragma once
// A plain vector shape; never a pointer target itself (its parent takes the tap).
#include "runtime/display/DisplayObject.h"

namespace rt {

class Shape : public DisplayObject {};

}  // namespace rt
