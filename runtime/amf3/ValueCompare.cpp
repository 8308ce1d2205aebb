/*
 * Walks two value graphs in step and stops at the first difference. Scalars are compared directly,
 * while containers go through a check on visited address pairs that ends cycles and avoids
 * repeated work. That check relies on addresses staying unique, so values fetched from native
 * fields are kept until the comparison ends.
 */
#include "runtime/amf3/ValueCompare.h"

#include <deque>
#include <set>
#include <utility>

#include "runtime/amf3/Array.h"
#include "runtime/amf3/ClassRegistry.h"
#include "runtime/amf3/Object.h"

namespace rt::amf3 {
namespace {

class Comparer {
 public:
  bool same(const Value& a, const Value& b) {
    // Kinds must match exactly, so integer 1 differs from double 1.0.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
      case Value::Kind::Array: return node(a.asArray().get(), b.asArray().get(), [&] { return arrays(*a.asArray(), *b.asArray()); });
      case Value::Kind::Object: return node(a.asObject().get(), b.asObject().get(), [&] { return objects(*a.asObject(), *b.asObject()); });
      case Value::Kind::Native: return node(a.asNative().object.get(), b.asNative().object.get(), [&] { return natives(a.asNative(), b.asNative()); });
      case Value::Kind::Double: {
        const double x = a.asDouble(), y = b.asDouble();
        return x == y || (x != x && y != y);  // NaN matches NaN
      }
      default: return a == b;
    }
  }

 private:
  // A pair met again is assumed equal: any difference shows on the first visit.
  template <class Body>
  bool node(const void* x, const void* y, Body body) {
    if (x == y) return true;
    // The pair is recorded before its contents are compared, which is what stops the recursion on
    // a cycle. A false result travels straight up through every caller, so an assumed match can't
    // hide it.
    if (!visited_.emplace(x, y).second) return true;
    return body();
  }

  bool maps(const OrderedMap& x, const OrderedMap& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const auto& [kx, vx] = x.entries()[i];
      const auto& [ky, vy] = y.entries()[i];
      // Compared by position, so the same pairs inserted in another order count as different.
      if (kx != ky || !same(vx, vy)) return false;
    }
    return true;
  }

  bool arrays(const Array& x, const Array& y) {
    if (x.dense.size() != y.dense.size()) return false;
    for (std::size_t i = 0; i < x.dense.size(); ++i) {
      if (!same(x.dense[i], y.dense[i])) return false;
    }
    return maps(x.associative, y.associative);
  }

  bool objects(const Object& x, const Object& y) {
    // Compares traits by content, not address; equal traits list equally many sealed names, so one
    // index serves both value lists.
    if (x.traits() != y.traits()) return false;
    for (std::size_t i = 0; i < x.sealedValues().size(); ++i) {
      if (!same(x.sealedValues()[i], y.sealedValues()[i])) return false;
    }
    return maps(x.dynamicMembers(), y.dynamicMembers());
  }

  bool natives(const Native& x, const Native& y) {
    // With the same type on both sides, the fields of x can read y's object too.
    if (x.info->type() != y.info->type()) return false;
    for (const auto& field : x.info->fields()) {
      // Getters may hand out temporaries: keep them, so no address is reused within one compare.
      alive_.push_back(field.get(x.object.get()));
      alive_.push_back(field.get(y.object.get()));
      if (!same(alive_[alive_.size() - 2], alive_.back())) return false;
    }
    return true;
  }

  std::set<std::pair<const void*, const void*>> visited_;
  // A deque, because push_back leaves references to its elements intact: nested calls add values
  // while outer calls still hold references to theirs.
  std::deque<Value> alive_;
};

}  // namespace

bool sameContent(const Value& a, const Value& b) { return Comparer().same(a, b); }

}  // namespace rt::amf3
