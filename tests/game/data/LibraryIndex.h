#pragma once
// The authored library as data, read straight from the files built into the program: symbols
// by name with their class, frames, labels and placed children. The data check reads it
// without building anything.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace datacheck {

class LibraryIndex {
 public:
  // Every embedded library file; a symbol defined twice keeps the later file's definition.
  static const LibraryIndex& embedded();

  bool has(const std::string& symbol) const { return symbols_.count(symbol) > 0; }
  const nlohmann::json& symbol(const std::string& name) const;
  std::string classOf(const std::string& symbol) const;
  int frames(const std::string& symbol) const;
  std::optional<int> label(const std::string& symbol, const std::string& label) const;
  // The placed child at a dotted path of instance names ("mulu_mc.back_btn"), following each
  // child's symbol; null when a step is missing.
  const nlohmann::json* child(const std::string& symbol, const std::string& path) const;
  // The children of a symbol (its timeline or display children), bottom to top.
  const nlohmann::json& children(const std::string& symbol) const;
  std::vector<std::string> names() const;
  std::vector<std::string> symbolsOfClass(const std::string& className) const;

 private:
  std::map<std::string, nlohmann::json> symbols_;
};

}  // namespace datacheck
