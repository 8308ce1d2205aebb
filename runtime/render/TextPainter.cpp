/*
 * Turns text fields and label primitives into Pango layouts and paints them on a Cairo context.
 * paintField and paintLabel fetch a layout from their cache, which builds one when it is missing
 * or when the stored copies of its inputs no longer match, then place it, set the colour and show
 * it. Colour spans live in the layout, while the base colour, alpha and position are applied at
 * paint time, so a fade or a move needs no rebuild. Both caches share the frame counter that
 * beginFrame advances and that decides which entries are old enough to drop.
 */
#include "runtime/render/TextPainter.h"

#include <algorithm>

namespace rt {
namespace {
// Space between a text box's edge and its text, as text boxes traditionally keep.
constexpr double kGutter = 2;
// Serves both as the interval between sweeps and as the age limit: an entry last used in frame 239
// goes at frame 480 (239 + 240 < 480), one last used in frame 240 stays until 720.
constexpr std::uint64_t kKeepFrames = 240;

void setSource(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                        (rgb & 0xFF) / 255.0, alpha);
}

bool sameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TextRun& x, const TextRun& y) {
    return x.color == y.color && x.text == y.text;
  });
}

bool sameFormat(const TextFormat& a, const TextFormat& b) {
  return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold &&
         a.align == b.align;
}

PangoAlignment pangoAlign(TextFormat::Align a) {
  switch (a) {
    case TextFormat::Align::Center: return PANGO_ALIGN_CENTER;
    case TextFormat::Align::Right: return PANGO_ALIGN_RIGHT;
    case TextFormat::Align::Left: break;
  }
  return PANGO_ALIGN_LEFT;
}

double alignFactor(TextFormat::Align a) {
  switch (a) {
    case TextFormat::Align::Center: return 0.5;
    case TextFormat::Align::Right: return 1;
    case TextFormat::Align::Left: break;
  }
  return 0;
}

// Concatenates the runs and colours those whose colour differs from the field's own.
// Returns whether any run got a colour of its own.
bool applyRuns(PangoLayout* layout, const std::vector<TextRun>& runs, std::uint32_t fieldColour) {
  std::string text;
  AttrListPtr attrs(pango_attr_list_new());
  bool spans = false;
  for (const auto& run : runs) {
    // Pango counts attribute positions in bytes, as text.size() does; the end index is exclusive.
    auto start = static_cast<guint>(text.size());
    text += run.text;
    if (!run.color || *run.color == fieldColour || run.text.empty()) continue;
    std::uint32_t c = *run.color;
    // Pango's colour channels have 16 bits; multiplying by 257 maps 0xFF to exactly 65535.
    PangoAttribute* a = pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xFF) * 257),
                                                  static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                                  static_cast<guint16>((c & 0xFF) * 257));
    a->start_index = start;
    a->end_index = static_cast<guint>(text.size());
    // The list takes ownership of the attribute, so it is not freed here.
    pango_attr_list_insert(attrs.get(), a);
    spans = true;
  }
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  pango_layout_set_attributes(layout, attrs.get());
  return spans;
}

// Clamped at zero because a negative width tells Pango not to wrap: a wrapping field 3 wide gives
// 3 - 4 = -1, which becomes 0.
int pangoUnits(double px) { return static_cast<int>(std::max(0.0, px) * PANGO_SCALE); }
}  // namespace

std::string fontFamilies(const std::string& family) {
  std::string f = family.empty() ? "sans" : family;
  return f + ",WenQuanYi Micro Hei,sans";
}

TextPainter::TextPainter()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  // Unhinted metrics: a layout measures the same at every scale, so one layout serves 1x to 3x.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
}

LayoutPtr TextPainter::newLayout(const std::string& family, double size, bool bold) {
  LayoutPtr layout(pango_layout_new(context_.get()));
  FontDescriptionPtr font(pango_font_description_new());
  pango_font_description_set_family(font.get(), fontFamilies(family).c_str());
  pango_font_description_set_absolute_size(font.get(), std::max(1.0, size) * PANGO_SCALE);
  pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), font.get());
  return layout;
}

// The address is only a lookup key: the stored copies are compared on every call, so another field
// at a reused address gets a fresh layout unless its content and format are the same. The returned
// reference stays valid while other entries are added, but not past a sweep that erases it.
TextPainter::FieldEntry& TextPainter::fieldLayout(const TextField& field) {
  FieldEntry& e = fields_[&field];
  e.used = frame_;
  if (e.layout && sameRuns(e.runs, field.runs()) && sameFormat(e.format, field.defaultTextFormat) &&
      e.wordWrap == field.wordWrap && e.multiline == field.multiline && e.boxWidth == field.boxWidth)
    return e;
  const TextFormat& f = field.defaultTextFormat;
  e.runs = field.runs();
  e.format = f;
  e.wordWrap = field.wordWrap;
  e.multiline = field.multiline;
  e.boxWidth = field.boxWidth;
  // Starting from a new layout leaves no width or wrapping behind from a field that used to wrap.
  e.layout = newLayout(f.font, f.size, f.bold);
  PangoLayout* l = e.layout.get();
  pango_layout_set_alignment(l, pangoAlign(f.align));
  pango_layout_set_single_paragraph_mode(l, !field.multiline);
  if (field.wordWrap) {
    pango_layout_set_width(l, pangoUnits(field.boxWidth - 2 * kGutter));
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
  }
  e.colourSpans = applyRuns(l, field.runs(), f.color);
  return e;
}

// Box height, position and text colour are left out of the comparison because paintLabel applies
// them itself.
TextPainter::LabelEntry& TextPainter::labelLayout(const Primitive& p) {
  LabelEntry& e = labels_[&p];
  e.used = frame_;
  if (e.layout && e.text == p.text && e.fontSize == p.fontSize && e.bold == p.bold &&
      e.width == p.box.width)
    return e;
  e.text = p.text;
  e.fontSize = p.fontSize;
  e.bold = p.bold;
  e.width = p.box.width;
  e.layout = newLayout("sans", p.fontSize, p.bold);
  PangoLayout* l = e.layout.get();
  pango_layout_set_alignment(l, PANGO_ALIGN_CENTER);
  pango_layout_set_width(l, pangoUnits(p.box.width));
  pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(l, p.text.data(), static_cast<int>(p.text.size()));
  return e;
}

void TextPainter::paintField(cairo_t* cr, const TextField& field, double alpha) {
  if (field.runs().empty() || field.boxWidth <= 0 || field.boxHeight <= 0) return;
  FieldEntry& e = fieldLayout(field);
  PangoLayout* l = e.layout.get();
  double dx = kGutter;
  // Without wrapping the layout has no width, so Pango aligns lines only against each other and
  // the whole block is shifted here: box 100, text 40, centred gives 2 + (100 - 4 - 40) * 0.5 =
  // 30.
  if (!field.wordWrap) {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(l, nullptr, &logical);
    dx += (field.boxWidth - 2 * kGutter - logical.width) * alignFactor(field.defaultTextFormat.align);
  }
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, field.boxWidth, field.boxHeight);
  cairo_clip(cr);
  // A coloured span takes its colour at full opacity, so a faded field with spans is drawn
  // whole and faded as one.
  bool group = alpha < 1 && e.colourSpans;
  if (group) cairo_push_group(cr);
  setSource(cr, field.defaultTextFormat.color, group ? 1 : alpha);
  cairo_move_to(cr, dx, kGutter);
  pango_cairo_show_layout(cr, l);
  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
  // The path is not part of the state that cairo_restore brings back; clearing it keeps the
  // current point out of the next drawing.
  cairo_new_path(cr);
}

void TextPainter::paintLabel(cairo_t* cr, const Primitive& p, double alpha) {
  if (p.text.empty() || p.box.width <= 0) return;
  LabelEntry& e = labelLayout(p);
  PangoRectangle logical;
  pango_layout_get_extents(e.layout.get(), nullptr, &logical);
  double h = static_cast<double>(logical.height) / PANGO_SCALE;
  setSource(cr, p.textColor, alpha);
  // Text 20 high in a box of 30 starts 5 below the top; in a box of 10 it starts 5 above and
  // overhangs evenly, as no clip is set here.
  cairo_move_to(cr, p.box.x, p.box.y + (p.box.height - h) / 2);
  pango_cairo_show_layout(cr, e.layout.get());
  cairo_new_path(cr);
}

void TextPainter::beginFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  auto stale = [this](const auto& kv) { return kv.second.used + kKeepFrames < frame_; };
  std::erase_if(fields_, stale);
  std::erase_if(labels_, stale);
}

}  // namespace rt
