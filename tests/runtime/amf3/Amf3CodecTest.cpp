// The AMF 3 encoder and decoder: exact bytes, round trips, reference tables, determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/ValueCompare.h"
#include "tests/runtime/amf3/SampleRecord.h"

namespace rt::amf3 {
namespace {

using Bytes = std::vector<uint8_t>;

ArrayPtr arrayOf(std::vector<Value> dense) { return Array::make(std::move(dense)); }

// Members are set in the order given, which is also the order in which they are written. The list
// is taken by value, so its values can be moved out.
ObjectPtr objectOf(std::vector<std::pair<std::string, Value>> members) {
  auto o = Object::make();
  for (auto& [k, v] : members) o->set(k, std::move(v));
  return o;
}

// One value with the exact bytes expected for it. PrintTo makes the test output show the case's
// name in place of its contents.
struct BytesCase {
  const char* name;
  Value value;
  Bytes bytes;
  friend void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }
};

class ExactBytes : public ::testing::TestWithParam<BytesCase> {};

// Checks both directions apart: the encoder against fixed bytes, and the decoder on those fixed
// bytes, so a mistake shared by the two cannot cancel out.
TEST_P(ExactBytes, EncodesAsTheFormatWritesAndReadsBack) {
  const auto& c = GetParam();
  EXPECT_EQ(encode(c.value), c.bytes);
  EXPECT_TRUE(sameContent(decode(c.bytes), c.value));
}

// Integers take seven bits a byte, high bits first, and a fourth byte carries eight: 128 is 0x81
// 0x00, and 2097152 is 0x40 << 15, hence 0x80 0xC0 0x80 0x00. Lengths are shifted left by one with
// the low bit set for inline data, so "hello" starts with 5 * 2 + 1 = 0x0B. In typedSealed, 0x23
// is two sealed members (2 << 4) plus the inline bits 3, and both unset members are written as
// undefined.
std::vector<BytesCase> bytesCases() {
  // Used twice in sameObjectTwice, where the array is reference 0 and this object reference 1, so
  // its second use is 0x0A 0x02. The sharedTraits case holds two separate objects instead: the
  // second is written in full but refers to the first one's traits.
  auto shared = Object::make();
  return {
      {"undefined", Value(), {0x00}},
      {"null", Value(nullptr), {0x01}},
      {"false", Value(false), {0x02}},
      {"true", Value(true), {0x03}},
      {"int0", Value(0), {0x04, 0x00}},
      {"int127", Value(127), {0x04, 0x7F}},
      {"int128", Value(128), {0x04, 0x81, 0x00}},
      {"int16383", Value(16383), {0x04, 0xFF, 0x7F}},
      {"int16384", Value(16384), {0x04, 0x81, 0x80, 0x00}},
      {"int2097152", Value(2097152), {0x04, 0x80, 0xC0, 0x80, 0x00}},
      {"intMax", Value((1 << 28) - 1), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
      {"intMinus1", Value(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"intMin", Value(-(1 << 28)), {0x04, 0xC0, 0x80, 0x80, 0x00}},
      {"double1_5", Value(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {"emptyString", Value(""), {0x06, 0x01}},
      {"hello", Value("hello"), {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}},
      {"emptyArray", Value(Array::make()), {0x09, 0x01, 0x01}},
      {"denseArray", Value(arrayOf({Value(1), Value(2)})), {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02}},
      {"anonymousObject", Value(objectOf({{"a", Value(1)}})), {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
      {"typedSealed",
       Value(Object::make("P", {"version", "score"})),
       {0x0A, 0x23, 0x03, 'P', 0x0F, 'v', 'e', 'r', 's', 'i', 'o', 'n', 0x0B, 's', 'c', 'o', 'r', 'e', 0x00, 0x00}},
      {"repeatedString", Value(arrayOf({Value("ab"), Value("ab")})), {0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}},
      {"sameObjectTwice", Value(arrayOf({Value(shared), Value(shared)})),
       {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}},
      {"sharedTraits", Value(arrayOf({Value(Object::make()), Value(Object::make())})),
       {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x01, 0x01}},
  };
}

INSTANTIATE_TEST_SUITE_P(amf3, ExactBytes, ::testing::ValuesIn(bytesCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(amf3Codec, IntegersOutsideTwentyNineBitsAreWrittenAsDoubles) {
  // The first two values lie one step outside the range of -268435456 to 268435455, and the other
  // two are the ends of int32_t. Each is exact as a double, so the comparison needs no tolerance.
  for (int32_t i : {1 << 28, -(1 << 28) - 1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    const Value back = decode(encode(Value(i)));
    ASSERT_TRUE(back.isDouble()) << i;
    EXPECT_EQ(back.asDouble(), static_cast<double>(i));
  }
  // Here the change to a double happens when the value is made, before any encoding.
  EXPECT_TRUE(Value::integer(int64_t{1} << 40).isDouble());
}

TEST(amf3Codec, EveryKindRoundTripsAndReencodesToTheSameBytes) {
  auto mixed = arrayOf({Value(1), Value("two"), Value(nullptr), Value()});
  // An array can carry named entries next to its dense items, and both parts have to survive.
  mixed->associative.set("key", Value("value"));
  mixed->associative.set("nested", Value(arrayOf({Value(true)})));
  // The last argument makes the object dynamic, which is why "extra" can be set although it is not
  // a sealed name. "b" is left unset to cover an undefined sealed member.
  auto typed = Object::make("Unregistered", {"a", "b"}, true);
  typed->set("a", Value(3.25));
  typed->set("extra", Value("dynamic"));
  auto everything = objectOf({
      {"u", Value()}, {"n", Value(nullptr)}, {"t", Value(true)}, {"f", Value(false)},
      {"i", Value(-123456)}, {"d", Value(-0.125)}, {"inf", Value(std::numeric_limits<double>::infinity())},
      {"nan", Value(std::nan(""))}, {"s", Value("存档 \xF0\x9F\x8E\xB2")}, {"e", Value("")},
      {"mixed", Value(mixed)}, {"typed", Value(typed)}, {"switches", Value(sample::switchTable())},
  });
  const Bytes bytes = encode(Value(everything));
  const Value back = decode(bytes);
  // The table holds a NaN, so this comparison has to take NaN as the same content as NaN, which ==
  // would not.
  EXPECT_TRUE(sameContent(back, Value(everything)));
  EXPECT_EQ(encode(back), bytes);
}

TEST(amf3Codec, DynamicMembersKeepInsertionOrderAndSealedMembersTheirDeclaredOrder) {
  auto first = objectOf({{"zeta", Value(1)}, {"alpha", Value(2)}, {"mid", Value(3)}});
  auto second = objectOf({{"zeta", Value(1)}, {"alpha", Value(2)}, {"mid", Value(3)}});
  // The two objects are built apart, so equal bytes show that the output depends on insertion
  // order and not on addresses or hashing.
  EXPECT_EQ(encode(Value(first)), encode(Value(second)));
  const auto back = decode(encode(Value(first))).asObject();
  std::vector<std::string> keys;
  for (const auto& [k, v] : back->dynamicMembers()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
  first->set("zeta", Value(9));  // replacing keeps the place
  EXPECT_EQ(first->dynamicMembers().entries().front().first, "zeta");
}

TEST(amf3Codec, DecodedReferencesShareOneNodeAndStringsAreWrittenOnce) {
  // The text "house_1" occurs four times in all: as a member name, as that member's value and as
  // two array items. Names and values share one string table, so a single inline copy is expected.
  auto shared = objectOf({{"house_1", Value("house_1")}});
  auto list = arrayOf({Value(shared), Value(shared), Value("house_1"), Value("house_1")});
  const Bytes bytes = encode(Value(list));
  std::string text(bytes.begin(), bytes.end());
  std::size_t count = 0;
  for (std::size_t at = text.find("house_1"); at != std::string::npos; at = text.find("house_1", at + 1)) ++count;
  EXPECT_EQ(count, 1u);
  const auto back = decode(bytes).asArray();
  ASSERT_EQ(back->dense.size(), 4u);
  // Compares pointers: the second item must be the very node read for the first, not an equal
  // copy.
  EXPECT_EQ(back->dense[0].asObject(), back->dense[1].asObject());
  EXPECT_EQ(back->dense[3].asString(), "house_1");
}

TEST(amf3Codec, EqualTraitsBuiltApartAreWrittenOnce) {
  // The third object has the same names in another order. Sealed values are written by position,
  // so it needs traits of its own.
  auto list = arrayOf({Value(Object::make("Point", {"x", "y"})), Value(Object::make("Point", {"x", "y"})),
                       Value(Object::make("Point", {"y", "x"}))});
  const Bytes bytes = encode(Value(list));
  const auto back = decode(bytes).asArray();
  EXPECT_EQ(back->dense[0].asObject()->sharedTraits(), back->dense[1].asObject()->sharedTraits());
  EXPECT_NE(back->dense[0].asObject()->sharedTraits(), back->dense[2].asObject()->sharedTraits());
  // Second object: marker, traits reference 0, two sealed values.
  const Bytes second = {0x0A, 0x01, 0x00, 0x00};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), second.begin(), second.end()), bytes.end());
}

TEST(amf3Codec, DecodeAtPositionReadsConsecutiveValues) {
  Bytes bytes = encode(Value("first"));
  const Bytes more = encode(Value(7));
  bytes.insert(bytes.end(), more.begin(), more.end());
  // The position is read and moved on by each call, which leaves it just behind the value: 7 after
  // "first", then 9 after the integer.
  std::size_t position = 0;
  EXPECT_EQ(decode(bytes, position).asString(), "first");
  EXPECT_EQ(decode(bytes, position).asInt(), 7);
  EXPECT_EQ(position, bytes.size());
  // With nothing left the read throws, and the position stays where it was.
  EXPECT_THROW(decode(bytes, position), DecodeError);
  EXPECT_EQ(position, bytes.size());
}

// A whole buffer holds one value and only valid UTF-8 text; reading one value at a position
// takes whatever is there, as a buffer of several values needs.
TEST(amf3Codec, DecodeWholeRefusesBytesAfterTheValueAndTextThatIsNotUtf8) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;  // empty: the buffer reads whole
  };
  // A length byte of 0x07 means three bytes of text and 0x0D means six. In "a second value" the
  // first integer ends at offset 2 of 4, which gives the numbers in its message. The refused texts
  // include 0xC3, which needs a second byte, 0xC0 0xAF, a two-byte form of "/", and 0xED 0xA0
  // 0x80, which encodes U+D800.
  const std::vector<Case> cases = {
      {"one value", {0x06, 0x07, 'a', 'b', 'c'}, ""},
      {"text of several scripts", {0x06, 0x0D, 0xE5, 0xAD, 0x98, 0xE6, 0xA1, 0xA3}, ""},
      {"text holding NUL", {0x06, 0x07, 'a', 0x00, 'b'}, ""},
      {"a second value", {0x04, 0x01, 0x04, 0x02}, "2 of 4 bytes left after the value at offset 2"},
      {"one stray byte", {0x01, 0x00}, "1 of 2 bytes left"},
      {"a cut sequence", {0x06, 0x03, 0xC3}, "not valid UTF-8"},
      {"a stray continuation byte", {0x06, 0x05, 'a', 0x80}, "not valid UTF-8"},
      {"an overlong form", {0x06, 0x05, 0xC0, 0xAF}, "not valid UTF-8"},
      {"a surrogate", {0x06, 0x07, 0xED, 0xA0, 0x80}, "not valid UTF-8"},
      {"a member name", {0x0A, 0x0B, 0x01, 0x03, 0xFF, 0x04, 0x01, 0x01}, "not valid UTF-8"},
  };
  for (const auto& c : cases) {
    std::size_t position = 0;
    EXPECT_NO_THROW(decode(c.bytes, position)) << c.name;  // the lenient read takes it
    // Tests the first character for the end of the text, so a message may be empty but not null.
    if (!*c.message) {
      EXPECT_TRUE(sameContent(decodeWhole(c.bytes), decode(c.bytes))) << c.name;
      continue;
    }
    try {
      decodeWhole(c.bytes);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DecodeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(amf3Codec, EncoderRefusesWhatTheFormatCannotHold) {
  auto loop = Array::make();
  loop->dense.push_back(Value(loop));
  EXPECT_THROW(encode(Value(loop)), EncodeError);
  loop->dense.clear();  // break the cycle so it is freed

  // An empty name marks the end of the dynamic members in the bytes, so a member with that name
  // could not be told from the end.
  auto emptyKey = Object::make();
  emptyKey->set("", Value(1));
  EXPECT_THROW(encode(Value(emptyKey)), EncodeError);

  // One array wrapped 64 times gives 65 levels, one more than the decoder reads by default.
  Value deep = Value(Array::make());
  for (int i = 0; i < 64; ++i) deep = Value(arrayOf({deep}));
  EXPECT_THROW(encode(deep), EncodeError);

  // A class without a registered alias is a mistake in the calling code, so it is reported as a
  // logic_error and not as an EncodeError.
  ClassRegistry empty;
  EXPECT_THROW(empty.wrap(std::make_shared<sample::GreatSave>()), std::logic_error);
}

TEST(amf3Codec, SealedObjectRefusesUnknownMembers) {
  // Made without the dynamic flag, so only the names listed here can be set.
  auto sealed = Object::make("Point", {"x"});
  sealed->set("x", Value(1));
  EXPECT_THROW(sealed->set("z", Value(2)), std::logic_error);
}

}  // namespace
}  // namespace rt::amf3
