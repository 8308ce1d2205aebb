/*
 * Turns the JSON of library files into checked, typed data and copies that data onto display
 * objects. Reading descends from a symbol's fields through child(), look() and textFormat() to
 * small readers for numbers, flags, texts and colours, with the field path growing on the way so
 * that an error points at the exact spot. A field missing from the file becomes either a fixed
 * default or an empty optional. The two apply functions rely on that difference: an empty optional
 * leaves the object's present value alone. No state is kept between calls; the Context passed
 * along only labels errors.
 */
#include "runtime/library/LibraryParse.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace rt::parse {

using nlohmann::json;

// Always throws, so callers carry on after a failed test without a return. An empty field or
// source is left out of the text; with all parts it reads like "ui.json: symbol House: field
// frames: must be 1 or more".
void Context::fail(const std::string& field, const std::string& message) const {
  std::string where = source.empty() ? "" : source + ": ";
  where += "symbol " + symbol;
  if (!field.empty()) where += ": field " + field;
  throw LibraryError(where + ": " + message);
}

// Only a missing key gives the default. A key that is present with null or another type is an
// error. The contains() test must stay first, since operator[] on a const json requires the key to
// exist.
std::string optString(const json& obj, const char* key, const Context& ctx, const std::string& def) {
  if (!obj.contains(key)) return def;
  if (!obj[key].is_string()) ctx.fail(key, "must be a text");
  return obj[key].get<std::string>();
}

int optInt(const json& obj, const char* key, const Context& ctx, int def) {
  if (!obj.contains(key)) return def;
  // Tests how the number is written, not just its value: 3 passes, while 3.0 is stored as floating
  // point and is refused.
  if (!obj[key].is_number_integer()) ctx.fail(key, "must be a whole number");
  return obj[key].get<int>();
}

namespace {

double number(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_number()) ctx.fail(field, "must be a number");
  return v.get<double>();
}

// The size test comes before any indexing. A bad element is reported under the whole field,
// without its position in the array.
Rect box(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_array() || v.size() != 4) ctx.fail(field, "must be [x, y, width, height]");
  return {number(v[0], ctx, field), number(v[1], ctx, field), number(v[2], ctx, field), number(v[3], ctx, field)};
}

// Two points are the minimum for polygons as well as lines, because both are read here.
std::vector<Point> points(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_array() || v.size() < 2) ctx.fail(field, "must be a list of at least two [x, y] points");
  std::vector<Point> pts;
  for (const auto& p : v) {
    if (!p.is_array() || p.size() != 2) ctx.fail(field, "each point must be [x, y]");
    pts.push_back({number(p[0], ctx, field), number(p[1], ctx, field)});
  }
  return pts;
}

// For values with a fixed default. optNumberField() is the counterpart for values where absence
// has to stay visible to the apply functions.
double optNumber(const json& obj, const char* key, const Context& ctx, const std::string& field, double def) {
  return obj.contains(key) ? number(obj[key], ctx, field + "." + key) : def;
}

// The first shape key found decides the kind, in the order tested here, so an object with both
// "rect" and "circle" is a rectangle and its circle is not read. The fill and stroke fields after
// the chain are shared by all the shapes that reach them.
Primitive primitive(const json& p, const Context& ctx, const std::string& field) {
  if (!p.is_object()) ctx.fail(field, "must be an object");
  Primitive out;
  if (p.contains("rect")) {
    out.kind = Primitive::Kind::Rect;
    out.box = box(p["rect"], ctx, field + ".rect");
    out.cornerRadius = optNumber(p, "radius", ctx, field, 0);
  } else if (p.contains("ellipse")) {
    out.kind = Primitive::Kind::Ellipse;
    out.box = box(p["ellipse"], ctx, field + ".ellipse");
  } else if (p.contains("circle")) {
    const auto& c = p["circle"];
    if (!c.is_array() || c.size() != 3) ctx.fail(field + ".circle", "must be [cx, cy, r]");
    double r = number(c[2], ctx, field + ".circle");
    out.kind = Primitive::Kind::Ellipse;
    // A circle is stored as an ellipse by its bounding box: [50, 40, 10] becomes x 40, y 30, width
    // 20, height 20.
    out.box = {number(c[0], ctx, field) - r, number(c[1], ctx, field) - r, 2 * r, 2 * r};
  } else if (p.contains("polygon")) {
    out.kind = Primitive::Kind::Polygon;
    out.points = points(p["polygon"], ctx, field + ".polygon");
  } else if (p.contains("line")) {
    out.kind = Primitive::Kind::Line;
    out.points = points(p["line"], ctx, field + ".line");
    // Gives a line colour 0, black, before the shared "stroke" field is read below, which may
    // replace it. The other shapes get a stroke colour only if the file names one.
    out.stroke = 0;
  } else if (p.contains("label")) {
    if (!p["label"].is_string()) ctx.fail(field + ".label", "must be a text");
    out.kind = Primitive::Kind::Label;
    out.text = p["label"].get<std::string>();
    out.box = p.contains("box") ? box(p["box"], ctx, field + ".box") : Rect{0, 0, 40, 20};
    out.textColor = p.contains("color") ? color(p["color"], ctx, field + ".color") : 0;
    out.fontSize = optNumber(p, "size", ctx, field, 12);
    out.bold = p.value("bold", false);
    // Labels leave here, since they take their colour from "color" and do not use the fill and
    // stroke fields that follow.
    return out;
  } else {
    ctx.fail(field, "needs one of rect, ellipse, circle, polygon, line, label");
  }
  if (p.contains("fill")) out.fill = color(p["fill"], ctx, field + ".fill");
  out.fillAlpha = optNumber(p, "alpha", ctx, field, 1);
  if (p.contains("stroke")) out.stroke = color(p["stroke"], ctx, field + ".stroke");
  // Lines default to a width of 2 and outlines to 1, so this must run after the kind has been set.
  out.strokeWidth = optNumber(p, "strokeWidth", ctx, field, out.kind == Primitive::Kind::Line ? 2 : 1);
  out.strokeAlpha = optNumber(p, "strokeAlpha", ctx, field, 1);
  return out;
}

// Holds only the properties the keyframe names; the rest stay as KeyframeProps sets them. An
// unknown property is an error, so a misspelt name can't pass unnoticed.
KeyframeProps keyframe(const json& k, const Context& ctx, const std::string& field) {
  if (!k.is_object()) ctx.fail(field, "must be an object of transform values");
  KeyframeProps out;
  for (auto& [key, v] : k.items()) {
    std::string f = field + "." + key;
    // Handled before the number check below, which would refuse a boolean.
    if (key == "visible") {
      if (!v.is_boolean()) ctx.fail(f, "must be true or false");
      out.visible = v.get<bool>();
      continue;
    }
    double n = number(v, ctx, f);
    if (key == "x") out.x = n;
    else if (key == "y") out.y = n;
    else if (key == "scaleX") out.scaleX = n;
    else if (key == "scaleY") out.scaleY = n;
    else if (key == "rotation") out.rotation = n;
    else if (key == "alpha") out.alpha = n;
    else ctx.fail(f, "not a keyframe value");
  }
  return out;
}

}  // namespace

std::uint32_t color(const json& v, const Context& ctx, const std::string& field) {
  if (!v.is_string()) ctx.fail(field, "must be a colour \"#RRGGBB\"");
  std::string s = v.get<std::string>();
  // Exactly seven characters, '#' and six hex digits in either case. This guarantees that stoul()
  // below can parse the text and that the result fits in 24 bits: "#FF8000" gives 0xFF8000. Short
  // forms such as "#F80" fail.
  if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    ctx.fail(field, "must be a colour \"#RRGGBB\"");
  return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// Needs a frame count already checked to be 1 or more. Both ends are valid: with 10 frames, 1 and
// 10 pass while 0 and 11 fail. A symbol without "labels" gives an empty map.
std::map<std::string, int> labels(const json& symbol, const Context& ctx, int frames) {
  std::map<std::string, int> out;
  if (!symbol.contains("labels")) return out;
  if (!symbol["labels"].is_object()) ctx.fail("labels", "must be an object of label: frame");
  for (auto& [name, f] : symbol["labels"].items()) {
    if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > frames)
      ctx.fail("labels." + name, "must be a frame from 1 to " + std::to_string(frames));
    out[name] = f.get<int>();
  }
  return out;
}

std::set<int> stops(const json& symbol, const Context& ctx, int frames) {
  std::set<int> out;
  if (!symbol.contains("stops")) return out;
  if (!symbol["stops"].is_array()) ctx.fail("stops", "must be a list of frames");
  for (const auto& f : symbol["stops"]) {
    if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > frames)
      ctx.fail("stops", "each stop must be a frame from 1 to " + std::to_string(frames));
    // The set drops repeats and sorts, so [10, 5, 5] is kept as 5 and 10.
    out.insert(f.get<int>());
  }
  return out;
}

Graphics look(const json& list, const Context& ctx, const std::string& field) {
  if (!list.is_array()) ctx.fail(field, "must be a list of primitives");
  Graphics g;
  int i = 0;
  // File order is kept in the Graphics. The index goes into the field path, so a fault in the
  // third primitive is reported under "look[2]".
  for (const auto& p : list) g.add(primitive(p, ctx, field + "[" + std::to_string(i++) + "]"));
  return g;
}

namespace {

// An empty result means that the file said nothing, which differs from an explicit 0:
// applyPlacement() keeps the object's x for the first and sets it to 0 for the second.
std::optional<double> optNumberField(const json& obj, const char* key, const Context& ctx, const std::string& where) {
  if (!obj.contains(key)) return std::nullopt;
  return number(obj[key], ctx, where + "." + key);
}

std::optional<bool> optBoolField(const json& obj, const char* key, const Context& ctx, const std::string& where) {
  if (!obj.contains(key)) return std::nullopt;
  if (!obj[key].is_boolean()) ctx.fail(where + "." + key, "must be true or false");
  return obj[key].get<bool>();
}

std::optional<std::string> optTextField(const json& obj, const char* key, const Context& ctx,
                                        const std::string& where) {
  if (!obj.contains(key)) return std::nullopt;
  if (!obj[key].is_string()) ctx.fail(where + "." + key, "must be a text");
  return obj[key].get<std::string>();
}

// The JSON type decides the type stored. Whole numbers become double too, so 3 is held as 3.0, and
// null, arrays and nested objects are refused.
std::vector<std::pair<std::string, ParamValue>> params(const json& c, const Context& ctx, const std::string& where) {
  std::vector<std::pair<std::string, ParamValue>> out;
  if (!c.contains("params")) return out;
  if (!c["params"].is_object()) ctx.fail(where + ".params", "must be an object");
  for (auto& [k, v] : c["params"].items()) {
    if (v.is_string()) out.emplace_back(k, v.get<std::string>());
    else if (v.is_boolean()) out.emplace_back(k, v.get<bool>());
    else if (v.is_number()) out.emplace_back(k, v.get<double>());
    else ctx.fail(where + ".params." + k, "must be a text, a number or true or false");
  }
  return out;
}

// JSON object keys are text, so each is converted to a number. The integer map then orders them by
// frame, with 2 before 10, where text order would put "10" first.
std::map<int, KeyframeProps> keys(const json& c, const Context& ctx, const std::string& where, int frames) {
  std::map<int, KeyframeProps> out;
  if (!c.contains("keys")) return out;
  if (!c["keys"].is_object()) ctx.fail(where + ".keys", "must be an object of frame: values");
  for (auto& [frame, k] : c["keys"].items()) {
    int n = 0;
    try {
      n = std::stoi(frame);
    } catch (...) {
      ctx.fail(where + ".keys." + frame, "the key must be a frame number");
    }
    // The limit is the frame count of the symbol that holds the child, not the last frame of the
    // child's own span.
    if (n < 1 || n > frames) ctx.fail(where + ".keys." + frame, "frame out of range");
    out[n] = keyframe(k, ctx, where + ".keys." + frame);
  }
  return out;
}

}  // namespace

// Most fields stay empty when absent, so the text field's own settings survive. The exceptions are
// text, html and align, which fall back to an empty text, false and left.
TextSpec textFormat(const json& fmt, const Context& ctx, const std::string& field) {
  if (!fmt.is_object()) ctx.fail(field, "must be an object");
  TextSpec text;
  text.text = optTextField(fmt, "text", ctx, field).value_or("");
  text.html = optBoolField(fmt, "html", ctx, field).value_or(false);
  text.font = optTextField(fmt, "font", ctx, field);
  text.size = optNumberField(fmt, "size", ctx, field);
  if (fmt.contains("color")) text.color = color(fmt["color"], ctx, field + ".color");
  text.bold = optBoolField(fmt, "bold", ctx, field);
  if (fmt.contains("align")) {
    // A value that isn't a string is turned into an empty one, so the test below reports it with
    // the same message as an unknown word.
    std::string a = fmt["align"].is_string() ? fmt["align"].get<std::string>() : "";
    if (a != "left" && a != "center" && a != "right") ctx.fail(field + ".align", "must be left, center or right");
    text.align = a == "center"  ? TextFormat::Align::Center
                 : a == "right" ? TextFormat::Align::Right
                                : TextFormat::Align::Left;
  }
  text.width = optNumberField(fmt, "width", ctx, field);
  text.height = optNumberField(fmt, "height", ctx, field);
  text.wordWrap = optBoolField(fmt, "wordWrap", ctx, field);
  text.multiline = optBoolField(fmt, "multiline", ctx, field);
  return text;
}

// frames is the frame count of the enclosing symbol, or 1 for a button state. It bounds both the
// child's span and its keyframes.
TimelineChildData child(const json& c, const Context& ctx, const std::string& field, int frames) {
  if (!c.is_object()) ctx.fail(field, "must be an object");
  TimelineChildData placed;
  ChildData& d = placed.data;
  d.name = optTextField(c, "name", ctx, field);
  // The name is read first so that later errors can show it next to the position, as in
  // "children[2] (door).x".
  const std::string where = d.name ? field + " (" + *d.name + ")" : field;
  // Tested ahead of optTextField() only to give a message that asks for a symbol name; whether
  // that symbol exists is not checked here.
  if (c.contains("symbol") && !c["symbol"].is_string()) ctx.fail(where + ".symbol", "must be a symbol name");
  d.symbol = optTextField(c, "symbol", ctx, where);
  if (c.contains("look")) d.look = look(c["look"], ctx, where + ".look");
  if (c.contains("text")) d.text = textFormat(c["text"], ctx, where + ".text");
  d.x = optNumberField(c, "x", ctx, where);
  d.y = optNumberField(c, "y", ctx, where);
  d.scaleX = optNumberField(c, "scaleX", ctx, where);
  d.scaleY = optNumberField(c, "scaleY", ctx, where);
  d.rotation = optNumberField(c, "rotation", ctx, where);
  d.alpha = optNumberField(c, "alpha", ctx, where);
  d.visible = optBoolField(c, "visible", ctx, where);
  d.mouseEnabled = optBoolField(c, "mouseEnabled", ctx, where);
  d.mouseChildren = optBoolField(c, "mouseChildren", ctx, where);
  d.params = params(c, ctx, where);
  placed.first = 1;
  placed.last = frames;
  if (c.contains("frames")) {
    const auto& f = c["frames"];
    if (!f.is_array() || f.empty() || f.size() > 2 || !f[0].is_number_integer() ||
        (f.size() == 2 && !f[1].is_number_integer()))
      ctx.fail(where + ".frames", "must be [first] or [first, last]");
    placed.first = f[0].get<int>();
    // One number means from that frame to the end. In a 10-frame symbol, [3] spans 3 to 10 and [3,
    // 5] spans 3 to 5, while [5, 3] and [3, 11] fail the test below.
    placed.last = f.size() == 2 ? f[1].get<int>() : frames;
    if (placed.first < 1 || placed.last > frames || placed.first > placed.last)
      ctx.fail(where + ".frames", "must lie within 1 to " + std::to_string(frames));
  }
  placed.keys = keys(c, ctx, where, frames);
  return placed;
}

void applyTextFormat(TextField& tf, const TextSpec& text) {
  auto& f = tf.defaultTextFormat;
  f.font = text.font.value_or(f.font);
  f.size = text.size.value_or(f.size);
  f.color = text.color.value_or(f.color);
  f.bold = text.bold.value_or(f.bold);
  // Assigned without a fallback, unlike its neighbours, because the spec holds a definite
  // alignment. A spec that names none sets the field to left.
  f.align = text.align;
  tf.boxWidth = text.width.value_or(tf.boxWidth);
  tf.boxHeight = text.height.value_or(tf.boxHeight);
  tf.wordWrap = text.wordWrap.value_or(tf.wordWrap);
  tf.multiline = text.multiline.value_or(tf.multiline);
  // The text goes in last, once the format and the box are in place. It is set even if the file
  // gave none, as an empty string.
  if (text.html) tf.setHtmlText(text.text);
  else tf.setText(text.text);
}

// Writes only what the file gave, so a child with just "x" keeps the y, scale and alpha its class
// or symbol produced. Call it before finishCreation(), as buildChild() does.
void applyPlacement(DisplayObject& obj, const ChildData& c) {
  if (c.name) obj.name = *c.name;
  obj.x = c.x.value_or(obj.x);
  obj.y = c.y.value_or(obj.y);
  obj.scaleX = c.scaleX.value_or(obj.scaleX);
  obj.scaleY = c.scaleY.value_or(obj.scaleY);
  obj.rotation = c.rotation.value_or(obj.rotation);
  obj.alpha = c.alpha.value_or(obj.alpha);
  obj.visible = c.visible.value_or(obj.visible);
  // Pointer flags apply only where the object has them. On an object that is not interactive, or
  // not a container, the matching flag is skipped without an error.
  if (auto* i = obj.asInteractive()) i->mouseEnabled = c.mouseEnabled.value_or(i->mouseEnabled);
  if (auto* k = obj.asContainer()) k->mouseChildren = c.mouseChildren.value_or(k->mouseChildren);
  for (const auto& [k, v] : c.params) obj.params.set(k, v);
}

}  // namespace rt::parse
