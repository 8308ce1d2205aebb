#pragma once
// Name → value pairs in insertion order, with lookup by name. Holds the associative part of an
// `Array` and the dynamic members of an `Object`. Setting a name that is present replaces its
// value in place, so the order is that of first insertion.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/amf3/Value.h"

namespace rt::amf3 {

class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  void set(std::string name, Value value);
  // Appends members while next(entries) appends one to the entries and returns true, then
  // indexes them all at once: the map is the same as after set() of each in turn (a repeated
  // name keeps its first place and takes the last value). For readers of many members: room
  // for `room` of them is made at the first, and what stays unused past as many again as were
  // appended is given back at the end.
  template <class Next>
  void appendAll(std::size_t room, Next next) {
    const std::size_t first = entries_.size();
    try {
      bool more = next(entries_);
      if (more && entries_.capacity() < first + room) entries_.reserve(first + room);
      while (more) more = next(entries_);
    } catch (...) {
      indexFrom(first);
      throw;
    }
    if (entries_.capacity() > 2 * entries_.size() && entries_.size() > first) entries_.shrink_to_fit();
    indexFrom(first);
  }

  // The value of `name`, or nullptr when absent.
  const Value* find(std::string_view name) const;
  Value* find(std::string_view name);
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  bool erase(std::string_view name);

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t n);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  // The slot of `name` in the index: where it is, or the empty slot where it would go.
  std::size_t slotOf(std::string_view name) const;
  // A new index of `slots` slots over the first `count` entries.
  void rebuildIndex(std::size_t slots, std::size_t count);
  // Indexes the entries from `first` on, folding each repeated name into its first entry.
  void indexFrom(std::size_t first);

  std::vector<Entry> entries_;
  // Open addressing over entry positions (position + 1; 0 is empty), at most half full. One flat
  // array, so a member costs no allocation of its own.
  std::vector<uint32_t> index_;
};

}  // namespace rt::amf3
