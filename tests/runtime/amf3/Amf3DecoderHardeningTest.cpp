// The decoder on hostile bytes: every failure is a DecodeError, never a crash or a huge allocation.
#include <gtest/gtest.h>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/ValueCompare.h"
#include "tests/runtime/amf3/SampleRecord.h"

namespace rt::amf3 {
namespace {

using Bytes = std::vector<uint8_t>;

// One damaged or unsupported input and the error it must produce. The message is matched as a
// substring, so the wording around it may change without breaking the case.
struct BadCase {
  const char* name;
  Bytes bytes;
  const char* message;  // a part of the error text
  // GoogleTest finds this friend through argument-dependent lookup, so a failure shows the case's
  // name instead of a dump of the struct's bytes.
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

// Wraps a null in the given number of one-item arrays. Each level is the array marker 0x09, the
// header 0x03 (1 << 1 | 1, one dense item inline) and 0x01, the empty name that ends the named
// part. Depth 2 gives 09 03 01 09 03 01 01, where the last byte is the null marker.
Bytes nestedArrays(int depth) {
  Bytes b;
  for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
  b.push_back(0x01);
  return b;
}

class amf3BadInput : public ::testing::TestWithParam<BadCase> {};

// Only DecodeError is caught, so an exception of another type leaves the body and fails the test.
// The save classes must be registered for the case that puts a string in the integer member
// "score".
TEST_P(amf3BadInput, IsRefusedWithAClearError) {
  const auto& c = GetParam();
  ClassRegistry registry;
  sample::registerSaveClasses(registry);
  try {
    decode(c.bytes, registry);
    FAIL() << "accepted";
  } catch (const DecodeError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

std::vector<BadCase> badCases() {
  // An odd header carries its data inline and an even one is a reference, with the length or index
  // in the bits above. So 0x02 asks for entry 1, and FF FF FF FF claims a string of 268435455
  // bytes. In an object header the sealed count starts at bit 4: FF FF FF F3 is 0x1FFFFFF3, or
  // 33554431 names with one byte left to read.
  return {
      {"empty", {}, "truncated"},
      {"integerCut", {0x04}, "truncated"},
      {"u29Cut", {0x04, 0xFF, 0xFF, 0xFF}, "truncated"},
      {"doubleCut", {0x05, 0x00, 0x00}, "truncated"},
      {"stringCut", {0x06, 0x0B, 'h', 'e'}, "truncated"},
      {"hugeString", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}, "truncated"},
      {"badStringReference", {0x06, 0x02}, "bad string reference 1"},
      {"hugeArray", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "truncated"},
      {"arrayItemsCut", {0x09, 0x05, 0x01, 0x04, 0x01}, "truncated"},
      {"associativeNeverEnds", {0x09, 0x01, 0x03, 'k', 0x04, 0x01}, "truncated"},
      {"badObjectReference", {0x09, 0x02}, "bad object reference 1"},
      {"selfReference", {0x09, 0x03, 0x01, 0x09, 0x00}, "cycle"},
      {"objectSelfReference", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}, "cycle"},
      {"badTraitsReference", {0x0A, 0x01}, "bad traits reference 0"},
      {"externalizable", {0x0A, 0x07, 0x03, 'X'}, "externalizable"},
      {"hugeSealedCount", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}, "truncated"},
      {"sealedValuesCut", {0x0A, 0x13, 0x01, 0x03, 'a'}, "truncated"},
      {"registeredMemberWrongKind",
       {0x0A, 0x13, 0x15, 'O', 's', 't', 'r', 'e', 'l',  'S',  'a',
        'v',  'e',  0x0B, 's', 'c', 'o', 'r', 'e', 0x06, 0x03, 'x'},
       "member \"score\""},
      {"tooDeep", nestedArrays(65), "nesting deeper than 64"},
      {"xmlDocument", {0x07, 0x01}, "unsupported value kind XML document"},
      {"date", {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}, "unsupported value kind Date"},
      {"xml", {0x0B, 0x01}, "unsupported value kind XML"},
      {"byteArray", {0x0C, 0x01}, "unsupported value kind ByteArray"},
      {"vectorInt", {0x0D, 0x01, 0x00}, "unsupported value kind vector"},
      {"vectorObject", {0x10, 0x01, 0x00, 0x01}, "unsupported value kind vector"},
      {"dictionary", {0x11, 0x01, 0x00}, "unsupported value kind dictionary"},
      {"unknownMarker", {0x12}, "unknown marker 0x12"},
      {"nestedUnknownMarker", {0x09, 0x03, 0x01, 0xFF}, "unknown marker 0xFF at offset 3"},
  };
}

// GoogleTest accepts only unique names of letters, digits and underscores here, which binds the
// name of a new case.
INSTANTIATE_TEST_SUITE_P(amf3, amf3BadInput, ::testing::ValuesIn(badCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The accepting side of the "tooDeep" case: 64 levels pass under the default limits and 65 do not.
TEST(amf3Decoder, SixtyFourLevelsOfNestingAreRead) { EXPECT_NO_THROW(decode(nestedArrays(64))); }

TEST(amf3Decoder, EveryCutOfASaveIsADecodeError) {
  ClassRegistry registry;
  sample::registerSaveClasses(registry);
  const Bytes bytes = encode(sample::midGameSave(), registry);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    // The prefix is copied into its own vector, so a read past the cut leaves the buffer instead
    // of finding the rest of the save.
    const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(decode(cut, registry), DecodeError) << "cut at " << n;
  }
  // The whole save must decode, or the loop above could pass for a reason other than the cuts.
  EXPECT_NO_THROW(decode(bytes, registry));
}

TEST(amf3Decoder, StringReferencesCountAgainstTheStringCap) {
  // An array of one 3-byte string and four references to it: 15 bytes handed out.
  const Bytes bytes = {0x09, 0x0B, 0x01, 0x06, 0x07, 'a', 'b', 'c', 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00};
  EXPECT_NO_THROW(decode(bytes, ClassRegistry{}, DecodeLimits{64, 15}));
  // Four strings make 12 bytes and the fifth would make 15, one over this cap, though the input
  // holds the three letters only once.
  EXPECT_THROW(decode(bytes, ClassRegistry{}, DecodeLimits{64, 14}), DecodeError);
}

// Members are read into their map at once: a repeated name keeps its first place and takes the
// last value, in objects and in arrays' named part, and a map past the room made for it grows.
TEST(amf3Decoder, RepeatedMemberNamesKeepTheFirstPlaceAndTheLastValue) {
  // {a: 1, b: 2, a: 3} as an anonymous dynamic object, and as an array's named part.
  const Bytes object = {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x04, 0x02, 0x00, 0x04, 0x03, 0x01};
  // The name byte 0x00 is a reference to string 0, which is "a" in both inputs because the empty
  // string never enters the reference table.
  const Bytes array = {0x09, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x04, 0x02, 0x00, 0x04, 0x03, 0x01};
  const Value fromObject = decode(object), fromArray = decode(array);
  for (const OrderedMap* map : {&fromObject.asObject()->dynamicMembers(), &fromArray.asArray()->associative}) {
    ASSERT_EQ(map->size(), 2u);
    EXPECT_EQ(map->entries()[0].first, "a");
    EXPECT_EQ(map->entries()[0].second, Value(3));
    EXPECT_EQ(map->entries()[1].first, "b");
    // Lookup by name must agree with the entry order checked above, also after the overwrite.
    EXPECT_EQ(*map->find("b"), Value(2));
    EXPECT_EQ(*map->find("a"), Value(3));
  }
}

// Dynamic members carry no count in the format and end at an empty name, so the decoder cannot
// know beforehand that 1000 are coming.
TEST(amf3Decoder, AMapOfManyMembersReadsBackWhole) {
  const ObjectPtr table = sample::switchTable(1000);
  const Value read = decode(encode(Value(table)));
  ASSERT_EQ(read.asObject()->dynamicMembers().size(), 1000u);
  EXPECT_TRUE(sameContent(read, Value(table)));
  for (int i = 1; i <= 1000; ++i) EXPECT_EQ(read.asObject()->get("sw_" + std::to_string(i)), Value(i % 3 == 0)) << i;
}

// The null inside the innermost array does not count as a level: two arrays around it still fit a
// cap of 2.
TEST(amf3Decoder, DepthCapIsConfigurable) {
  EXPECT_THROW(decode(nestedArrays(3), ClassRegistry{}, DecodeLimits{2, 1024}), DecodeError);
  EXPECT_NO_THROW(decode(nestedArrays(2), ClassRegistry{}, DecodeLimits{2, 1024}));
}

}  // namespace
}  // namespace rt::amf3
