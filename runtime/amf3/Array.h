#pragma once
// An AMF 3 array: a dense part (index 0 .. n-1) and an associative part (string keys, in
// insertion order). The encoder writes the associative part first, as the format does.
#include <memory>
#include <vector>

#include "runtime/amf3/OrderedMap.h"
#include "runtime/amf3/Value.h"

namespace rt::amf3 {

class Array {
 public:
  Array() = default;
  explicit Array(std::vector<Value> dense) : dense(std::move(dense)) {}

  static ArrayPtr make(std::vector<Value> dense = {}) {
    return std::make_shared<Array>(std::move(dense));
  }

  std::vector<Value> dense;
  OrderedMap associative;
};

}  // namespace rt::amf3
