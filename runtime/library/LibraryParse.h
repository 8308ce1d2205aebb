#pragma once
// Reading and checking the fields of library files. Every failure names the file, the symbol
// and the field.
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Graphics.h"
#include "runtime/display/Timeline.h"
#include "runtime/library/SymbolData.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

namespace rt::parse {

struct Context {
  std::string source;
  std::string symbol;
  [[noreturn]] void fail(const std::string& field, const std::string& message) const;
};

std::string optString(const nlohmann::json& obj, const char* key, const Context& ctx, const std::string& def);
int optInt(const nlohmann::json& obj, const char* key, const Context& ctx, int def);
std::map<std::string, int> labels(const nlohmann::json& symbol, const Context& ctx, int frames);
std::set<int> stops(const nlohmann::json& symbol, const Context& ctx, int frames);
Graphics look(const nlohmann::json& list, const Context& ctx, const std::string& field);
TextSpec textFormat(const nlohmann::json& fmt, const Context& ctx, const std::string& field);
// A child spanning the frames from 1 to `frames` unless it says otherwise.
TimelineChildData child(const nlohmann::json& c, const Context& ctx, const std::string& field, int frames);
std::uint32_t color(const nlohmann::json& v, const Context& ctx, const std::string& field);

void applyTextFormat(TextField& tf, const TextSpec& text);
// Name, transform, pointer flags and instance parameters of a placed child.
void applyPlacement(DisplayObject& obj, const ChildData& child);

}  // namespace rt::parse
