// libFuzzer target for the AMF 3 decoder. Any input either decodes or raises DecodeError; what
// decodes writes back to bytes that decode to the same content and the same bytes again. The
// whole-buffer read accepts only inputs with nothing after the value, and reads the same value.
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
  const std::span<const uint8_t> input(data, size);
  Value value;
  std::size_t end = 0;
  try {
    value = decode(input, end, registry());
  } catch (const DecodeError&) {
    return 0;
  }
  // The whole-buffer read takes exactly the inputs that are one value and nothing after it
  // (and refuses text that is not UTF-8), and then reads the same value.
  try {
    const Value whole = decodeWhole(input, registry());
    if (end != size || !sameContent(whole, value)) std::abort();
  } catch (const DecodeError&) {
  }
  const std::vector<uint8_t> bytes = encode(value);
  const Value again = decode(bytes, registry());
  if (!sameContent(value, again) || encode(again) != bytes) std::abort();
  return 0;
}
