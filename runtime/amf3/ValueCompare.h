#pragma once
// Deep comparison of value graphs.
#include "runtime/amf3/Value.h"

namespace rt::amf3 {

// True when both graphs hold the same kinds and contents: arrays item by item and key by key (in
// order), objects by traits and members, registered objects by class and field values. Sharing
// is not compared (two equal copies match one shared node). Cycles are handled.
bool sameContent(const Value& a, const Value& b);

}  // namespace rt::amf3
