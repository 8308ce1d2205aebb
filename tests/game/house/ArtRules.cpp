/*
 * Judges a scene by its pixels: the stage is drawn once as it stands, then once more per text with
 * that text left out, and the pixels that differ are the text's ink. Walks down the display tree
 * find the texts, hotspots, buttons and drawn pieces. hotspotTargets and buttonTargets turn them
 * into targets, which the caller hands to artFaults and tapAreaFaults along with the root. Targets
 * hold plain rectangles, so they must be collected again after the scene changes. renderWithout
 * alters the tree for one drawing and puts it back, so nothing else may touch the scene meanwhile.
 */
#include "tests/game/house/ArtRules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"
#include "src/house/ClickArea.h"

namespace arttest {
namespace {

// The messages in artFaults spell out 10, 4.5, 16 and 3 as text, so a new limit has to be written
// there too.
constexpr double kMinTextPx = 10;
constexpr double kMinObjectPx = 16;
constexpr double kTextContrast = 4.5;
constexpr double kObjectContrast = 3;
constexpr int kPad = 40;        // rendered beyond the stage's edges, to see text that leaves it
constexpr int kInkStep = 24;    // a channel change that counts as ink
constexpr int kEdgeBand = 4;    // pixels of an object's edge and of its surroundings
constexpr double kSurface = 4;  // a piece this many times a hotspot's size is the surface it lies on
constexpr double kOnTop = 2;    // a piece this many times a hotspot's size holds the thing it marks
constexpr double kNameGap = 8;  // pixels between an object and the name written beside it

double channel(std::uint32_t c) {
  const double s = c / 255.0;
  return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
double luminance(std::uint32_t rgb) {
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}
double ratio(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

// The stage drawn at 1x, with kPad pixels around it; pixels in stage coordinates.
struct Image {
  // Both sizes include the padding: a stage 480 wide gives w = 560, and x runs from -40 to 519.
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  bool inside(int x, int y) const { return x >= -kPad && y >= -kPad && x < w - kPad && y < h - kPad; }
  // No bounds check: a caller that may step outside asks inside() first. The mask drops the top
  // byte and leaves 0xRRGGBB.
  std::uint32_t at(int x, int y) const {
    return px[static_cast<std::size_t>(y + kPad) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x + kPad)] &
           0xFFFFFF;
  }
};

Image render(rt::Stage& stage) {
  static rt::Renderer renderer;
  rt::Canvas canvas(stage.stageWidth + 2 * kPad, stage.stageHeight + 2 * kPad);
  {
    rt::CairoPtr cr(cairo_create(canvas.surface()));
    // grey beyond the stage, so that text of any colour shows there; white on it, as the window
    cairo_set_source_rgb(cr.get(), 0.5, 0.5, 0.5);
    cairo_paint(cr.get());
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_rectangle(cr.get(), kPad, kPad, stage.stageWidth, stage.stageHeight);
    cairo_fill(cr.get());
    renderer.text().beginFrame();
    renderer.draw(cr.get(), stage, rt::Matrix{1, 0, 0, 1, kPad, kPad});
  }
  // Cairo may hold drawing back; the surface has to be flushed before its pixels are read
  // directly.
  cairo_surface_flush(canvas.surface());
  Image im{canvas.width(), canvas.height(), {}};
  im.px.resize(static_cast<std::size_t>(im.w) * static_cast<std::size_t>(im.h));
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) im.px[static_cast<std::size_t>(y * im.w + x)] = canvas.pixel(x, y);
  return im;
}

// The largest difference in one channel, not a sum: 0x202830 against 0x303840 gives 16, which is
// below kInkStep and so no ink.
int change(std::uint32_t a, std::uint32_t b) {
  int m = 0;
  for (int s = 0; s < 24; s += 8)
    m = std::max(m, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
  return m;
}

// A hidden ancestor hides the object too, so the walk goes up to the top of the tree.
bool shown(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

// The children drawn now: a container's children, a button's shown state.
template <class F>
void eachShownChild(rt::DisplayObject& o, F&& f) {
  if (auto* b = dynamic_cast<rt::SimpleButton*>(&o)) {
    if (auto s = b->currentState(); s && s->visible) f(*s);
    return;
  }
  if (auto* c = o.asContainer())
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto ch = c->getChildAt(i); ch->visible) f(*ch);
}

// Names are joined upwards from the object and stop short of root, with ? for a nameless step. For
// root itself that leaves nothing, so its own name stands in, or "look" if it has none.
std::string pathOf(const rt::DisplayObject& o, const rt::DisplayObject& root) {
  std::string out;
  for (const rt::DisplayObject* p = &o; p && p != &root; p = p->parent())
    out = (p->name.empty() ? std::string("?") : p->name) + (out.empty() ? "" : "." + out);
  return out.empty() ? (root.name.empty() ? std::string("look") : root.name) : out;
}

// The object-to-stage matrix of something shown in a button state (not on the list itself) or
// on the list.
rt::Matrix toStage(const rt::DisplayObject& o, const rt::Matrix& parent) { return parent * o.matrix(); }

// owner is a plain pointer and item a position in its look, so a Text holds good only while the
// tree and the order of the primitives stay as they were when it was collected.
struct Text {
  rt::DisplayObject* owner;
  int item;  // index of the label in the owner's look; -1 for a text field
  std::string text;
  std::string path;
  double px;  // em height on the stage
};

// m already includes o's own matrix; passing the parent's instead would lose o's scale from the
// text height.
void collectTexts(rt::DisplayObject& o, const rt::Matrix& m, rt::DisplayObject& root, std::vector<Text>& out) {
  // The length of the transformed vertical unit, so turning a text does not change its height
  // while scaling does: size 12 under a scale of 0.7 counts as 8.4 px.
  const double scaleY = std::hypot(m.c, m.d);
  if (auto* tf = dynamic_cast<rt::TextField*>(&o)) {
    if (!tf->text().empty()) out.push_back({&o, -1, tf->text(), pathOf(o, root), tf->defaultTextFormat.size * scaleY});
  }
  const auto& items = o.graphics().items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].kind == rt::Primitive::Kind::Label && !items[i].text.empty())
      out.push_back({&o, static_cast<int>(i), items[i].text, pathOf(o, root), items[i].fontSize * scaleY});
  eachShownChild(o, [&](rt::DisplayObject& c) { collectTexts(c, toStage(c, m), root, out); });
}

// Draws the stage with one text left out.
Image renderWithout(rt::Stage& stage, const Text& t) {
  // A field is left out by hiding it. It must have been visible before, since true is what gets
  // put back.
  if (t.item < 0) {
    t.owner->visible = false;
    Image im = render(stage);
    t.owner->visible = true;
    return im;
  }
  auto& g = t.owner->graphics();
  const std::vector<rt::Primitive> keep = g.items();
  g.clear();
  for (std::size_t i = 0; i < keep.size(); ++i) {
    rt::Primitive p = keep[i];
    // The label stays in the list with an empty text instead of being dropped, so the other
    // primitives keep their positions and paint order.
    if (static_cast<int>(i) == t.item) p.text.clear();
    g.add(std::move(p));
  }
  Image im = render(stage);
  // The look is restored before returning, since the indexes of texts still to be measured refer
  // to it.
  g.clear();
  for (const auto& p : keep) g.add(p);
  return im;
}

bool overlaps(const rt::Rect& a, const rt::Rect& b) {
  const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w >= 1 && h >= 1;
}
bool within(const rt::Rect& in, const rt::Rect& out) {
  return in.x >= out.x - 0.5 && in.y >= out.y - 0.5 && in.x + in.width <= out.x + out.width + 0.5 &&
         in.y + in.height <= out.y + out.height + 0.5;
}
std::string str(const rt::Rect& r) {
  std::ostringstream s;
  s << "[" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x" << std::lround(r.height)
    << "]";
  return s.str();
}
std::string num(double v) {
  std::ostringstream s;
  s.precision(2);
  s << std::fixed << v;
  return s.str();
}

// What one text draws: its ink on the stage and the contrast of its strongest pixels with what
// lies behind them.
struct Ink {
  bool seen = false;
  rt::Rect box;
  double contrast = 0;
};

// Both images must show the same stage state apart from the one text, or other changes would count
// as its ink.
Ink inkOf(const Image& with, const Image& without) {
  Ink ink;
  int maxChange = 0;
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  for (int y = -kPad; y < with.h - kPad; ++y)
    for (int x = -kPad; x < with.w - kPad; ++x) {
      const int c = change(with.at(x, y), without.at(x, y));
      if (c < kInkStep) continue;
      maxChange = std::max(maxChange, c);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (maxChange == 0) return ink;
  ink.seen = true;
  ink.box = {static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0 + 1),
             static_cast<double>(y1 - y0 + 1)};
  std::vector<double> ratios;
  // Only pixels changed by at least 70% of the strongest change are measured: with a maximum of
  // 200, those from 140 up. Smoothed letter edges blend with the background and would pull the
  // contrast down. The strongest pixel lies in the box, so the list is never empty.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (change(with.at(x, y), without.at(x, y)) * 10 >= maxChange * 7)
        ratios.push_back(ratio(luminance(with.at(x, y)), luminance(without.at(x, y))));
  std::sort(ratios.begin(), ratios.end());
  ink.contrast = ratios[ratios.size() / 2];
  return ink;
}

// How an object's edge stands out: the contrast, reached by at least a quarter of the pixels
// just inside its rectangle, with the middle luminance of the pixels just outside it.
double edgeContrast(const Image& im, const rt::Rect& r) {
  // Whole pixels touched by the rectangle, both ends included: x 100 with width 60 gives 100 to
  // 159. The outer ring then reaches from 96 to 163, and the core left out runs from 104 to 155.
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.width)) - 1, y1 = static_cast<int>(std::ceil(r.y + r.height)) - 1;
  std::vector<double> outside, inside;
  for (int y = y0 - kEdgeBand; y <= y1 + kEdgeBand; ++y)
    for (int x = x0 - kEdgeBand; x <= x1 + kEdgeBand; ++x) {
      if (!im.inside(x, y)) continue;
      const bool in = x >= x0 && x <= x1 && y >= y0 && y <= y1;
      const bool core = x >= x0 + kEdgeBand && x <= x1 - kEdgeBand && y >= y0 + kEdgeBand && y <= y1 - kEdgeBand;
      if (!in) outside.push_back(luminance(im.at(x, y)));
      else if (!core) inside.push_back(luminance(im.at(x, y)));
    }
  if (outside.empty() || inside.empty()) return 0;
  std::nth_element(outside.begin(), outside.begin() + static_cast<long>(outside.size() / 2), outside.end());
  const double around = outside[outside.size() / 2];
  std::vector<double> ratios;
  for (double l : inside) ratios.push_back(ratio(l, around));
  std::sort(ratios.begin(), ratios.end());
  // Three quarters up the ascending list, which leaves at least a quarter of the edge pixels at
  // this contrast or better: with 8 ratios it is index 6, leaving two.
  return ratios[ratios.size() * 3 / 4];
}

// The best edge contrast of an object's pieces of at least 8 px a side, or of its rectangle.
double objectContrast(const Image& im, const Target& t) {
  double best = 0;
  bool any = false;
  for (const auto& p : t.parts)
    if (p.width >= 8 && p.height >= 8) best = std::max(best, edgeContrast(im, p)), any = true;
  return any ? best : edgeContrast(im, t.object);
}

// Pieces a view draws, in stage space and paint order: each shown primitive but labels and bands
// across the stage.
struct Piece {
  rt::Rect r;
  bool opaqueRect;
};
void collectPieces(rt::DisplayObject& o, const rt::Matrix& m, const rt::Stage& stage, std::vector<Piece>& out) {
  // A hotspot's own shape is the tap area, not art, so it must not become a piece of the object it
  // marks.
  if (dynamic_cast<ClickArea*>(&o)) return;
  for (const auto& p : o.graphics().items()) {
    if (p.kind == rt::Primitive::Kind::Label) continue;
    if (!p.fill && !p.stroke) continue;
    if (p.fill && !p.stroke && p.fillAlpha <= 0) continue;
    rt::Rect r = p.box;
    if (!p.points.empty()) {
      double x0 = p.points[0].x, x1 = x0, y0 = p.points[0].y, y1 = y0;
      for (const auto& q : p.points)
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      r = {x0, y0, x1 - x0, y1 - y0};
    }
    // A stroke is centred on its outline, so half its width lies outside: a 4 px line adds 2 px on
    // each side.
    if (p.stroke) {
      const double s = p.strokeWidth / 2;
      r = {r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s};
    }
    const rt::Rect g = m.apply(r);
    if (g.width >= stage.stageWidth * 0.9 || g.height >= stage.stageHeight * 0.9) continue;
    // Rounded corners, transparency or a turned or skewed matrix would let things beneath show, so
    // a piece with one of these does not count as covering.
    const bool opaque = p.kind == rt::Primitive::Kind::Rect && p.fill && p.fillAlpha >= 1 && p.cornerRadius == 0 &&
                        m.b == 0 && m.c == 0;
    out.push_back({g, opaque});
  }
  eachShownChild(o, [&](rt::DisplayObject& c) { collectPieces(c, toStage(c, m), stage, out); });
}

void collectAreas(rt::DisplayObject& o, std::vector<ClickArea*>& out) {
  if (auto* a = dynamic_cast<ClickArea*>(&o)) out.push_back(a);
  eachShownChild(o, [&](rt::DisplayObject& c) { collectAreas(c, out); });
}

void collectButtons(rt::DisplayObject& o, rt::DisplayObject& root, std::vector<Target>& out) {
  // The walk stops at a button: what its state holds is part of it and makes no targets of its
  // own.
  if (dynamic_cast<rt::SimpleButton*>(&o)) {
    out.push_back(drawnTarget(pathOf(o, root), o));
    return;
  }
  eachShownChild(o, [&](rt::DisplayObject& c) { collectButtons(c, root, out); });
}

rt::Rect unite(const rt::Rect& a, const rt::Rect& b) {
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}
double area(const rt::Rect& r) { return std::max(0.0, r.width) * std::max(0.0, r.height); }
double overlapArea(const rt::Rect& a, const rt::Rect& b) {
  const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// The texts root shows, each with what it draws on the stage as rendered now.
struct SeenText {
  Text text;
  Ink ink;
};
// base must show the stage as it stands now. Each text costs one full drawing, so a root with 30
// texts is drawn 30 times here.
std::vector<SeenText> seenTexts(rt::Stage& stage, rt::DisplayObject& root, const Image& base) {
  std::vector<Text> texts;
  const rt::Matrix parentToStage = root.parent() ? root.parent()->concatenatedMatrix() : rt::Matrix{};
  collectTexts(root, toStage(root, parentToStage), root, texts);
  std::vector<SeenText> out;
  for (auto& t : texts) {
    const Ink ink = inkOf(base, renderWithout(stage, t));
    out.push_back({std::move(t), ink});
  }
  return out;
}

rt::Rect grown(const rt::Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

double contrast(std::uint32_t a, std::uint32_t b) { return ratio(luminance(a), luminance(b)); }

std::vector<Target> hotspotTargets(rt::DisplayObject& root) {
  if (!shown(root) || !root.stage()) return {};
  std::vector<Piece> painted;
  collectPieces(root, root.concatenatedMatrix(), *root.stage(), painted);
  std::vector<rt::Rect> pieces;
  for (std::size_t i = 0; i < painted.size(); ++i) {
    // painted is in paint order, so only later pieces can hide this one. Several pieces hiding it
    // together do not count; one has to contain it whole.
    const bool covered = std::any_of(painted.begin() + static_cast<long>(i) + 1, painted.end(),
                                     [&](const Piece& q) { return q.opaqueRect && within(painted[i].r, q.r); });
    if (!covered) pieces.push_back(painted[i].r);
  }
  std::vector<ClickArea*> areas;
  collectAreas(root, areas);
  std::vector<Target> out;
  for (auto* a : areas) {
    const rt::Rect spot = a->getBounds(nullptr);
    const double cx = spot.x + spot.width / 2, cy = spot.y + spot.height / 2;
    std::vector<rt::Rect> parts;
    const rt::Rect* smallest = nullptr;
    for (const auto& p : pieces) {
      // At least half of the piece, not of the hotspot, has to lie inside. The area test keeps out
      // empty pieces, for which 0 >= 0 would hold.
      if (area(p) > 0 && overlapArea(p, spot) >= area(p) / 2) parts.push_back(p);
      // The piece under the middle need not be among the parts: a 120 x 16 strip over the top of a
      // 60 x 40 chest covers 960 of its 2400 square pixels, under half, yet its middle is on the
      // chest. Of equal pieces the one painted first is kept.
      if (p.contains(cx, cy) && (!smallest || area(p) < area(*smallest))) smallest = &p;
    }
    if (smallest &&
        std::find_if(parts.begin(), parts.end(), [&](const rt::Rect& r) { return &r == smallest; }) == parts.end())
      parts.push_back(*smallest);
    if (parts.empty()) continue;
    rt::Rect object = parts.front();
    for (const auto& p : parts) object = unite(object, p);
    out.push_back({a->guId.empty() ? a->name : a->guId, object, parts, spot, smallest ? *smallest : rt::Rect{}});
  }
  return out;
}

std::vector<Target> buttonTargets(rt::DisplayObject& root) {
  std::vector<Target> out;
  if (shown(root)) collectButtons(root, root, out);
  return out;
}

Target drawnTarget(const std::string& name, const rt::DisplayObject& object) {
  // parts, spot and middle stay empty, which makes objectContrast measure the rectangle and
  // tapAreaFaults pass over the target.
  return {name, object.getBounds(nullptr), {}};
}

std::vector<std::string> artFaults(rt::Stage& stage, rt::DisplayObject& root, const std::vector<Target>& targets,
                                   const std::string& where) {
  std::vector<std::string> faults;
  if (!shown(root)) return {where + ": not shown"};
  const Image base = render(stage);
  const rt::Rect stageRect{0, 0, static_cast<double>(stage.stageWidth), static_cast<double>(stage.stageHeight)};

  // The pointers lead into seen, which stays alive and unchanged until the function returns. A
  // text is checked against those before it, so a pair gives one message, named after the later
  // text.
  std::vector<std::pair<const Text*, rt::Rect>> inks;
  const auto seen = seenTexts(stage, root, base);
  for (const auto& [t, ink] : seen) {
    const std::string who = where + ": text \"" + t.text + "\" (" + t.path + ")";
    // The size comes from the format and the matrices, so it is judged even for a text without
    // ink. The tiny allowance keeps rounding from failing a text of exactly 10 px.
    if (t.px < kMinTextPx - 1e-6) faults.push_back(who + " is " + num(t.px) + " px high, under 10");
    if (!ink.seen) continue;  // wholly covered: nothing to read
    if (!within(ink.box, stageRect)) faults.push_back(who + " leaves the stage at " + str(ink.box));
    if (ink.contrast < kTextContrast) faults.push_back(who + " has a contrast of " + num(ink.contrast) + ", under 4.5");
    for (const auto& [other, box] : inks)
      if (overlaps(ink.box, box))
        faults.push_back(who + " lies over text \"" + other->text + "\" (" + other->path + ")");
    for (const auto& target : targets)
      if (overlaps(ink.box, target.object) && !within(ink.box, target.object))
        faults.push_back(who + " lies partly over " + target.name + " " + str(target.object));
    inks.emplace_back(&t, ink.box);
  }

  for (const auto& target : targets) {
    if (!overlaps(target.object, stageRect)) continue;  // off the stage: nothing to find
    const std::string who = where + ": " + target.name + " " + str(target.object);
    // A small object gets this message alone, without a contrast check; 20 x 6 fails by its
    // height.
    if (target.object.width < kMinObjectPx || target.object.height < kMinObjectPx)
      faults.push_back(who + " is drawn smaller than 16 x 16");
    else if (const double c = objectContrast(base, target); c < kObjectContrast)
      faults.push_back(who + " stands out by a contrast of " + num(c) + ", under 3");
  }
  return faults;
}

std::vector<std::string> tapAreaFaults(rt::Stage& stage, rt::DisplayObject& root, const std::vector<Target>& targets,
                                       const std::string& where) {
  // Targets made by drawnTarget have no spot and drop out here; the pointers refer to the caller's
  // list.
  std::vector<const Target*> spots;
  for (const auto& t : targets)
    if (area(t.spot) > 0) spots.push_back(&t);
  std::vector<std::string> faults;
  for (const auto* t : spots) {
    // what the hotspot aims at: the piece under its middle; a hotspot under half that piece's size
    // marks a thing lying on it
    const rt::Rect& thing = t->middle;
    // A 60 x 40 piece is 2400 square pixels: under a 60 x 58 hotspot the limit is 6960 and it is
    // checked, under a 30 x 30 one the limit is 1800 and it is passed over.
    if (area(thing) <= 0 || area(thing) > kOnTop * area(t->spot)) continue;
    if (const double part = overlapArea(thing, t->spot) / area(thing); part < 0.5)
      faults.push_back(where + ": " + t->name + " " + str(t->spot) + " takes taps on " +
                       std::to_string(std::lround(part * 100)) + "% of what it marks " + str(thing) + ", under half");
  }
  const Image base = render(stage);
  for (const auto& [text, ink] : seenTexts(stage, root, base)) {
    if (!ink.seen) continue;
    // a name on or beside the objects of some hotspots lies inside one of them (a text on a surface
    // many times a hotspot's size, a page, is no name)
    std::string near;
    bool inside = false;
    // A text can be near several hotspots: the message names them all, but lying inside one of
    // their areas is enough. With a 60 x 40 hotspot, objects of up to 9600 square pixels are
    // considered.
    for (const auto* t : spots)
      if (area(t->object) <= kSurface * area(t->spot) && overlaps(ink.box, grown(t->object, kNameGap))) {
        near += (near.empty() ? "" : ", ") + t->name + " " + str(t->spot);
        inside = inside || within(ink.box, t->spot);
      }
    if (!near.empty() && !inside)
      faults.push_back(where + ": text \"" + text.text + "\" " + str(ink.box) + " lies beside " + near +
                       " but outside their tap areas");
  }
  return faults;
}

}  // namespace arttest
