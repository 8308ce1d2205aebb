// libFuzzer target for the AMF 3 decoder. Any input either decodes or raises DecodeError; what
// decodes writes back to bytes that decode to the same content and the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/ValueCompare.h"
#include "tests/runtime/amf3/SampleRecord.h"

namespace {

const rt::amf3::ClassRegistry& registry() {
  static const rt::amf3::ClassRegistry r = [] {
    rt::amf3::ClassRegistry made;
    rt::amf3::sample::registerSaveClasses(made);
    return made;
  }();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rt::amf3;
  Value value;
  try {
    value = decode(std::span<const uint8_t>(data, size), registry());
  } catch (const DecodeError&) {
    return 0;
  }
  const std::vector<uint8_t> bytes = encode(value);
  const Value again = decode(bytes, registry());
  if (!sameContent(value, again) || encode(again) != bytes) std::abort();
  return 0;
}
