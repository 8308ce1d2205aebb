#pragma once
// Reaching an editor child by instance name and kind.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/library/Library.h"

// The named child as a T; throws rt::LibraryError when it is missing or of another kind.
template <class T>
std::shared_ptr<T> childOf(const rt::DisplayObjectContainer& parent, const std::string& name) {
  auto child = parent.getChild<T>(name);
  if (!child) throw rt::LibraryError("child " + name + " of " + parent.name + " is missing or of the wrong kind");
  return child;
}
