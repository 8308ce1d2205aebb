/*
 * Parses the embedded library documents once and answers queries straight from the parsed JSON.
 * The lookups for class, frames, label and children go through symbol(), so an unknown symbol name
 * throws, while a field absent from a known symbol falls back to a default. child() moves from one
 * symbol to the next with children() and has(), so a missing step gives null instead. Returned
 * references and pointers lead into static data, so they stay valid for as long as the tests run.
 */
#include "tests/game/data/LibraryIndex.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace library_assets {
std::string_view resource(std::string_view path);
std::vector<std::string_view> resourceNames();
}  // namespace library_assets

namespace datacheck {

const LibraryIndex& LibraryIndex::embedded() {
  static const LibraryIndex index = [] {
    LibraryIndex i;
    for (auto name : library_assets::resourceNames()) {
      auto doc = nlohmann::json::parse(library_assets::resource(name));
      // A document without a "symbols" entry adds nothing, because indexing the non-const doc
      // yields null and null has no items.
      for (auto& [sym, data] : doc["symbols"].items()) i.symbols_[sym] = data;
    }
    return i;
  }();
  return index;
}

const nlohmann::json& LibraryIndex::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) throw std::out_of_range("no symbol " + name);
  return it->second;
}

std::string LibraryIndex::classOf(const std::string& s) const { return symbol(s).value("class", std::string()); }

int LibraryIndex::frames(const std::string& s) const { return symbol(s).value("frames", 1); }

std::optional<int> LibraryIndex::label(const std::string& s, const std::string& label) const {
  const auto& sym = symbol(s);
  // The contains() checks must come first, since indexing a const json object with a missing key
  // is undefined.
  if (!sym.contains("labels") || !sym["labels"].contains(label)) return std::nullopt;
  return sym["labels"][label].get<int>();
}

const nlohmann::json& LibraryIndex::children(const std::string& s) const {
  static const nlohmann::json none = nlohmann::json::array();
  const auto& sym = symbol(s);
  return sym.contains("children") ? sym["children"] : none;
}

const nlohmann::json* LibraryIndex::child(const std::string& s, const std::string& path) const {
  std::string owner = s;
  std::istringstream steps(path);
  std::string step;
  const nlohmann::json* found = nullptr;
  while (std::getline(steps, step, '.')) {
    // From the second step on, the child found last names the symbol to search. For
    // "mulu_mc.back_btn", mulu_mc is found among the children of s, then back_btn among those of
    // mulu_mc's symbol. Asking has() first turns an unknown symbol into null rather than an
    // exception.
    if (found) {
      if (!found->contains("symbol") || !has((*found)["symbol"].get<std::string>())) return nullptr;
      owner = (*found)["symbol"].get<std::string>();
    }
    found = nullptr;
    for (const auto& c : children(owner))
      if (c.value("name", std::string()) == step) found = &c;
    if (!found) return nullptr;
  }
  return found;
}

std::vector<std::string> LibraryIndex::names() const {
  std::vector<std::string> out;
  for (const auto& [n, s] : symbols_) out.push_back(n);
  return out;
}

std::vector<std::string> LibraryIndex::symbolsOfClass(const std::string& className) const {
  std::vector<std::string> out;
  for (const auto& [n, s] : symbols_)
    if (s.value("class", std::string()) == className) out.push_back(n);
  return out;
}

}  // namespace datacheck
