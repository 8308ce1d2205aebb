/*
 * Keeps entries in a vector in insertion order and finds them through a hash index of positions.
 * Setting, finding and erasing all go through one probe, which needs a nonempty index whose size
 * is a power of two and which has a free slot. Adding or erasing entries can invalidate pointers
 * from find().
 */
#include "runtime/amf3/OrderedMap.h"

#include <algorithm>

namespace rt::amf3 {
namespace {
// FNV-1a: member names are short, and this needs no call.
std::size_t hashOf(std::string_view name) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  // The slot is taken from the low bits, so higher bits are folded into them.
  return static_cast<std::size_t>(h ^ (h >> 29));
}
}  // namespace

std::size_t OrderedMap::slotOf(std::string_view name) const {
  const std::size_t mask = index_.size() - 1;
  // Steps to the next slot on a collision and wraps at the end; a free slot must exist or an
  // absent name would loop forever.
  for (std::size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
    const uint32_t at = index_[slot];
    if (at == 0 || entries_[at - 1].first == name) return slot;
  }
}

void OrderedMap::rebuildIndex(std::size_t slots) {
  index_.assign(slots, 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) index_[slotOf(entries_[i].first)] = static_cast<uint32_t>(i + 1);
}

void OrderedMap::set(std::string name, Value value) {
  // Grows before probing, as an empty index has no valid mask. With 32 slots, the 17th entry gives
  // 34 > 32 and the index grows to 128.
  if (2 * (entries_.size() + 1) > index_.size()) {
    entries_.reserve(std::max<std::size_t>(16, 2 * entries_.size()));
    rebuildIndex(std::max<std::size_t>(32, 4 * index_.size()));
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
  // Later entries moved down by one, and clearing a single slot could cut a probe chain, so the
  // whole index is rebuilt; each erase takes linear time.
  rebuildIndex(index_.size());
  return true;
}

void OrderedMap::reserve(std::size_t n) {
  entries_.reserve(n);
  // Doubles until n entries fill at most half: n = 10 gives 32 slots. The index never shrinks
  // here.
  std::size_t slots = 16;
  while (slots < 2 * n) slots *= 2;
  if (slots > index_.size()) rebuildIndex(slots);
}

}  // namespace rt::amf3
