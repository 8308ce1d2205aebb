#pragma once
// The play's switch table: switch id -> Boolean, kept in the order the ids were first stored
// (the load order of a play), so a saved table writes its members in a fixed order. An id that
// was never stored reads false.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class SwitchTable {
 public:
  using Entry = std::pair<std::string, bool>;

  bool get(const std::string& id) const;
  bool operator[](const std::string& id) const { return get(id); }
  bool has(const std::string& id) const { return index_.count(id) != 0; }
  // Stores the value; a new id goes to the end of the order.
  void set(const std::string& id, bool value);
  void clear();
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const SwitchTable& o) const { return entries_ == o.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};
