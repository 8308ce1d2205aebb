/*
 * Walks the display tree from the stage and folds what it reads into one running hash. addObject
 * records an object's state and hands visible ones to addContent, which calls addObject again for
 * children and button states. Masks take a separate way through addMask. Words are mixed in order,
 * so both sides of a comparison must come from the same walk, and because object addresses are
 * mixed in, values compare only within one run of the program.
 */
#include "runtime/render/DisplaySignature.h"

#include <bit>
#include <string_view>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

// Mixes words into a 64-bit hash (the finaliser of splitmix64 after each word).
class Hash {
 public:
  void add(std::uint64_t v) {
    h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 31;
  }
  // Doubles go in by bit pattern, so the smallest change counts; 0.0 and -0.0 also differ, which
  // costs at most a needless redraw.
  void add(double d) { add(std::bit_cast<std::uint64_t>(d)); }
  void add(bool b) { add(std::uint64_t{b}); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  // The length goes first, so neighbouring strings cannot run together and a short tail is
  // unambiguous. "abc" adds 3, then 0x616263; an eight-byte string adds 8, its full word, then a
  // zero word.
  void add(std::string_view s) {
    add(std::uint64_t{s.size()});
    std::uint64_t word = 0;
    int n = 0;
    for (unsigned char c : s) {
      word = (word << 8) | c;
      if (++n == 8) {
        add(word);
        word = 0;
        n = 0;
      }
    }
    add(word);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

void addPrimitive(Hash& h, const Primitive& p) {
  h.add(std::uint64_t(p.kind));
  for (double v : {p.box.x, p.box.y, p.box.width, p.box.height, p.cornerRadius, p.fillAlpha, p.strokeWidth,
                   p.strokeAlpha, p.fontSize})
    h.add(v);
  h.add(std::uint64_t{p.points.size()});
  for (const auto& pt : p.points) {
    h.add(pt.x);
    h.add(pt.y);
  }
  // Presence is hashed apart from the value, so a missing fill differs from a fill of colour 0.
  h.add(p.fill.has_value());
  h.add(std::uint64_t{p.fill.value_or(0)});
  h.add(p.stroke.has_value());
  h.add(std::uint64_t{p.stroke.value_or(0)});
  h.add(p.text);
  h.add(std::uint64_t{p.textColor});
  h.add(p.bold);
}

void addText(Hash& h, const TextField& t) {
  const TextFormat& f = t.defaultTextFormat;
  h.add(f.font);
  h.add(f.size);
  h.add(std::uint64_t{f.color});
  h.add(f.bold);
  h.add(std::uint64_t(f.align));
  h.add(t.wordWrap);
  h.add(t.multiline);
  h.add(t.boxWidth);
  h.add(t.boxHeight);
  h.add(t.isHtml());
  h.add(std::uint64_t{t.runs().size()});
  for (const auto& run : t.runs()) {
    h.add(run.text);
    // 0x1000000 lies just above 0xFFFFFF, so a run without its own colour matches no 24-bit
    // colour.
    h.add(std::uint64_t{run.color.value_or(0x1000000)});
  }
}

void addBitmap(Hash& h, const Bitmap& b) {
  h.add(b.smoothing);
  h.add(static_cast<const void*>(b.bitmapData.get()));
  if (!b.bitmapData) return;
  const BitmapData& d = *b.bitmapData;
  h.add(std::uint64_t(d.width()));
  h.add(std::uint64_t(d.height()));
  // Pixels can change in place (drawn into), so they are part of the look.
  std::uint64_t mix = 0;
  // Each step depends on the one before, so swapping two unequal pixels also counts. The whole
  // buffer is read on every call, which makes large bitmaps the costly part of the walk.
  for (std::uint32_t px : d.pixels()) mix = (mix ^ px) * 0x100000001B3ull;
  h.add(mix);
}

void addMatrix(Hash& h, const Matrix& m) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h.add(v);
}

void addObject(Hash& h, const DisplayObject& obj, int depth);

// What the renderer reads of an object it draws.
void addContent(Hash& h, const DisplayObject& obj, int depth) {
  h.add(std::uint64_t{obj.graphics().items().size()});
  for (const auto& p : obj.graphics().items()) addPrimitive(h, p);
  if (auto* field = dynamic_cast<const TextField*>(&obj)) {
    addText(h, *field);
  } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&obj)) {
    addBitmap(h, *bitmap);
  } else if (auto* button = dynamic_cast<const SimpleButton*>(&obj)) {
    if (auto state = button->currentState()) addObject(h, *state, depth + 1);
  }
  // Tested apart from the chain above, so an object of one of those types that is also a container
  // still has its children hashed.
  if (auto* c = obj.asContainer()) {
    h.add(std::uint64_t(c->numChildren()));
    for (const auto& child : c->children()) addObject(h, *child, depth + 1);
  }
}

// A mask is drawn as a clip: its place on the stage and its own shapes count.
void addMask(Hash& h, const DisplayObject& mask, int depth) {
  h.add(static_cast<const void*>(&mask));
  // The concatenated matrix is used because a mask can sit elsewhere in the tree, where moving one
  // of its parents moves the clip. addContent is called directly since addObject would stop at an
  // object used as a mask.
  addMatrix(h, mask.concatenatedMatrix());
  addContent(h, mask, depth + 1);
}

void addObject(Hash& h, const DisplayObject& obj, int depth) {
  h.add(static_cast<const void*>(&obj));
  h.add(obj.visible);
  h.add(obj.isUsedAsMask());
  // The flags are hashed before this return, so hiding an object changes the result even though
  // its content is skipped. Written as !(alpha > 0), the test also drops a NaN alpha.
  if (!obj.visible || obj.isUsedAsMask() || !(obj.alpha > 0)) return;
  if (depth > 256) return;  // deeper than anything drawn sensibly; guards a button showing itself
  for (double v : {obj.x, obj.y, obj.scaleX, obj.scaleY, obj.rotation, obj.alpha}) h.add(v);
  if (const auto& mask = obj.mask()) addMask(h, *mask, depth);
  addContent(h, obj, depth);
}

}  // namespace

std::uint64_t displaySignature(const Stage& stage) {
  Hash h;
  h.add(std::uint64_t(stage.stageWidth));
  h.add(std::uint64_t(stage.stageHeight));
  addObject(h, stage, 0);
  return h.value();
}

}  // namespace rt
