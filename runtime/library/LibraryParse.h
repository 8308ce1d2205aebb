#pragma once
// Reading and checking the fields of library files. Every failure names the file, the symbol
// and the field.
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Graphics.h"
#include "runtime/display/Timeline.h"

namespace rt {
class DisplayObject;
class TextField;
}

namespace rt::parse {

struct Context {
  std::string source;
  std::string symbol;
  [[noreturn]] void fail(const std::string& field, const std::string& message) const;
};

struct ChildSpec {
  std::string name;
  int first = 1;
  int last = 1;
  std::map<int, KeyframeProps> keys;
};

std::string optString(const nlohmann::json& obj, const char* key, const Context& ctx, const std::string& def);
int optInt(const nlohmann::json& obj, const char* key, const Context& ctx, int def);
std::map<std::string, int> labels(const nlohmann::json& symbol, const Context& ctx, int frames);
std::set<int> stops(const nlohmann::json& symbol, const Context& ctx, int frames);
Graphics look(const nlohmann::json& list, const Context& ctx, const std::string& field);
// Checks a text format and returns it.
nlohmann::json textFormat(const nlohmann::json& fmt, const Context& ctx, const std::string& field);
ChildSpec child(const nlohmann::json& c, const Context& ctx, const std::string& field, int frames);
std::uint32_t color(const nlohmann::json& v, const Context& ctx, const std::string& field);

void applyTextFormat(TextField& tf, const nlohmann::json& fmt);
// Name, transform, pointer flags and instance parameters of a placed child.
void applyPlacement(DisplayObject& obj, const nlohmann::json& child);

}  // namespace rt::parse
