#pragma once
// Writing and reading one AMF 3 value.
//
// The encoder is deterministic: sealed members in declared order, then dynamic members and
// associative keys in insertion order. It keeps the format's three reference tables: a string
// (not the empty one) is written once and referenced after; an array, object or registered
// object met again is written as a reference; traits equal to ones already written (same alias,
// dynamic flag and sealed names) are referenced.
//
// The decoder takes untrusted bytes. Every length is checked against the bytes left, every
// reference index against its table, nesting is capped, and the total of string bytes it hands
// out (references count each time) is capped; it never allocates more than the bytes left can
// fill. A reference to an array or object that is still being read (a cycle) is refused: shared
// ownership could not free it, and no save holds one. The encoder refuses cycles likewise.
// Unsupported kinds (XML, Date, ByteArray, vectors, dictionaries, externalizable objects) are
// errors. A typed object whose alias is not registered reads as an `Object` keeping its alias,
// sealed names and dynamic flag, so it writes back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "runtime/amf3/Array.h"
#include "runtime/amf3/ClassRegistry.h"
#include "runtime/amf3/Errors.h"
#include "runtime/amf3/Object.h"
#include "runtime/amf3/Value.h"

namespace rt::amf3 {

struct DecodeLimits {
  std::size_t maxDepth = 64;               // nested arrays and objects
  std::size_t maxStringBytes = 64u << 20;  // string bytes handed out in total
};

// The bytes of `value`. Throws EncodeError.
std::vector<uint8_t> encode(const Value& value);

// The bytes of a registered C++ object (wrapped with `registry`).
template <class T>
  requires(!std::is_same_v<T, Array> && !std::is_same_v<T, Object>)
std::vector<uint8_t> encode(const std::shared_ptr<T>& object,
                            const ClassRegistry& registry = ClassRegistry::shared()) {
  return encode(registry.wrap(object));
}

// Reads one value from the start of `bytes`; what follows it is not read. Throws DecodeError.
Value decode(std::span<const uint8_t> bytes, const ClassRegistry& registry = ClassRegistry::shared(),
             const DecodeLimits& limits = {});

// Reads one value at `position` and moves `position` past it. On an error `position` is unchanged.
Value decode(std::span<const uint8_t> bytes, std::size_t& position,
             const ClassRegistry& registry = ClassRegistry::shared(), const DecodeLimits& limits = {});

// Reads the one value that `bytes` hold, as a file of one value is read: bytes left after the
// value, or a string that is not valid UTF-8, are errors. Throws DecodeError.
Value decodeWhole(std::span<const uint8_t> bytes, const ClassRegistry& registry = ClassRegistry::shared(),
                  const DecodeLimits& limits = {});

// Reads one value and gives it as a T, or nullptr when it is something else.
template <class T>
std::shared_ptr<T> decodeAs(std::span<const uint8_t> bytes,
                            const ClassRegistry& registry = ClassRegistry::shared(),
                            const DecodeLimits& limits = {}) {
  return ClassRegistry::as<T>(decode(bytes, registry, limits));
}

}  // namespace rt::amf3
