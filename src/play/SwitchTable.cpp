/*
 * Entries hold the order and values, while the index maps each id to its position; positions stay
 * valid because entries are only appended or cleared together.
 */
#include "src/play/SwitchTable.h"

bool SwitchTable::get(const std::string& id) const {
  auto it = index_.find(id);
  return it != index_.end() && entries_[it->second].second;
}

void SwitchTable::set(const std::string& id, bool value) {
  auto it = index_.find(id);
  if (it != index_.end()) {
    entries_[it->second].second = value;
    return;
  }
  index_.emplace(id, entries_.size());
  entries_.emplace_back(id, value);
}

void SwitchTable::clear() {
  entries_.clear();
  index_.clear();
}
