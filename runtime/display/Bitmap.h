/*
 * Gives a shared image a place on the display list, sized by its pixel dimensions.
 */
#pragma once
// Shows a BitmapData image on the display list.
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : bitmapData(std::move(data)) {}
  std::shared_ptr<BitmapData> bitmapData;
  bool smoothing = true;

  Rect localBounds() const override {
    return bitmapData ? Rect{0, 0, double(bitmapData->width()), double(bitmapData->height())} : Rect{};
  }
  // The whole rectangle hits, transparent pixels included; without an image the bounds are empty
  // and nothing hits.
  bool hitOwnContent(Point local) const override { return localBounds().contains(local.x, local.y); }
};

}  // namespace rt
