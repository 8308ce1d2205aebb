#pragma once
#include "runtime/display/DisplayObject.h"

// The object takes no pointer input, neither it nor its children: taps pass through it.
void disablePointer(rt::DisplayObject& obj);
