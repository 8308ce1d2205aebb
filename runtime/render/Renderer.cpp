#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/render/MaskClip.h"
#include "runtime/render/OpaqueCover.h"
#include "runtime/render/PrimitivePainter.h"
#include "runtime/render/VectorPaths.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {
// Device pixels kept around a group's box for antialiasing and text that overhangs its box.
constexpr double kGroupMargin = 4;
// Largest distance, in device pixels, between a curve and the lines Cairo draws it with: a
// quarter pixel cannot be seen and flattens curves at a fraction of the default's cost.
constexpr double kCurveTolerance = 0.25;
}  // namespace

// One pass over a tree. `rootToDevice` places masks: a mask's concatenated matrix is in its
// root's space, the same space the hit test compares mask and masked object in.
class Renderer::Walk {
 public:
  Walk(cairo_t* cr, TextPainter& text, const Matrix& rootToDevice)
      : cr_(cr), text_(text), rootToDevice_(rootToDevice) {}

  // Paints nothing before the cover's primitive: all of it would be painted over.
  void startAt(const OpaqueCover& cover) { cover_ = &cover; }

  void object(const DisplayObject& obj, const Matrix& parentToDevice, double inherited) {
    if (!obj.visible || obj.isUsedAsMask()) return;
    if (cover_ && std::find(cover_->path.begin(), cover_->path.end(), &obj) == cover_->path.end()) return;
    double alpha = inherited * std::min(obj.alpha, 1.0);
    if (!(alpha > 0)) return;
    Matrix toDevice = parentToDevice * obj.matrix();
    if (!isDrawable(toDevice)) return;
    const auto& mask = obj.mask();
    if (mask) {
      cairo_save(cr_);
      if (!clipToMask(cr_, *mask, rootToDevice_ * mask->concatenatedMatrix())) {
        cairo_restore(cr_);
        return;
      }
    }
    // A group only where parts overlap; a single part takes the alpha into its own colour.
    bool group = alpha < 1 && partCount(obj) > 1;
    if (group) beginGroup(obj, toDevice);
    content(obj, toDevice, group ? 1 : alpha);
    if (group) endGroup(alpha);
    if (mask) cairo_restore(cr_);
  }

  void content(const DisplayObject& obj, const Matrix& toDevice, double alpha) {
    cairo_matrix_t m = toCairo(toDevice);
    cairo_set_matrix(cr_, &m);
    std::size_t first = 0;
    if (cover_) {
      if (&obj != cover_->object) return children(obj, toDevice, alpha);  // its own look lies under the cover
      first = cover_->primitive;
      cover_ = nullptr;
    }
    const auto& items = obj.graphics().items();
    for (std::size_t i = first; i < items.size(); ++i) paintPrimitive(cr_, items[i], alpha, text_);
    if (auto* field = dynamic_cast<const TextField*>(&obj)) {
      text_.paintField(cr_, *field, alpha);
    } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&obj)) {
      if (bitmap->bitmapData) paintBitmap(cr_, *bitmap->bitmapData, bitmap->smoothing, alpha);
    } else if (auto* button = dynamic_cast<const SimpleButton*>(&obj)) {
      if (auto state = button->currentState()) object(*state, toDevice, alpha);
    }
    children(obj, toDevice, alpha);
  }

 private:
  void children(const DisplayObject& obj, const Matrix& toDevice, double alpha) {
    if (auto* c = obj.asContainer())
      for (const auto& child : c->children()) object(*child, toDevice, alpha);
  }

  // A group surface is as large as the clip: the clip is first cut down to the object's box.
  void beginGroup(const DisplayObject& obj, const Matrix& toDevice) {
    Rect box = toDevice.apply(obj.localBounds());
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, std::floor(box.x) - kGroupMargin, std::floor(box.y) - kGroupMargin,
                    std::ceil(box.width) + 2 * kGroupMargin + 1, std::ceil(box.height) + 2 * kGroupMargin + 1);
    cairo_clip(cr_);
    cairo_push_group(cr_);
  }

  void endGroup(double alpha) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
  }

  // Counts the separately drawn parts of an object, up to two.
  static int partCount(const DisplayObject& obj) {
    int n = 0;
    for (const auto& p : obj.graphics().items())
      if ((n += primitiveParts(p)) > 1) return n;
    if (dynamic_cast<const TextField*>(&obj) || dynamic_cast<const Bitmap*>(&obj) ||
        dynamic_cast<const SimpleButton*>(&obj))
      ++n;
    if (auto* c = obj.asContainer())
      for (const auto& child : c->children())
        if (child->visible && !child->isUsedAsMask() && ++n > 1) return n;
    return n;
  }

  cairo_t* cr_;
  TextPainter& text_;
  Matrix rootToDevice_;
  const OpaqueCover* cover_ = nullptr;
};

int scaledSize(int stageSize, double scale) {
  return std::max(1, static_cast<int>(std::lround(stageSize * scale)));
}

void Renderer::draw(cairo_t* cr, const DisplayObject& root, const Matrix& base, const OpaqueCover* cover) {
  Matrix rootSpace = root.concatenatedMatrix() * root.matrix().inverted();  // root's parent chain
  Walk walk(cr, text_, base * rootSpace.inverted());
  if (cover) walk.startAt(*cover);
  walk.object(root, base, 1);
}

void Renderer::drawContent(cairo_t* cr, const DisplayObject& source, const Matrix& m) {
  Walk(cr, text_, m * source.concatenatedMatrix().inverted()).content(source, m, 1);
}

void Renderer::renderStage(const Stage& stage, Canvas& canvas, double scale,
                           std::optional<std::uint32_t> background) {
  text_.beginFrame();
  const Matrix base{scale, 0, 0, scale, 0, 0};
  const auto cover = findOpaqueCover(stage, base, canvas.width(), canvas.height());
  CairoPtr cr(cairo_create(canvas.surface()));
  if (!cover) {
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    if (background) {
      std::uint32_t c = *background;
      cairo_set_source_rgb(cr.get(), ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                           (c & 0xFF) / 255.0);
    } else {
      cairo_set_source_rgba(cr.get(), 0, 0, 0, 0);
    }
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
  }
  cairo_set_tolerance(cr.get(), kCurveTolerance);
  draw(cr.get(), stage, base, cover ? &*cover : nullptr);
  cairo_surface_flush(canvas.surface());
}

Canvas Renderer::renderStage(const Stage& stage, double scale, std::optional<std::uint32_t> background) {
  Canvas canvas(scaledSize(stage.stageWidth, scale), scaledSize(stage.stageHeight, scale));
  renderStage(stage, canvas, scale, background);
  return canvas;
}

}  // namespace rt
