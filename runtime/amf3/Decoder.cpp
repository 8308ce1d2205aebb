// Reads one AMF 3 value from untrusted bytes.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>
#include <string_view>

#include <glib.h>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/Markers.h"

namespace rt::amf3 {
namespace {

// Reserve no more than this up front: a count is only checked against the bytes left, and
// nested containers would each reserve against the same bytes.
constexpr std::size_t kMaxReserve = 1024;
// The members of a map made room for at once (each open map holds its room while nested ones
// are read; what a map leaves unused is given back when it is read).
constexpr std::size_t kMaxMemberRoom = 256;

std::string hex(uint8_t b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

const char* unsupportedName(uint8_t m) {
  switch (m) {
    case marker::XmlDocument:
      return "XML document";
    case marker::Date:
      return "Date";
    case marker::Xml:
      return "XML";
    case marker::ByteArray:
      return "ByteArray";
    case marker::VectorInt:
    case marker::VectorUint:
    case marker::VectorDouble:
    case marker::VectorObject:
      return "vector";
    case marker::Dictionary:
      return "dictionary";
    default:
      return nullptr;
  }
}

// Whether the text is UTF-8. glib's check refuses the NUL character, which UTF-8 holds, so the
// text is checked between NULs.
bool isUtf8(std::string_view text) {
  // The bound is inclusive so that the piece after a final NUL, possibly empty, ends the loop
  // normally. For "a\0b" the pieces are [0,1) and [2,3), then start becomes 4 and the loop stops.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t nul = text.find('\0', start);
    if (nul == std::string_view::npos) nul = text.size();
    if (!g_utf8_validate_len(text.data() + start, nul - start, nullptr)) return false;
    start = nul + 1;
  }
  return true;
}

class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, std::size_t pos, const ClassRegistry& registry, const DecodeLimits& limits,
         bool checkText = false)
      : bytes_(bytes), pos_(pos), registry_(registry), limits_(limits), checkText_(checkText) {
    // A new string takes two bytes at least; most records hold a string in every few bytes.
    strings_.reserve(std::min(bytes.size() / 8, kMaxReserve));
    nodes_.reserve(std::min(bytes.size() / 16, kMaxReserve));
    open_.reserve(nodes_.capacity());
  }

  std::size_t position() const { return pos_; }

  Value value(std::size_t depth) {
    const std::size_t at = pos_;
    const uint8_t m = byte();
    switch (m) {
      case marker::Undefined:
        return Value();
      case marker::Null:
        return Value(nullptr);
      case marker::False:
        return Value(false);
      case marker::True:
        return Value(true);
      case marker::Integer:
        return integer();
      case marker::Double:
        return number();
      case marker::String:
        return Value(string());
      case marker::Array:
        return array(depth);
      case marker::Object:
        return object(depth);
      default:
        break;
    }
    if (const char* name = unsupportedName(m)) {
      fail(std::string("unsupported value kind ") + name + " (marker " + hex(m) + ")", at);
    }
    fail("unknown marker " + hex(m), at);
  }

 private:
  // Being noreturn is what lets value() end in a call to this without returning anything.
  [[noreturn, gnu::cold, gnu::noinline]] void fail(const std::string& what, std::size_t at) const {
    throw DecodeError(what + " at offset " + std::to_string(at));
  }

  [[noreturn, gnu::cold, gnu::noinline]] void badReference(const char* table, std::size_t index, std::size_t size,
                                                           std::size_t at) const {
    fail(std::string("bad ") + table + " reference " + std::to_string(index) + " (table holds " + std::to_string(size) +
             ")",
         at);
  }

  // Relies on pos_ never passing the end, otherwise the unsigned subtraction would wrap. Each
  // advance is therefore preceded by need().
  std::size_t left() const { return bytes_.size() - pos_; }

  void need(std::size_t n, const char* what) const {
    if (n > left()) [[unlikely]]
      truncated(n, what);
  }

  [[noreturn, gnu::cold, gnu::noinline]] void truncated(std::size_t n, const char* what) const {
    fail(std::string("truncated input: ") + what + " needs " + std::to_string(n) + " bytes, " + std::to_string(left()) +
             " left",
         pos_);
  }

  uint8_t byte() {
    need(1, "a byte");
    return bytes_[pos_++];
  }

  // The first three bytes give 7 bits each and use the top bit as "more follows"; a fourth gives
  // all 8 bits, 29 in total. For example 81 00 gives (1 << 7) | 0 = 128.
  uint32_t u29() {
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
      const uint8_t b = byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    return (v << 8) | byte();
  }

  Value integer() {
    const uint32_t u = u29();
    // Bit 28 is the sign of a 29-bit two's complement number: 0x1FFFFFFF becomes -1 and 0x10000000
    // becomes -268435456.
    const int32_t i = (u & 0x10000000) ? static_cast<int32_t>(u) - 0x20000000 : static_cast<int32_t>(u);
    return Value(i);
  }

  Value number() {
    need(8, "a double");
    uint64_t bits = 0;
    // Most significant byte first. The single need(8) above covers all eight unchecked reads.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[pos_++];
    return Value(std::bit_cast<double>(bits));
  }

  void charge(std::size_t n) {
    // Comparing with what remains, rather than adding first, cannot overflow, since handedOut_
    // never exceeds the limit.
    if (n > limits_.maxStringBytes - handedOut_) [[unlikely]] {
      fail("strings exceed " + std::to_string(limits_.maxStringBytes) + " bytes in total", pos_);
    }
    handedOut_ += n;
  }

  // A string without marker, inline or by reference: a view into the bytes, copied only where a
  // value keeps it.
  std::string_view stringView() {
    const std::size_t at = pos_;
    const uint32_t h = u29();
    const std::size_t n = h >> 1;
    if (!(h & 1)) {
      if (n >= strings_.size()) [[unlikely]]
        badReference("string", n, strings_.size(), at);
      charge(strings_[n].size());
      return strings_[n];
    }
    need(n, "a string");
    charge(n);
    const std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    if (checkText_ && !isUtf8(s)) [[unlikely]] {
      fail("a string that is not valid UTF-8", at);
    }
    pos_ += n;
    if (n > 0) strings_.push_back(s);
    return s;
  }

  std::string string() { return std::string(stringView()); }

  void enter(std::size_t depth, std::size_t at) const {
    // The outermost value has depth 0, so a limit of 64 admits container depths 0 to 63. This also
    // bounds the recursion of value().
    if (depth >= limits_.maxDepth) fail("nesting deeper than " + std::to_string(limits_.maxDepth), at);
  }

  // The node a reference names; a node still being read is a cycle.
  Value objectReference(std::size_t index, std::size_t at) const {
    if (index >= nodes_.size()) [[unlikely]]
      badReference("object", index, nodes_.size(), at);
    if (open_[index]) fail("reference " + std::to_string(index) + " to a node still being read (a cycle)", at);
    return nodes_[index];
  }

  // Takes the next slot of the reference table for a node being read. The value is made in its
  // slot: moving a variant temporary in makes gcc warn (-Wmaybe-uninitialized) for nothing.
  template <class Node>
  std::size_t open(Node&& node) {
    // nodes_ and open_ grow in step, one flag per slot. Callers keep the index and not a
    // reference, since nested nodes can reallocate the vectors.
    nodes_.emplace_back(std::forward<Node>(node));
    open_.push_back(true);
    return nodes_.size() - 1;
  }

  // Replaces the placeholder of a slot whose node could not be made before its contents were read,
  // then allows references to it.
  void close(std::size_t slot, Value node) {
    nodes_[slot] = std::move(node);
    open_[slot] = false;
  }

  Value array(std::size_t depth) {
    const std::size_t at = pos_ - 1;
    enter(depth, at);
    const uint32_t h = u29();
    if (!(h & 1)) return objectReference(h >> 1, at);
    const std::size_t count = h >> 1;
    need(count, "the array's items");  // each item takes a byte at least
    auto a = Array::make();
    const std::size_t slot = open(a);
    members(a->associative, depth);
    need(count, "the array's items");
    a->dense.reserve(std::min(count, kMaxReserve));
    for (std::size_t i = 0; i < count; ++i) a->dense.push_back(value(depth + 1));
    open_[slot] = false;
    return Value(std::move(a));
  }

  // Name-value pairs up to the empty name, made in the map's storage and indexed once. A pair
  // takes two bytes at least, which bounds the room made for them.
  void members(OrderedMap& into, std::size_t depth) {
    into.appendAll(std::min(left() / 2, kMaxMemberRoom), [this, depth](std::vector<OrderedMap::Entry>& entries) {
      const std::string_view key = stringView();
      if (key.empty()) return false;
      entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                           std::forward_as_tuple(value(depth + 1)));
      return true;
    });
  }

  std::shared_ptr<const Traits> traits(uint32_t h, std::size_t at) {
    if (!(h & 0x02)) {
      const std::size_t index = h >> 2;
      if (index >= traits_.size()) [[unlikely]]
        badReference("traits", index, traits_.size(), at);
      return traits_[index];
    }
    if (h & 0x04) fail("unsupported value kind externalizable object", at);
    Traits t;
    t.dynamic = (h & 0x08) != 0;
    const std::size_t count = h >> 4;
    t.alias = string();
    need(count, "the sealed member names");
    t.sealed.reserve(std::min(count, kMaxReserve));
    for (std::size_t i = 0; i < count; ++i) t.sealed.push_back(string());
    traits_.push_back(std::make_shared<const Traits>(std::move(t)));
    return traits_.back();
  }

  Value object(std::size_t depth) {
    const std::size_t at = pos_ - 1;
    enter(depth, at);
    const uint32_t h = u29();
    if (!(h & 1)) return objectReference(h >> 1, at);
    auto t = traits(h, at);
    need(t->sealed.size(), "the sealed member values");
    if (auto info = t->alias.empty() ? nullptr : registry_.byAlias(t->alias)) return native(*t, std::move(info), depth);
    // The table slot is taken first (references count in order of appearance); the object is made
    // once its sealed values are read, so memory grows with the bytes read, not with the count.
    const std::size_t slot = open(nullptr);
    std::vector<Value> sealed;
    sealed.reserve(std::min(t->sealed.size(), kMaxReserve));
    for (std::size_t i = 0; i < t->sealed.size(); ++i) sealed.push_back(value(depth + 1));
    auto o = std::make_shared<Object>(t, std::move(sealed));
    if (t->dynamic) members(o->dynamicMembers(), depth);
    close(slot, Value(o));
    return Value(std::move(o));
  }

  // A typed object of a registered class: made first, then its members set by name.
  Value native(const Traits& t, std::shared_ptr<const ClassInfo> info, std::size_t depth) {
    Value node(Native{info->create(), info});
    const std::size_t slot = open(node);
    void* object = node.asNative().object.get();
    auto assign = [&](std::string_view name, const Value& v) {
      if (const auto* field = info->field(name)) field->set(object, v);
    };
    for (const auto& name : t.sealed) assign(name, value(depth + 1));
    if (t.dynamic) {
      for (std::string_view key = stringView(); !key.empty(); key = stringView()) assign(key, value(depth + 1));
    }
    open_[slot] = false;
    return node;
  }

  std::span<const uint8_t> bytes_;
  std::size_t pos_;
  const ClassRegistry& registry_;
  const DecodeLimits& limits_;
  const bool checkText_;  // strings must be valid UTF-8 (a reference repeats a checked one)
  std::size_t handedOut_ = 0;
  std::vector<std::string_view> strings_;  // views into the bytes, which outlive the read
  std::vector<Value> nodes_;               // the object reference table
  std::vector<bool> open_;                 // still being read
  std::vector<std::shared_ptr<const Traits>> traits_;
};

}  // namespace

Value decode(std::span<const uint8_t> bytes, std::size_t& position, const ClassRegistry& registry,
             const DecodeLimits& limits) {
  // A start past the end would make left() wrap. A start exactly at the end passes and then fails
  // as truncated input.
  if (position > bytes.size()) throw DecodeError("read position past the end");
  Reader reader(bytes, position, registry, limits);
  Value v = reader.value(0);
  // Reached only when the read succeeded, so an exception leaves the caller's position as it was.
  position = reader.position();
  return v;
}

Value decode(std::span<const uint8_t> bytes, const ClassRegistry& registry, const DecodeLimits& limits) {
  std::size_t position = 0;
  return decode(bytes, position, registry, limits);
}

Value decodeWhole(std::span<const uint8_t> bytes, const ClassRegistry& registry, const DecodeLimits& limits) {
  // The last argument turns on the UTF-8 check, which the other decode functions leave off.
  Reader reader(bytes, 0, registry, limits, true);
  Value v = reader.value(0);
  // With 10 bytes and a value that ends at offset 7, this reports 3 of 10 bytes left.
  if (reader.position() != bytes.size()) {
    throw DecodeError(std::to_string(bytes.size() - reader.position()) + " of " + std::to_string(bytes.size()) +
                      " bytes left after the value at offset " + std::to_string(reader.position()));
  }
  return v;
}

}  // namespace rt::amf3
