// Interoperability with an independent AMF 3 implementation (the npm package bytearray-node,
// run by node): it reads what we write and we read what it writes, reference tables included.
//
// That package writes and reads the members of a typed sealed object as name/value pairs, where
// the format puts all names in the traits and the values after them. The two forms agree only
// for the first object of a class with zero or one member, which the tests cover both ways. They
// differ for a class of more members, and from the second object of a one-member class on: the
// package refers to the traits already written and then writes the member's name again, where
// the format puts the value. Both forms are checked to be refused, never misread: a save file
// is read whole, so a name read as a value leaves bytes over after the value.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "runtime/amf3/Codec.h"
#include "runtime/amf3/ValueCompare.h"
#include "tests/runtime/amf3/SampleRecord.h"
#include "tests/support/NpmPeer.h"

namespace rt::amf3 {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Bytes = std::vector<uint8_t>;

struct Badge {
  std::string name;
};

using testsupport::shellQuoted;

fs::path peerScript() { return testsupport::sourceDir() / "tests/runtime/amf3/interop/peer.js"; }
fs::path peerFolder() { return testsupport::buildFolder("interop"); }

class amf3Interop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testsupport::installNpmPeer(peerFolder(), "bytearray-node@3.3.5");
  }

  void SetUp() override {
    sample::registerSaveClasses(registry);
    registry.registerClassAlias<Badge>("Badge", Fields<Badge>{}.add("name", &Badge::name));
    scratch = fs::temp_directory_path() / ("amf3-interop-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }

  std::string node(const std::string& args) {
    return testsupport::runCommand("NODE_PATH=" + shellQuoted(peerFolder() / "node_modules") + " node " + shellQuoted(peerScript()) + " " + args);
  }

  Json peerDecodes(const Bytes& bytes) {
    const fs::path file = scratch / "ours.amf";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return Json::parse(node("decode " + shellQuoted(file)));
  }

  Bytes peerEncodes(const std::string& name) {
    const fs::path file = scratch / (name + ".amf");
    node("encode " + name + " " + shellQuoted(file));
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  ClassRegistry registry;
  fs::path scratch;
};

// The JSON form peer.js prints: arrays as {dense, assoc}, objects as {class, members},
// undefined as {undefined: true}, a container met again as {ref: n}.
class Describer {
 public:
  Json describe(const Value& v) {
    switch (v.kind()) {
      case Value::Kind::Undefined: return Json{{"undefined", true}};
      case Value::Kind::Null: return nullptr;
      case Value::Kind::Boolean: return v.asBool();
      case Value::Kind::Integer: return v.asInt();
      case Value::Kind::Double: return v.asDouble();
      case Value::Kind::String: return v.asString();
      case Value::Kind::Array: return container(v.asArray().get(), [&] { return array(*v.asArray()); });
      case Value::Kind::Object: return container(v.asObject().get(), [&] { return object(*v.asObject()); });
      case Value::Kind::Native: return container(v.asNative().object.get(), [&] { return native(v.asNative()); });
    }
    return nullptr;
  }

 private:
  template <class Body>
  Json container(const void* node, Body body) {
    if (auto it = seen_.find(node); it != seen_.end()) return Json{{"ref", it->second}};
    seen_.emplace(node, seen_.size());
    return body();
  }
  Json array(const Array& a) {
    Json dense = Json::array(), assoc = Json::object();
    for (const auto& item : a.dense) dense.push_back(describe(item));
    for (const auto& [k, item] : a.associative) assoc[k] = describe(item);
    return Json{{"dense", dense}, {"assoc", assoc}};
  }
  Json object(const Object& o) {
    Json members = Json::object();
    for (std::size_t i = 0; i < o.sealedValues().size(); ++i) members[o.traits().sealed[i]] = describe(o.sealedValues()[i]);
    for (const auto& [k, item] : o.dynamicMembers()) members[k] = describe(item);
    return Json{{"class", o.alias()}, {"members", members}};
  }
  Json native(const Native& n) {
    Json members = Json::object();
    for (const auto& f : n.info->fields()) {
      alive_.push_back(f.get(n.object.get()));
      members[f.name] = describe(alive_.back());
    }
    return Json{{"class", n.info->alias()}, {"members", members}};
  }
  std::map<const void*, std::size_t> seen_;
  std::vector<Value> alive_;
};

Json describe(const Value& v) { return Describer().describe(v); }

ObjectPtr objectOf(std::vector<std::pair<std::string, Value>> members) {
  auto o = Object::make();
  for (auto& [k, v] : members) o->set(k, std::move(v));
  return o;
}

// The cases of peer.js, built on our side.
std::map<std::string, Value> ourCases(const ClassRegistry& registry) {
  std::map<std::string, Value> cases;
  cases["scalars"] = Value(objectOf({{"u", Value()}, {"n", Value(nullptr)}, {"t", Value(true)}, {"f", Value(false)},
                                     {"i", Value(42)}, {"neg", Value(-7)}, {"top", Value(268435455)},
                                     {"big", Value(268435456.0)}, {"d", Value(1.5)}, {"s", Value("hello")},
                                     {"e", Value("")}, {"cjk", Value("存档")}}));
  cases["strings"] = Value(Array::make({Value("house_1"), Value("house_2"), Value("house_1"),
                                        Value(objectOf({{"house_1", Value("house_2")}})), Value("house_2")}));
  auto shared = objectOf({{"x", Value(1)}});
  cases["shared"] = Value(Array::make({Value(shared), Value(shared), Value(objectOf({{"inner", Value(shared)}}))}));
  cases["traits"] = Value(Array::make({Value(objectOf({{"a", Value(1)}})), Value(objectOf({{"b", Value(2)}})),
                                       Value(objectOf({{"c", Value(3)}}))}));
  auto assoc = Array::make();
  assoc->associative.set("only", Value("assoc"));
  auto mixed = Array::make({Value(1), Value(2), Value(3)});
  mixed->associative.set("key", Value("value"));
  cases["arrays"] = Value(objectOf({{"dense", Value(Array::make({Value("Item_102"), Value("Item_104")}))},
                                    {"empty", Value(Array::make())}, {"assoc", Value(assoc)}, {"mixed", Value(mixed)}}));
  cases["switches"] = Value(sample::anonymousSave());
  cases["great"] = registry.wrap(std::make_shared<sample::GreatSave>());
  cases["badge"] = registry.wrap(std::make_shared<Badge>(Badge{"first"}));
  return cases;
}

TEST_F(amf3Interop, PeerReadsWhatWeWrite) {
  for (const auto& [name, value] : ourCases(registry)) {
    EXPECT_EQ(peerDecodes(encode(value)), describe(value)) << name;
  }
}

TEST_F(amf3Interop, WeReadWhatPeerWritesByteForByteAsWeWouldWriteIt) {
  for (const auto& [name, value] : ourCases(registry)) {
    const Bytes theirs = peerEncodes(name);
    const Value back = decode(theirs, registry);
    EXPECT_TRUE(sameContent(back, value)) << name;
    EXPECT_EQ(describe(back), describe(value)) << name << ": sharing differs";
    EXPECT_EQ(theirs, encode(value)) << name;
  }
}

TEST_F(amf3Interop, PeerSharedObjectReadsAsOneNode) {
  const Value back = decode(peerEncodes("shared"), registry);
  const auto& items = back.asArray()->dense;
  EXPECT_EQ(items[0].asObject(), items[1].asObject());
  EXPECT_EQ(items[2].asObject()->get("inner").asObject(), items[0].asObject());
}

TEST_F(amf3Interop, PeerTypedObjectsComeBackAsTheirClasses) {
  EXPECT_TRUE(decodeAs<sample::GreatSave>(peerEncodes("great"), registry));
  auto badge = decodeAs<Badge>(peerEncodes("badge"), registry);
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->name, "first");
  EXPECT_EQ(peerDecodes(encode(std::make_shared<Badge>(Badge{"x"}), registry))["class"], "Badge");
}

TEST_F(amf3Interop, PeerFormsThatDifferFromTheFormatAreRefusedNotMisread) {
  // SaveRecord {version, score, level} with names and values interleaved.
  EXPECT_THROW(decodeWhole(peerEncodes("record"), registry), DecodeError);
  EXPECT_THROW(decode(peerEncodes("record"), registry), DecodeError);
  // [Badge "first", Badge "second"]: the second names its member after the traits reference.
  const Bytes badges = peerEncodes("badges");
  EXPECT_THROW(decodeWhole(badges, registry), DecodeError) << "a string member cannot take the name's marker";
  // Where the member may hold any kind (here: the class is not registered, so a plain object),
  // reading one value takes the name's reference for the value `false` and leaves the rest.
  const ClassRegistry plain;
  std::size_t position = 0;
  const Value misread = decode(badges, position, plain);
  EXPECT_EQ(misread.asArray()->dense.at(1).asObject()->get("name"), Value(false));
  EXPECT_LT(position, badges.size());
  try {
    decodeWhole(badges, plain);
    FAIL() << "the peer's second Badge was accepted";
  } catch (const DecodeError& e) {
    EXPECT_NE(std::string(e.what()).find("bytes left after the value"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace rt::amf3
