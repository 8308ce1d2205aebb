#pragma once
// One view of a room: its clip and the view ids behind its four arrows (none: no arrow).
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

struct HousePicVO {
  std::string id;
  std::shared_ptr<rt::DisplayObjectContainer> pic;
  std::optional<std::string> leftId;
  std::optional<std::string> rightId;
  std::optional<std::string> upId;
  std::optional<std::string> downId;
};
