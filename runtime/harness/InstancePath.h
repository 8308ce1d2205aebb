#pragma once
// Finding display objects by instance path ("start_mc.ok_btn", names joined by dots, from the
// stage down; a segment may also be a child index like "#2") and finding a point where a tap
// reaches an object.
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/display/Stage.h"

namespace rt {

// The object at the path, searching each segment among the children of the previous one; the
// first segment may name any descendant of the stage (breadth first). Null when absent.
std::shared_ptr<DisplayObject> findByPath(Stage& stage, const std::string& path);

// A stage point where the pointer hits obj (or one of its descendants): the centre of its
// bounds when that hits, else the first hit of a grid over its bounds. None when nothing of it
// can be hit (hidden, covered, masked out, not enabled).
std::optional<Point> tapPointOf(Stage& stage, const DisplayObject& obj);

// The tap point of the instance at the path; throws std::runtime_error when it is absent or
// cannot be tapped now.
Point tapPointAt(Stage& stage, const std::string& path);

}  // namespace rt
