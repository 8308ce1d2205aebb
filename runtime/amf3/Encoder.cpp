// Writes one value in AMF 3 with its string, object and traits reference tables.
#include <bit>
#include <map>
#include <string>
#include <unordered_map>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/Markers.h"

namespace rt::amf3 {
namespace {

// The root sits at depth 0, so at most 64 containers nest; scalars inside the deepest one still
// pass, since only containers call enter().
constexpr std::size_t kMaxDepth = 64;

// Orders traits by content, so equal traits built apart share one table entry.
struct TraitsLess {
  bool operator()(const Traits* a, const Traits* b) const { return *a < *b; }
};

// Value() picks a writer by kind, and the container writers call back into it for their items, all
// appending to one buffer. Strings, nodes and traits are each numbered in order of first
// appearance, so moving a write or a table insertion changes the indexes that later references
// carry.
class Writer {
 public:

  std::vector<uint8_t> take() { return std::move(out_); }

  void value(const Value& v, std::size_t depth) {
    switch (v.kind()) {
      case Value::Kind::Undefined: byte(marker::Undefined); break;
      case Value::Kind::Null: byte(marker::Null); break;
      case Value::Kind::Boolean: byte(v.asBool() ? marker::True : marker::False); break;
      case Value::Kind::Integer: integer(v.asInt()); break;
      case Value::Kind::Double: number(v.asDouble()); break;
      case Value::Kind::String:
        byte(marker::String);
        string(v.asString());
        break;
      case Value::Kind::Array: array(v, depth); break;
      case Value::Kind::Object: object(v, depth); break;
      case Value::Kind::Native: native(v, depth); break;
    }
  }

 private:
  void byte(uint8_t b) { out_.push_back(b); }

  // Puts the highest bits first, 7 per byte, with the top bit set while more bytes follow; a
  // fourth byte carries 8 bits, giving 7+7+7+8 = 29. For example, 300 becomes 82 2C in hex.
  // Callers must keep v within U29Max, as higher bits would be lost.
  void u29(uint32_t v) {
    if (v < 0x80) {
      byte(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
      byte(static_cast<uint8_t>((v >> 7) | 0x80));
      byte(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
      byte(static_cast<uint8_t>((v >> 14) | 0x80));
      byte(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
      byte(static_cast<uint8_t>(v & 0x7F));
    } else {
      byte(static_cast<uint8_t>((v >> 22) | 0x80));
      byte(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
      byte(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
      byte(static_cast<uint8_t>(v & 0xFF));
    }
  }

  // A count or index shifted left by `shift` with `flags` in the low bits.
  void header(std::size_t n, unsigned shift, uint32_t flags, const char* what) {
    // Tested before the shift, so no high bits can drop out unnoticed. With shift 1 the largest n
    // is 268435455.
    if (n > (marker::U29Max >> shift)) throw EncodeError(std::string(what) + " too large for the format");
    u29(static_cast<uint32_t>(n << shift) | flags);
  }

  void integer(int32_t i) {
    if (i < marker::IntMin || i > marker::IntMax) {
      number(static_cast<double>(i));
      return;
    }
    byte(marker::Integer);
    // The mask keeps the low 29 bits of the two's complement form, so -1 becomes 0x1FFFFFFF and is
    // written as four FF bytes.
    u29(static_cast<uint32_t>(i) & marker::U29Max);
  }

  void number(double d) {
    byte(marker::Double);
    const auto bits = std::bit_cast<uint64_t>(d);
    // Most significant byte first, whatever the byte order of the host.
    for (int shift = 56; shift >= 0; shift -= 8) byte(static_cast<uint8_t>(bits >> shift));
  }

  // A string without marker: the empty string inline, others once then by reference.
  void string(const std::string& s) {
    // The empty string never enters the table and so uses up no index.
    if (s.empty()) {
      byte(0x01);
      return;
    }
    if (auto it = strings_.find(s); it != strings_.end()) {
      header(it->second, 1, 0, "string reference");
      return;
    }
    // A low bit of 1 means inline, 0 a reference. The first "ab" has header 2 << 1 | 1 = 5; if it
    // took index 0, its next use is the single byte 0.
    header(s.size(), 1, 1, "string");
    out_.insert(out_.end(), s.begin(), s.end());
    strings_.emplace(s, strings_.size());
  }

  void memberName(const std::string& name, const char* where) {
    if (name.empty()) throw EncodeError(std::string("empty name in ") + where + " (the format ends the list with it)");
    string(name);
  }

  // Writes a reference when `node` was written before; else enters it in the table.
  bool reference(const void* node, const Value& holder) {
    if (auto it = objects_.find(node); it != objects_.end()) {
      // Still open means the node's own contents are being written further up the call stack; a
      // closed node is merely shared.
      if (it->second.open) throw EncodeError("cyclic value graph: a node contains itself");
      header(it->second.index, 1, 0, "object reference");
      return true;
    }
    // Entered before the children are written, so a parent gets a lower index than the nodes
    // inside it.
    objects_.emplace(node, Entry{objects_.size(), true});
    keepAlive_.push_back(holder);  // getters may hand out temporaries; keep their addresses unique
    return false;
  }

  // Call only after reference() returned false and all children are written; closing earlier would
  // let a cycle pass as a shared node.
  void close(const void* node) { objects_[node].open = false; }

  void enter(std::size_t depth) const {
    if (depth >= kMaxDepth) throw EncodeError("value nested deeper than " + std::to_string(kMaxDepth));
  }

  void array(const Value& v, std::size_t depth) {
    enter(depth);
    const Array& a = *v.asArray();
    byte(marker::Array);
    // The type marker comes first even for a reference, which takes the place of the contents.
    if (reference(&a, v)) return;
    header(a.dense.size(), 1, 1, "array");
    for (const auto& [key, item] : a.associative) {
      memberName(key, "an array's associative part");
      value(item, depth + 1);
    }
    // An empty name ends the associative part, which has no count; the dense items were counted in
    // the header.
    byte(0x01);
    for (const Value& item : a.dense) value(item, depth + 1);
    close(&a);
  }

  void traits(const std::shared_ptr<const Traits>& t) {
    if (auto it = traits_.find(t.get()); it != traits_.end()) {
      header(it->second, 2, 0x01, "traits reference");
      return;
    }
    // The low bits 11 mark an inline object with inline traits, and 0x08 marks it dynamic. Two
    // sealed names on a dynamic class give 2 << 4 | 0x0B = 0x2B.
    header(t->sealed.size(), 4, 0x03 | (t->dynamic ? 0x08 : 0x00), "sealed member count");
    string(t->alias);
    for (const auto& name : t->sealed) string(name);  // counted, so even an empty name is fine
    traits_.emplace(t.get(), traits_.size());
    traitsAlive_.push_back(t);
  }

  void object(const Value& v, std::size_t depth) {
    enter(depth);
    const Object& o = *v.asObject();
    byte(marker::Object);
    if (reference(&o, v)) return;
    traits(o.sharedTraits());
    // Sealed values carry neither names nor a count, so they must match the traits' names in
    // number and order.
    for (const Value& item : o.sealedValues()) value(item, depth + 1);
    if (o.isDynamic()) {
      for (const auto& [key, item] : o.dynamicMembers()) {
        memberName(key, "dynamic members");
        value(item, depth + 1);
      }
      byte(0x01);
    }
    close(&o);
  }

  void native(const Value& v, std::size_t depth) {
    enter(depth);
    const Native& n = v.asNative();
    byte(marker::Object);
    if (reference(n.object.get(), v)) return;
    traits(n.info->traits());
    // Fields go out as sealed values, so their order must be that of the names in the class's
    // traits.
    for (const auto& field : n.info->fields()) value(field.get(n.object.get()), depth + 1);
    close(n.object.get());
  }

  struct Entry {
    std::size_t index;
    bool open;
  };

  std::vector<uint8_t> out_;
  std::unordered_map<std::string, std::size_t> strings_;
  std::unordered_map<const void*, Entry> objects_;
  std::map<const Traits*, std::size_t, TraitsLess> traits_;
  std::vector<Value> keepAlive_;
  // The keys of traits_ are raw pointers that each lookup dereferences to compare content, so
  // their targets must outlive the table.
  std::vector<std::shared_ptr<const Traits>> traitsAlive_;
};

}  // namespace

// Each call starts with empty tables, so no reference reaches into an earlier result. If an
// EncodeError is thrown, the partial bytes are discarded.
std::vector<uint8_t> encode(const Value& value) {
  Writer writer;
  writer.value(value, 0);
  return writer.take();
}

}  // namespace rt::amf3
