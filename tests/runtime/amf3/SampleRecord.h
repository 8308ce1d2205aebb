#pragma once
// A save record shaped like the game's: a base record class, a subclass that adds the play
// state (an anonymous object of 146 booleans, a room id, short lists), and an empty record.
// Used by the codec tests, the corpus, the fuzz target and the benchmark.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/amf3/Codec.h"

namespace rt::amf3::sample {

struct SaveBase {
  std::string version;
  std::optional<std::string> gameID;
  int32_t score = 0;
  int32_t level = 1;
  Value items = nullptr;
  Value achievement = nullptr;
  bool _isSaving = false;  // not written
};

struct OstrelSave : SaveBase {
  Value switchObj = nullptr;
  std::optional<std::string> currentHouse;
  std::optional<std::vector<int32_t>> playerArray;
  std::optional<std::vector<std::string>> itemArray;
  std::optional<std::vector<int32_t>> amuletBag;
};

struct GreatSave {};

inline Fields<SaveBase> saveBaseFields() {
  return Fields<SaveBase>{}
      .add("version", &SaveBase::version)
      .add("gameID", &SaveBase::gameID)
      .add("score", &SaveBase::score)
      .add("level", &SaveBase::level)
      .add("items", &SaveBase::items)
      .add("achievement", &SaveBase::achievement);
}

inline Fields<OstrelSave> ostrelSaveFields() {
  return Fields<OstrelSave>(saveBaseFields())
      .add("switchObj", &OstrelSave::switchObj)
      .add("currentHouse", &OstrelSave::currentHouse)
      .add("playerArray", &OstrelSave::playerArray)
      .add("itemArray", &OstrelSave::itemArray)
      .add("amuletBag", &OstrelSave::amuletBag);
}

inline void registerSaveClasses(ClassRegistry& registry) {
  registry.registerClassAlias<SaveBase>("SaveBase", saveBaseFields());
  registry.registerClassAlias<OstrelSave>("OstrelSave", ostrelSaveFields());
  registry.registerClassAlias<GreatSave>("GreatSave", Fields<GreatSave>{});
}

// The switch table: "sw_1" .. "sw_146", every third one on.
inline ObjectPtr switchTable(int count = 146) {
  auto table = Object::make();
  for (int i = 1; i <= count; ++i) table->set("sw_" + std::to_string(i), Value(i % 3 == 0));
  return table;
}

// The same fields as a plain (anonymous) object: the "switches" case of interop/peer.js.
inline ObjectPtr anonymousSave() {
  auto o = Object::make();
  o->set("switchObj", Value(switchTable()));
  o->set("currentHouse", Value("house_3"));
  o->set("playerArray", Value(Array::make({Value(1), Value(2), Value(3)})));
  o->set("itemArray", Value(Array::make({Value("Item_102"), Value("Item_104")})));
  o->set("amuletBag", Value(Array::make()));
  return o;
}

// A record as a save in the middle of a play writes it.
inline std::shared_ptr<OstrelSave> midGameSave() {
  auto save = std::make_shared<OstrelSave>();
  save->version = "v1.9.1";
  save->switchObj = Value(switchTable());
  save->currentHouse = "house_3";
  save->playerArray = std::vector<int32_t>{1, 2, 3};
  save->itemArray = std::vector<std::string>{"Item_101", "Item_107", "Item_102", "Item_104"};
  save->amuletBag = std::vector<int32_t>{2, 1};
  return save;
}

}  // namespace rt::amf3::sample
