/*
 * Searches the display tree for the last plain rectangle that hides the whole canvas. object()
 * visits an object's own primitives before its children, and each match overwrites the previous
 * one, so found_ ends up holding the latest in paint order. Only then does result() build the
 * parent path. Text, bitmaps and button states are not examined, which can miss a cover but not
 * invent one.
 */
#include "runtime/render/OpaqueCover.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/VectorPaths.h"

namespace rt {
namespace {

class Search {
 public:
  Search(double width, double height) : width_(width), height_(height) {}

  // Mirrors the renderer's walk: what it leaves out or draws translucent or clipped holds no cover.
  void object(const DisplayObject& obj, const Matrix& parentToDevice) {
    if (!obj.visible || obj.isUsedAsMask() || obj.mask() || !(obj.alpha >= 1)) return;
    Matrix toDevice = parentToDevice * obj.matrix();
    if (!isDrawable(toDevice)) return;
    const auto& items = obj.graphics().items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (covers(items[i], toDevice)) found_ = OpaqueCover{&obj, i, {}};
    }
    if (auto* c = obj.asContainer())
      for (const auto& child : c->children()) object(*child, toDevice);
  }

  std::optional<OpaqueCover> result() const {
    if (!found_) return std::nullopt;
    OpaqueCover cover = *found_;
    // The path runs from the covering object upwards and ends where parent() is null.
    for (const DisplayObject* o = cover.object; o; o = o->parent()) cover.path.push_back(o);
    return cover;
  }

 private:
  bool covers(const Primitive& p, const Matrix& m) const {
    if (p.kind != Primitive::Kind::Rect || p.cornerRadius != 0 || !p.fill || !(p.fillAlpha >= 1)) return false;
    // Any skew or rotation is refused, even a quarter turn that would still give an upright box.
    if (m.b != 0 || m.c != 0) return false;
    double x0 = m.a * p.box.x + m.tx, x1 = m.a * p.box.right() + m.tx;
    double y0 = m.d * p.box.y + m.ty, y1 = m.d * p.box.bottom() + m.ty;
    // Min and max allow for negative scales that swap the edges. A box from 0 to 550 at scale 2
    // spans 0 to 1100 and covers a canvas 1100 wide, but shifted by 1 it leaves a column bare and
    // fails.
    return std::min(x0, x1) <= 0 && std::min(y0, y1) <= 0 && std::max(x0, x1) >= width_ &&
           std::max(y0, y1) >= height_;
  }

  double width_, height_;
  std::optional<OpaqueCover> found_;
};

}  // namespace

std::optional<OpaqueCover> findOpaqueCover(const DisplayObject& root, const Matrix& base, double width,
                                           double height) {
  Search search(width, height);
  // The root's own matrix is applied on top of base, so base must not already include it.
  search.object(root, base);
  return search.result();
}

}  // namespace rt
