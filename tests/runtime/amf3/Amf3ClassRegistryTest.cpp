// Registered classes: one field list writes and reads a record; subclasses extend their base.
#include <gtest/gtest.h>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/ValueCompare.h"
#include "tests/runtime/amf3/SampleRecord.h"

namespace rt::amf3 {
namespace {

using sample::GreatSave;
using sample::OstrelSave;
using sample::SaveBase;

// Every test gets its own fixture object, and with it a fresh registry that already holds the
// sample save classes. A test can therefore add an alias or register one again without changing
// what the others see.
class amf3ClassRegistry : public ::testing::Test {
 protected:
  void SetUp() override { sample::registerSaveClasses(registry); }
  ClassRegistry registry;
};

TEST_F(amf3ClassRegistry, RecordRoundTripsAsItsOwnClass) {
  auto save = sample::midGameSave();
  // Set to the opposite of what is expected after reading, so the check further down can tell a
  // member that was skipped from one that was written.
  save->_isSaving = true;
  const auto bytes = encode(save, registry);
  auto back = decodeAs<OstrelSave>(bytes, registry);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->version, "v1.9.1");
  EXPECT_FALSE(back->gameID.has_value());
  EXPECT_EQ(back->level, 1);
  EXPECT_TRUE(back->items.isNull());
  EXPECT_EQ(back->currentHouse, "house_3");
  EXPECT_EQ(back->playerArray, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(back->itemArray, save->itemArray);
  EXPECT_EQ(back->amuletBag, (std::vector<int32_t>{2, 1}));
  EXPECT_TRUE(sameContent(back->switchObj, save->switchObj));
  EXPECT_EQ(back->switchObj.asObject()->dynamicMembers().size(), 146u);
  EXPECT_FALSE(back->_isSaving) << "a member outside the field list is not written";
  // Writing the record that was read must give the same bytes again, so nothing was lost or
  // reordered on the way.
  EXPECT_EQ(encode(back, registry), bytes);
}

TEST_F(amf3ClassRegistry, SealedOrderIsTheBaseFieldsThenTheSubclassFields) {
  // An empty registry does not know the alias, so the reader hands back the object with its traits
  // as they stand in the bytes. That makes the written order visible.
  const Value plain = decode(encode(sample::midGameSave(), registry), ClassRegistry{});
  ASSERT_TRUE(plain.isObject()) << "an unregistered alias reads as a plain object";
  const auto& traits = plain.asObject()->traits();
  EXPECT_EQ(traits.alias, "OstrelSave");
  EXPECT_FALSE(traits.dynamic);
  EXPECT_EQ(traits.sealed, (std::vector<std::string>{"version", "gameID", "score", "level", "items", "achievement",
                                                     "switchObj", "currentHouse", "playerArray", "itemArray",
                                                     "amuletBag"}));
  EXPECT_EQ(plain.asObject()->get("version").asString(), "v1.9.1");
}

TEST_F(amf3ClassRegistry, UnregisteredAliasWritesBackTheSameBytes) {
  const auto bytes = encode(sample::midGameSave(), registry);
  // The plain object keeps the alias and the sealed names, so it can be written again without the
  // class being known to either call.
  EXPECT_EQ(encode(decode(bytes, ClassRegistry{})), bytes);
}

TEST_F(amf3ClassRegistry, MembersAbsentFromTheBytesKeepTheirStartValues) {
  auto partial = Object::make("OstrelSave", {"version", "score", "unknownMember"});
  partial->set("version", Value("v0"));
  partial->set("score", Value(12.0));  // a whole double fills an int member
  partial->set("unknownMember", Value("dropped"));
  // Registering the alias a second time puts this factory in place of the fixture's. The bytes
  // carry no level, so the 7 checked below can only come from the factory.
  registry.registerClassAlias<OstrelSave>("OstrelSave", sample::ostrelSaveFields(), [] {
    auto s = std::make_shared<OstrelSave>();
    s->level = 7;  // the factory's start value
    return s;
  });
  auto back = decodeAs<OstrelSave>(encode(Value(partial)), registry);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->version, "v0");
  EXPECT_EQ(back->score, 12);
  EXPECT_EQ(back->level, 7);
  EXPECT_TRUE(back->switchObj.isNull());
  EXPECT_FALSE(back->itemArray.has_value());
}

TEST_F(amf3ClassRegistry, MemberOfTheWrongKindIsADecodeErrorNamingIt) {
  struct Case {
    const char* member;
    Value value;
  };
  // Each object has one sealed member of a kind its field cannot take. A number with a fraction,
  // 1.5, is refused for an int member, while the 12.0 of the test above is accepted.
  for (const Case& c : {Case{"score", Value("ten")}, Case{"score", Value(1.5)}, Case{"version", Value(nullptr)},
                        Case{"itemArray", Value(Array::make({Value(3)}))}, Case{"playerArray", Value("1,2")}}) {
    auto o = Object::make("OstrelSave", {c.member});
    o->set(c.member, c.value);
    try {
      decode(encode(Value(o)), registry);
      ADD_FAILURE() << c.member << " accepted a " << kindName(c.value.kind());
    } catch (const DecodeError& e) {
      // The name is looked for with its quotes, so the message has to name the member itself and
      // not just contain the word.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.member + "\""), std::string::npos) << e.what();
    }
  }
}

TEST_F(amf3ClassRegistry, EmptyRecordWritesOnlyItsAlias) {
  const auto bytes = encode(std::make_shared<GreatSave>(), registry);
  // 0x0A marks an object. 0x03 says that object and traits are both inline, not dynamic, with no
  // sealed members. 0x13 is 19, or 9 * 2 + 1: an inline string of nine bytes.
  const std::vector<uint8_t> expected = {0x0A, 0x03, 0x13, 'G', 'r', 'e', 'a', 't', 'S', 'a', 'v', 'e'};
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(decodeAs<GreatSave>(bytes, registry));
  EXPECT_FALSE(decodeAs<OstrelSave>(bytes, registry)) << "a value of another class is not an OstrelSave";
}

TEST_F(amf3ClassRegistry, SameRecordTwiceIsOneObjectAfterReading) {
  auto save = sample::midGameSave();
  // The same record is wrapped twice, yet identity has to survive: the check at the end compares
  // pointers, not contents.
  auto list = Array::make({registry.wrap(save), registry.wrap(save)});
  const Value back = decode(encode(Value(list)), registry);
  auto a = registry.as<OstrelSave>(back.asArray()->dense[0]);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, registry.as<OstrelSave>(back.asArray()->dense[1]));
}

TEST_F(amf3ClassRegistry, GetterSetterFieldsServeBothWays) {
  struct Counter {
    int32_t hidden = 0;
  };
  // The getter doubles and the setter halves, so a hidden 21 is written as 42 and read back as 21.
  registry.registerClassAlias<Counter>(
      "Counter", Fields<Counter>{}.add(
                     "count", [](const Counter& c) { return c.hidden * 2; },
                     [](Counter& c, int32_t v) { c.hidden = v / 2; }));
  auto c = std::make_shared<Counter>();
  c->hidden = 21;
  auto back = decodeAs<Counter>(encode(c, registry), registry);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hidden, 21);
  // Reading without the class shows the 42 in the bytes. The round trip alone would also pass if
  // neither function were applied.
  EXPECT_EQ(decode(encode(c, registry), ClassRegistry{}).asObject()->get("count").asInt(), 42);
}

}  // namespace
}  // namespace rt::amf3
