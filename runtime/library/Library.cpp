/*
 * Keeps symbols read from JSON and classes known by name, and turns them into display objects on
 * request. Loading only parses and stores; a child's reference to another symbol is looked up
 * later, by check() or when the child is built, so files may load in any order and refer to each
 * other. Creation runs from create() to build(), which makes the object through its class factory
 * and fills it from the symbol, and buildChild(), which calls build() again for nested symbols.
 * Whoever calls build() must then call finishCreation() on the result, once placement is done. All
 * this state sits in one process-wide instance, dropped by reset().
 */
#include "runtime/library/Library.h"

#include <fstream>
#include <set>
#include <sstream>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Create.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/library/LibraryParse.h"
#include "runtime/text/TextField.h"

namespace rt {

using nlohmann::json;

// One checked symbol, held by shared_ptr so that reloading a name swaps the whole object and never
// edits one in place. After loading, only timeline changes: it stays null until build() first
// makes a MovieClip from the symbol, and is then reused.
struct Library::Symbol {
  std::string name;
  std::string source;
  std::string className;
  std::string kind = "clip";
  int frames = 1;
  std::map<std::string, int> labels;
  std::set<int> stops;
  Graphics look;
  std::optional<TextSpec> text;
  std::shared_ptr<BitmapData> png;
  std::vector<TimelineChildData> children;
  std::map<std::string, ChildData> states;
  std::shared_ptr<const Timeline> timeline;
};

namespace {
// A function-local static is set up on first use, so code that runs during static initialisation
// can already reach the library. The pointer is null before the first instance() call and after
// reset().
std::unique_ptr<Library>& current() {
  static std::unique_ptr<Library> lib;
  return lib;
}

const std::set<std::string> kKinds = {"clip", "sprite", "button", "text", "shape", "bitmap"};

// Any kind not tested here, "clip" included, gives MovieClip. A new kind therefore needs an entry
// in kKinds, a case here and a registered class of the returned name.
std::string defaultClass(const std::string& kind) {
  if (kind == "sprite") return "Sprite";
  if (kind == "button") return "SimpleButton";
  if (kind == "text") return "TextField";
  if (kind == "shape") return "Shape";
  if (kind == "bitmap") return "Bitmap";
  return "MovieClip";
}

// Binary mode keeps the bytes unchanged, which PNG data needs; JSON text is read the same way. An
// empty file gives an empty string, not an error.
std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LibraryError(path + ": cannot open the file");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps the trailing slash, so a file name can be appended directly: "art/ui/lib.json" gives
// "art/ui/". A path with no slash gives an empty string, which leaves names relative to the
// working directory.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

Library& Library::instance() {
  if (!current()) current() = std::make_unique<Library>();
  auto& lib = *current();
  // MovieClip stands as the marker for the whole built-in set. It is absent in a new library, so
  // the set is registered on the first call and again on the first call after reset().
  if (!lib.hasClass("MovieClip")) {
    lib.registerClass<MovieClip>("MovieClip");
    lib.registerClass<Sprite>("Sprite");
    lib.registerClass<SimpleButton>("SimpleButton");
    lib.registerClass<TextField>("TextField");
    lib.registerClass<Shape>("Shape");
    lib.registerClass<Bitmap>("Bitmap");
  }
  return lib;
}

// Destroys the library with its classes, aliases and symbols. References taken from instance()
// earlier are dangling after this, as is the library pointer captured by the child makers in
// build().
void Library::reset() { current().reset(); }

void Library::registerClass(const std::string& className, Factory factory, std::vector<std::string> required) {
  classes_[className] = ClassInfo{std::move(factory), std::move(required)};
}

void Library::registerAlias(const std::string& alias, const std::string& className) { aliases_[alias] = className; }

// Follows one alias step only, and an alias wins over a class registered under the same name. An
// unknown name comes back unchanged, so findClass() is what tells whether the class exists.
std::string Library::resolveClassName(const std::string& name) const {
  auto a = aliases_.find(name);
  return a == aliases_.end() ? name : a->second;
}

const Library::ClassInfo* Library::findClass(const std::string& name) const {
  auto it = classes_.find(resolveClassName(name));
  return it == classes_.end() ? nullptr : &it->second;
}

bool Library::hasClass(const std::string& className) const { return findClass(className) != nullptr; }

void Library::loadFile(const std::string& path) { loadJson(readWholeFile(path), path, folderOf(path)); }

// Reads every symbol into a local map before touching symbols_. An error in any one symbol throws
// first, so a file with a bad symbol adds none of its symbols.
void Library::loadJson(const std::string& text, const std::string& source, const std::string& baseDir) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw LibraryError(source + ": not valid JSON: " + e.what());
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    throw LibraryError(source + ": field symbols: must be an object of symbols");
  std::map<std::string, std::shared_ptr<Symbol>> loaded;
  for (auto& [name, data] : doc["symbols"].items()) {
    parse::Context ctx{source, name};
    if (!data.is_object()) ctx.fail("", "must be an object");
    auto s = std::make_shared<Symbol>();
    s->name = name;
    s->source = source;
    // The kind is used just to pick the default class. What build() applies depends on the type of
    // the object made, so an explicit "class" overrides the kind entirely.
    s->kind = parse::optString(data, "kind", ctx, "clip");
    if (!kKinds.count(s->kind)) ctx.fail("kind", "unknown kind '" + s->kind + "'");
    s->className = parse::optString(data, "class", ctx, defaultClass(s->kind));
    // The frame count has to be read and checked before labels, stops and children, because each
    // of those is tested against it.
    s->frames = parse::optInt(data, "frames", ctx, 1);
    if (s->frames < 1) ctx.fail("frames", "must be 1 or more");
    s->labels = parse::labels(data, ctx, s->frames);
    s->stops = parse::stops(data, ctx, s->frames);
    if (data.contains("look")) s->look = parse::look(data["look"], ctx, "look");
    if (data.contains("text")) s->text = parse::textFormat(data["text"], ctx, "text");
    if (data.contains("png")) {
      std::string png = parse::optString(data, "png", ctx, "");
      try {
        s->png = BitmapData::fromPng(readWholeFile(baseDir + png));
      } catch (const std::exception& e) {
        // Rethrows a read or decode error with the source, symbol and field in front, so the
        // message leads back to the library entry as well as to the image.
        ctx.fail("png", e.what());
      }
    }
    if (data.contains("states")) {
      if (!data["states"].is_object()) ctx.fail("states", "must be an object");
      for (auto& [state, child] : data["states"].items()) {
        if (state != "up" && state != "over" && state != "down" && state != "hit")
          ctx.fail("states." + state, "unknown button state");
        // A button state has no timeline of its own, so it is parsed as if in a one-frame symbol
        // and only the child data is kept.
        s->states[state] = parse::child(child, ctx, "states." + state, 1).data;
      }
    }
    if (data.contains("children")) {
      if (!data["children"].is_array()) ctx.fail("children", "must be an array");
      int i = 0;
      for (const auto& c : data["children"]) {
        std::string field = "children[" + std::to_string(i++) + "]";
        s->children.push_back(parse::child(c, ctx, field, s->frames));
      }
    }
    loaded[name] = s;
  }
  for (auto& [name, s] : loaded) symbols_[name] = s;
  if (doc.contains("root")) {
    if (!doc["root"].is_string()) throw LibraryError(source + ": field root: must be a symbol name");
    root_ = doc["root"].get<std::string>();
  }
}

bool Library::hasSymbol(const std::string& symbol) const { return symbols_.count(symbol) > 0; }

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> names;
  for (const auto& [n, s] : symbols_) names.push_back(n);
  return names;
}

std::string Library::classOf(const std::string& symbol) const {
  auto it = symbols_.find(symbol);
  if (it == symbols_.end()) throw LibraryError("no symbol named " + symbol);
  return it->second->className;
}

// build() leaves the object unfinished so that buildChild() can place a nested one first. A
// top-level object has no placement, so it is finished at once.
std::shared_ptr<DisplayObject> Library::create(const std::string& symbol) {
  auto it = symbols_.find(symbol);
  if (it == symbols_.end()) throw LibraryError("no symbol named " + symbol);
  auto obj = build(*it->second);
  finishCreation(obj);
  return obj;
}

std::shared_ptr<DisplayObject> Library::createByClass(const std::string& className) {
  std::string resolved = resolveClassName(className);
  // symbols_ is ordered by name, so when several symbols share a class the alphabetically first
  // one is built: "DoorA" before "DoorB", whichever was loaded first.
  for (const auto& [name, s] : symbols_)
    if (s->className == resolved) return create(name);
  const ClassInfo* info = findClass(resolved);
  if (!info) throw LibraryError("no class named " + className);
  auto obj = info->factory();
  finishCreation(obj);
  return obj;
}

void Library::checkSymbol(const Symbol& s) const {
  const ClassInfo* info = findClass(s.className);
  if (!info) throw LibraryError(s.source + ": symbol " + s.name + ": field class: no class named " + s.className);
  for (const auto& need : info->required) {
    bool found = false;
    // An unnamed child holds an empty optional, which equals no string, so it can't satisfy a
    // requirement. Only direct children count, not those nested inside them.
    for (const auto& c : s.children) found = found || c.data.name == need;
    if (!found) throw LibraryError("class " + s.className + ", symbol " + s.name + ": missing instance name " + need);
  }
}

void Library::check() const {
  for (const auto& [name, s] : symbols_) {
    checkSymbol(*s);
    for (const auto& c : s->children)
      if (c.data.symbol && !hasSymbol(*c.data.symbol))
        throw LibraryError(s->source + ": symbol " + name + ": child " + c.data.name.value_or("") +
                           ": no symbol named " + *c.data.symbol);
  }
}

std::shared_ptr<DisplayObject> Library::build(const Symbol& s) {
  // Throws for an unknown class, which is why the findClass() result on the next line can be
  // dereferenced without a null test.
  checkSymbol(s);
  auto obj = findClass(s.className)->factory();
  for (const auto& p : s.look.items()) obj->graphics().add(p);
  if (auto* tf = dynamic_cast<TextField*>(obj.get()); tf && s.text) parse::applyTextFormat(*tf, *s.text);
  if (auto* bm = dynamic_cast<Bitmap*>(obj.get()); bm && s.png) bm->bitmapData = s.png;
  if (auto* btn = dynamic_cast<SimpleButton*>(obj.get())) {
    for (const auto& [state, child] : s.states) {
      auto look = buildChild(child, s.name);
      if (state == "up") btn->upState = look;
      if (state == "over") btn->overState = look;
      if (state == "down") btn->downState = look;
      if (state == "hit") btn->hitTestState = look;
    }
  }
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) {
    if (!s.timeline) {
      auto t = std::make_shared<Timeline>();
      t->totalFrames = s.frames;
      t->labels = s.labels;
      t->stops = s.stops;
      // The symbol owns its timeline and the timeline owns the child makers, so a shared_ptr
      // captured there would form a cycle and never be freed.
      std::weak_ptr<Symbol> weak = symbols_.at(s.name);
      for (std::size_t i = 0; i < s.children.size(); ++i) {
        const auto& c = s.children[i];
        TimelineChild tc{c.data.name.value_or(""), c.first, c.last, nullptr, c.keys};
        // Captures the child's index instead of a reference, and looks the child up again in the
        // locked symbol. If the symbol has been replaced and released since, an empty Shape stands
        // in for the child.
        tc.create = [this, weak, i]() -> std::shared_ptr<DisplayObject> {
          auto sym = weak.lock();
          if (!sym) return std::make_shared<Shape>();
          return buildChild(sym->children[i].data, sym->name);
        };
        t->children.push_back(std::move(tc));
      }
      // Cached on the symbol, so later instances share this Timeline through a pointer to const
      // instead of building it again.
      const_cast<Symbol&>(s).timeline = t;
    }
    clip->setTimeline(s.timeline);
  } else if (auto* c = obj->asContainer()) {
    // Without a timeline, every child is made at once, in file order; frame spans and keys play no
    // part here.
    for (const auto& child : s.children) c->addChild(buildChild(child.data, s.name));
  }
  return obj;
}

// The source is chosen in order: a symbol, then inline text, else an empty Shape. A child with
// both "symbol" and "text" is thus built from the symbol and its text is not applied. owner serves
// only for the error message.
std::shared_ptr<DisplayObject> Library::buildChild(const ChildData& child, const std::string& owner) {
  std::shared_ptr<DisplayObject> obj;
  if (child.symbol) {
    auto it = symbols_.find(*child.symbol);
    if (it == symbols_.end()) throw LibraryError("symbol " + owner + ": child uses unknown symbol " + *child.symbol);
    obj = build(*it->second);
  } else if (child.text) {
    auto tf = std::make_shared<TextField>();
    parse::applyTextFormat(*tf, *child.text);
    obj = tf;
  } else {
    obj = std::make_shared<Shape>();
  }
  // Comes after build(), so the child's own primitives are added behind those of its symbol in the
  // list.
  for (const auto& p : child.look.items()) obj->graphics().add(p);
  parse::applyPlacement(*obj, child);
  // Has to follow applyPlacement(), so that the name, transform and instance parameters are
  // already set when creation is finished.
  finishCreation(obj);
  return obj;
}

}  // namespace rt
