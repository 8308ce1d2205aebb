/*
 * Looks names up by hashing them to a slot that holds an entry's position, probing onward past
 * slots taken by other names. Lookup, insertion and rebuilding all go through slotOf, which needs
 * a non-empty index with a free slot, so callers grow or check the index first. Removing an entry
 * shifts the positions after it, so erase rebuilds the index, while indexFrom closes gaps before
 * it stores positions.
 */
#include "runtime/amf3/OrderedMap.h"

#include <algorithm>
#include <cstring>

namespace rt::amf3 {
namespace {
uint64_t load64(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

uint64_t load32(const char* p) {
  uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

// Member names are short: eight bytes at a time, the last word (or a short name's bytes) read
// whole, overlapping what came before, each word mixed in by one multiplication.
std::size_t hashOf(std::string_view name) {
  constexpr uint64_t kMix = 0xFF51AFD7ED558CCDull;
  const char* p = name.data();
  const std::size_t n = name.size();
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  if (n >= 8) {
    // Stops before the final word, which is read below: 12 bytes give words at 0 and 4, 16 bytes
    // at 0 and 8.
    for (std::size_t i = 0; i + 8 < n; i += 8) h = (h ^ load64(p + i)) * kMix;
    h = (h ^ load64(p + n - 8)) * kMix;
  } else if (n >= 4) {
    h = (h ^ (load32(p) << 32 | load32(p + n - 4))) * kMix;
  } else if (n > 0) {
    const auto byte = [p](std::size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
    // A single byte fills all three places; the length mixed into the seed still separates "a"
    // from "aa".
    h = (h ^ (byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1))) * kMix;
  }
  // Products carry differences only upwards: fold the high bits back into the low ones.
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}
}  // namespace

std::size_t OrderedMap::slotOf(std::string_view name) const {
  // The mask replaces a modulo, so slot counts must be powers of two.
  const std::size_t mask = index_.size() - 1;
  for (std::size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
    const uint32_t at = index_[slot];
    if (at == 0 || entries_[at - 1].first == name) return slot;
  }
}

void OrderedMap::rebuildIndex(std::size_t slots, std::size_t count) {
  index_.assign(slots, 0);
  for (std::size_t i = 0; i < count; ++i) index_[slotOf(entries_[i].first)] = static_cast<uint32_t>(i + 1);
}

void OrderedMap::indexFrom(std::size_t first) {
  if (2 * entries_.size() > index_.size()) {
    std::size_t slots = 32;
    while (slots < 2 * entries_.size()) slots *= 2;
    rebuildIndex(slots, first);
  }
  // With a, b, a appended to an empty map, the third value moves into entry 0 and kept ends at 2.
  // As kept never passes i, no unread entry is overwritten.
  std::size_t kept = first;
  for (std::size_t i = first; i < entries_.size(); ++i) {
    const std::size_t slot = slotOf(entries_[i].first);
    if (const uint32_t at = index_[slot]; at != 0) {
      entries_[at - 1].second = std::move(entries_[i].second);
      continue;
    }
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    index_[slot] = static_cast<uint32_t>(++kept);
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

void OrderedMap::set(std::string name, Value value) {
  // Growth comes before probing, even for a name already present: with 16 entries, 34 exceeds 32
  // and the index goes to 128 slots.
  if (2 * (entries_.size() + 1) > index_.size()) {
    entries_.reserve(std::max<std::size_t>(16, 2 * entries_.size()));
    rebuildIndex(std::max<std::size_t>(32, 4 * index_.size()), entries_.size());
  }
  const std::size_t slot = slotOf(name);
  if (const uint32_t at = index_[slot]; at != 0) {
    entries_[at - 1].second = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(name), std::move(value));
  index_[slot] = static_cast<uint32_t>(entries_.size());
}

const Value* OrderedMap::find(std::string_view name) const {
  if (index_.empty()) return nullptr;
  const uint32_t at = index_[slotOf(name)];
  return at == 0 ? nullptr : &entries_[at - 1].second;
}

Value* OrderedMap::find(std::string_view name) {
  return const_cast<Value*>(static_cast<const OrderedMap*>(this)->find(name));
}

bool OrderedMap::erase(std::string_view name) {
  if (index_.empty()) return false;
  const uint32_t at = index_[slotOf(name)];
  if (at == 0) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at - 1));
  rebuildIndex(index_.size(), entries_.size());
  return true;
}

void OrderedMap::reserve(std::size_t n) {
  entries_.reserve(n);
  // Room for 10 entries takes 32 slots; a smaller request never shrinks the index.
  std::size_t slots = 16;
  while (slots < 2 * n) slots *= 2;
  if (slots > index_.size()) rebuildIndex(slots, entries_.size());
}

}  // namespace rt::amf3
