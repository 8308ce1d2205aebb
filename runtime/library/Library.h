#pragma once
// The symbol library: symbol name -> symbol data (loaded from JSON), C++ class name -> factory.
//
// create("House1") builds the object of the symbol's class, then its children from the data,
// binds instance parameters, then calls the class's construct() hook, then runs frame 1's
// script. A class declares the instance names it needs; a symbol of that class that lacks one
// fails loudly, naming the class, the symbol and the name.
//
// File format (one JSON object per file):
//   { "symbols": { "<name>": <symbol>, ... }, "root": "<name>" }
// symbol:
//   "class":    C++ class name (default by kind: MovieClip, Sprite, SimpleButton, TextField,
//               Shape, Bitmap)
//   "kind":     "clip" (default) | "sprite" | "button" | "text" | "shape" | "bitmap"
//   "frames":   frame count (clips), "labels": {"name": frame}, "stops": [frame, ...]
//   "look":     [primitive, ...]     own vector look
//   "text":     {text format}        for kind "text"
//   "png":      "file.png"           for kind "bitmap" (relative to the file's folder)
//   "states":   {"up"|"over"|"down"|"hit": child}   for kind "button"
//   "children": [child, ...]         bottom to top
// child:
//   "name", "symbol" (or an inline "look" / "text"), "x", "y", "scaleX", "scaleY",
//   "rotation", "alpha", "visible", "mouseEnabled", "mouseChildren",
//   "frames": [first, last] (inclusive; default all), "keys": {"<frame>": {"x":..,..}},
//   "params": {instance parameters: name -> text, number or true/false}
// primitive:
//   {"rect": [x,y,w,h], "radius": r} | {"ellipse": [x,y,w,h]} | {"circle": [cx,cy,r]} |
//   {"polygon": [[x,y],...]} | {"line": [[x,y],...]} | {"label": "text", "box": [x,y,w,h]}
//   with "fill": "#RRGGBB", "alpha", "stroke": "#RRGGBB", "strokeWidth", "strokeAlpha",
//   "color" (label text), "size" (label font size), "bold"
// text format: "text", "html" (bool), "font", "size", "color", "bold", "align"
//   ("left"|"center"|"right"), "width", "height", "wordWrap", "multiline"
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/ClipKey.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

struct ChildData;

class LibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Library {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  static Library& instance();
  static void reset();

  // Registers a C++ class under its name; required lists the instance names its symbols need.
  void registerClass(const std::string& className, Factory factory, std::vector<std::string> required = {});
  template <class T>
  void registerClass(const std::string& className, std::vector<std::string> required = {}) {
    registerClass(
        className, [] { return std::static_pointer_cast<DisplayObject>(ClipKey::construct<T>()); },
        std::move(required));
  }
  // A second name for a class, such as a package-qualified name.
  void registerAlias(const std::string& alias, const std::string& className);
  bool hasClass(const std::string& className) const;

  // Loads one library file's text; source names the file in error messages. A symbol loaded
  // again replaces the earlier one. baseDir resolves "png" paths.
  void loadJson(const std::string& text, const std::string& source, const std::string& baseDir = "");
  void loadFile(const std::string& path);

  bool hasSymbol(const std::string& symbol) const;
  std::vector<std::string> symbolNames() const;
  const std::string& rootSymbol() const { return root_; }
  // The class a symbol is bound to.
  std::string classOf(const std::string& symbol) const;

  // Builds an instance of a symbol.
  std::shared_ptr<DisplayObject> create(const std::string& symbol);
  template <class T>
  std::shared_ptr<T> create(const std::string& symbol) {
    auto obj = std::dynamic_pointer_cast<T>(create(symbol));
    if (!obj) throw LibraryError("symbol " + symbol + ": its class is not the type asked for");
    return obj;
  }
  // Builds an instance of a class (by name or alias): from the first symbol bound to it when
  // there is one, else a bare instance.
  std::shared_ptr<DisplayObject> createByClass(const std::string& className);

  // Checks every symbol: its class exists and its required instance names are present.
  void check() const;

 private:
  struct ClassInfo {
    Factory factory;
    std::vector<std::string> required;
  };
  struct Symbol;

  const ClassInfo* findClass(const std::string& name) const;
  std::string resolveClassName(const std::string& name) const;
  std::shared_ptr<DisplayObject> build(const Symbol& s);
  std::shared_ptr<DisplayObject> buildChild(const ChildData& child, const std::string& owner);
  void checkSymbol(const Symbol& s) const;

  std::map<std::string, ClassInfo> classes_;
  std::map<std::string, std::string> aliases_;
  std::map<std::string, std::shared_ptr<Symbol>> symbols_;
  std::string root_;
};

}  // namespace rt
