/*
 * Keeps the save record of a play, moving it between the running game, AMF3 bytes and the save
 * file. Reading runs from the bytes through the field readers to check(), which repairs the lists
 * or drops the whole game; initSave() falls back to an empty record when nothing usable is found.
 * Saving runs the other way: refreshGameSave() copies the play's state into the record,
 * encodeRecord() makes the bytes and SaveBin stores them. The flag _isSaving is shared by saving
 * and clearing, so that a saveGame() call arriving during either returns at once.
 */
#include "src/play/OstrelSave.h"

#include <algorithm>

#include "runtime/amf3/Codec.h"
#include "runtime/storage/Storage.h"
#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/house/HouseBase.h"
#include "src/layer/item/ItemLayer.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/save/SaveBin.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

using rt::amf3::Value;

namespace {

void note(const std::string& text) { tools::myTrace("OstrelSave: " + text, tools::MyTraceLevel::LEVEL_SYSTEM); }

// Sets the flag for as long as it lives, whichever way the scope is left.
class SavingGuard {
 public:
  // Clearing the flag in the destructor matters when a write throws: a flag left set would make
  // every later saveGame() return without saving.
  explicit SavingGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~SavingGuard() { flag_ = false; }
  SavingGuard(const SavingGuard&) = delete;
  SavingGuard& operator=(const SavingGuard&) = delete;

 private:
  bool& flag_;
};

// Accepts exactly "house_1" to "house_8"; "house_9" fails on the digit and "house_10" on the
// length.
bool isRoomId(const std::string& id) {
  return id.size() == 7 && id.compare(0, 6, "house_") == 0 && id[6] >= '1' && id[6] <= '8';
}

// The whole numbers of an array's dense part; other entries are dropped and noted.
std::optional<std::vector<std::int32_t>> readNumbers(const Value& v, const char* field) {
  // A null field is an ordinary "none" and passes silently; only a value of the wrong type is
  // noted.
  if (v.isNullish()) return std::nullopt;
  if (!v.isArray()) {
    note(std::string(field) + " is not a list; read as none");
    return std::nullopt;
  }
  std::vector<std::int32_t> out;
  for (const Value& item : v.asArray()->dense) {
    std::int32_t n = 0;
    if (rt::amf3::FieldCodec<std::int32_t>::read(item, n)) out.push_back(n);
    else note(std::string(field) + ": an entry that is not a whole number was dropped");
  }
  return out;
}

// The counterpart of readNumbers for texts, with the same treatment of null, wrong types and bad
// entries.
std::optional<std::vector<std::string>> readTexts(const Value& v, const char* field) {
  if (v.isNullish()) return std::nullopt;
  if (!v.isArray()) {
    note(std::string(field) + " is not a list; read as none");
    return std::nullopt;
  }
  std::vector<std::string> out;
  for (const Value& item : v.asArray()->dense) {
    if (item.isString()) out.push_back(item.asString());
    else note(std::string(field) + ": an entry that is not a text was dropped");
  }
  return out;
}

// An absent list is written as null, so it reads back as absent and not as an empty list.
template <class V>
Value listValue(const std::optional<std::vector<V>>& list) {
  return list ? rt::amf3::FieldCodec<std::vector<V>>::toValue(*list) : Value(nullptr);
}

// Keeps the entries that pass and are not yet kept, in order; notes each one dropped.
template <class V, class Pass>
std::vector<V> keepDistinct(const std::vector<V>& list, Pass pass, const char* field) {
  std::vector<V> out;
  for (const V& v : list) {
    // With the amulet rule, {2, 5, 2, 1} becomes {2, 1}: the 5 fails the test and the second 2 is
    // already kept.
    if (pass(v) && std::find(out.begin(), out.end(), v) == out.end()) {
      out.push_back(v);
    } else {
      // The choice is made at compile time because std::to_string does not accept a string.
      if constexpr (std::is_same_v<V, std::string>) note(std::string(field) + ": dropped " + v);
      else note(std::string(field) + ": dropped " + std::to_string(v));
    }
  }
  return out;
}

}  // namespace

// ---- the written form ----

rt::amf3::Fields<OstrelSave> OstrelSave::fields() {
  // The base class's fields come first, then the five that describe a game. The quoted names are
  // part of the written form, so renaming one would cut it off from saves already stored.
  return rt::amf3::Fields<OstrelSave>(tools::SaveBase::fields())
      .add(
          "switchObj",
          [](const OstrelSave& s) -> Value {
            if (!s.switchObj) return nullptr;
            auto obj = rt::amf3::Object::make();
            // Each switch becomes a member of an object without a class alias, the form that
            // readSwitchObj insists on.
            for (const auto& [id, on] : s.switchObj->entries()) obj->set(id, Value(on));
            return obj;
          },
          [](OstrelSave& s, Value v) { s.readSwitchObj(v); })
      .add(
          "currentHouse", [](const OstrelSave& s) -> Value { return s.currentHouse ? Value(*s.currentHouse) : nullptr; },
          [](OstrelSave& s, Value v) {
            // Reset first, so a null or a wrong type leaves no room behind from an earlier value.
            s.currentHouse.reset();
            if (v.isString()) s.currentHouse = v.asString();
            else if (!v.isNullish()) note("currentHouse is not a text; read as none");
          })
      .add(
          "playerArray", [](const OstrelSave& s) { return listValue(s.playerArray); },
          [](OstrelSave& s, Value v) { s.playerArray = readNumbers(v, "playerArray"); })
      .add(
          "itemArray", [](const OstrelSave& s) { return listValue(s.itemArray); },
          [](OstrelSave& s, Value v) { s.itemArray = readTexts(v, "itemArray"); })
      .add(
          "amuletBag", [](const OstrelSave& s) { return listValue(s.amuletBag); },
          [](OstrelSave& s, Value v) { s.amuletBag = readNumbers(v, "amuletBag"); });
}

// Reads the switch table from an anonymous object. An unsuitable value does not throw; it sets
// switchObjRefused_, and check() then drops the game once all fields are in.
void OstrelSave::readSwitchObj(const Value& v) {
  switchObj.reset();
  switchObjRefused_ = false;
  if (v.isNullish()) return;
  if (!v.isObject() || !v.asObject()->alias().empty()) {
    switchObjRefused_ = true;
    return;
  }
  const auto& obj = *v.asObject();
  SwitchTable table;
  auto take = [&](const std::string& id, const Value& value) {
    if (!value.isBool()) note("switch " + id + " is not a Boolean; read as false");
    table.set(id, value.isBool() && value.asBool());
  };
  // AMF3 objects can carry members both as sealed traits and as dynamic ones, so both sets are
  // taken.
  for (std::size_t i = 0; i < obj.traits().sealed.size(); ++i) take(obj.traits().sealed[i], obj.sealedValues()[i]);
  for (const auto& [id, value] : obj.dynamicMembers()) take(id, value);
  switchObj = std::move(table);
}

void OstrelSave::registerClassAlias() {
  rt::amf3::ClassRegistry::shared().registerClassAlias<OstrelSave>(ALIAS, fields());
}

// ---- the read check ----

void OstrelSave::dropGame(const std::string& why) {
  // Clears the five game fields together, so that no room or party survives without its switches;
  // the version stays.
  note("the record holds no game: " + why);
  switchObj.reset();
  currentHouse.reset();
  playerArray.reset();
  itemArray.reset();
  amuletBag.reset();
}

// Runs after decoding and leaves either a game with a valid room and cleaned lists, or no game at
// all. Bad list entries are repaired, but a refused switch table or an invalid room costs the
// whole game.
void OstrelSave::check() {
  if (switchObjRefused_) {
    switchObjRefused_ = false;
    dropGame("its switch table is not an anonymous object");
    return;
  }
  // No switch table means that no game was saved, so there is nothing further to correct.
  if (!switchObj) return;
  if (!currentHouse || !isRoomId(*currentHouse)) {
    dropGame("its room is " + (currentHouse ? "\"" + *currentHouse + "\"" : std::string("none")));
    return;
  }
  // The father first, then the mother and the daughter once each, in saved order.
  std::vector<std::int32_t> party = {Game::PLAYER_BABA};
  // A saved list of mother, father, mother becomes father, mother: the father is already in front
  // and the second mother is a duplicate.
  for (std::int32_t p : playerArray.value_or(std::vector<std::int32_t>{}))
    if ((p == Game::PLAYER_MAMA || p == Game::PLAYER_NVER) && std::find(party.begin(), party.end(), p) == party.end())
      party.push_back(p);
  // A missing list also differs from the corrected party, so it is noted and replaced by the
  // father alone.
  if (playerArray != party) note("the party was corrected to " + std::to_string(party.size()) + " players");
  playerArray = std::move(party);
  // A missing item or amulet list becomes an empty one, so after this point a record with a game
  // has all its lists.
  itemArray = keepDistinct(itemArray.value_or(std::vector<std::string>{}),
                           [](const std::string& id) { return ItemLibrary::isItemId(id); }, "itemArray");
  amuletBag = keepDistinct(amuletBag.value_or(std::vector<std::int32_t>{}),
                           [](std::int32_t a) { return a >= 1 && a <= 3; }, "amuletBag");
}

// Null means that the bytes do not decode or hold another kind of object. A record whose game was
// dropped is still returned, so callers that need a game must ask hasGame() as well.
std::shared_ptr<OstrelSave> OstrelSave::readChecked(std::span<const std::uint8_t> bytes) {
  try {
    Value value = rt::amf3::decodeWhole(bytes);
    auto record = rt::amf3::ClassRegistry::as<OstrelSave>(value);
    if (!record) {
      note("the bytes hold no OstrelSave");
      return nullptr;
    }
    record->check();
    return record;
  } catch (const rt::amf3::DecodeError& e) {
    note(std::string("the bytes do not decode: ") + e.what());
    return nullptr;
  }
}

// ---- the singleton ----

std::shared_ptr<OstrelSave> OstrelSave::instance() {
  if (!_instance) initSave();
  return _instance;
}

// The next instance() call reads the file again.
void OstrelSave::clearInstance() { _instance.reset(); }

void OstrelSave::replaceSave(std::shared_ptr<OstrelSave> load) { _instance = std::move(load); }

// A missing file, a read error and rejected bytes all end in a fresh empty record, so _instance is
// set whichever way the reading goes.
void OstrelSave::initSave() {
  std::shared_ptr<OstrelSave> record;
  try {
    if (auto bytes = rt::Storage::read(tools::SaveBin::pathOf(ID), tools::ObjectLoader::MAX_FILE_BYTES))
      record = readChecked(*bytes);
  } catch (const rt::StorageError& e) {
    note(std::string("the save file cannot be read: ") + e.what());
  }
  _instance = record ? record : std::make_shared<OstrelSave>();
  tools::myTrace("正在读取存档.采用Kavenhall存档策略 方式读取.", tools::MyTraceLevel::LEVEL_DEBUG);
}

// ---- saving ----

std::vector<std::uint8_t> OstrelSave::encodeRecord() const {
  // A non-owning handle: the record is only read while it is written.
  auto self = std::shared_ptr<OstrelSave>(std::shared_ptr<OstrelSave>(), const_cast<OstrelSave*>(this));
  return rt::amf3::encode(self);
}

void OstrelSave::writeRecord() { tools::SaveBin::saveByByteArray(ID, encodeRecord()); }

// Stores the running play, or only the end state when isEnd is set; that branch returns before the
// play's own record is refreshed or written.
void OstrelSave::saveGame(bool isEnd, int _endState) {
  if (_isSaving) return;
  if (isEnd) {
    saveEndState(_endState);
    return;
  }
  SavingGuard guard(_isSaving);
  refreshGameSave();
  writeRecord();
  // Reached only when the write did not throw, so a failed save shows no confirmation.
  onSaveOver();
}

void OstrelSave::saveEndState(int endState) {
  // Nothing reads the end state back, so a failure here is logged and the ending goes on.
  try {
    std::shared_ptr<tools::GreatSave> great;
    try {
      // The shared record is loaded and changed, not built anew, so what it already holds is
      // written back along with the new end state.
      great = rt::amf3::ClassRegistry::as<tools::GreatSave>(tools::SaveBin::load(tools::GreatSave::SAVE_NAME));
    } catch (const rt::amf3::DecodeError& e) {
      note(std::string("the shared record does not decode: ") + e.what());
    }
    // Covers both a failed decode and a value that is not a GreatSave.
    if (!great) great = std::make_shared<tools::GreatSave>();
    great->getGameGreat(ID)->set("endState", Value(static_cast<std::int32_t>(endState)));
    tools::SaveBin::save(tools::GreatSave::SAVE_NAME, great);
  } catch (const std::exception& e) {
    note(std::string("the end state was not written: ") + e.what());
  }
}

// Overwrites the record with copies of the play's current state; nothing reaches the disk until
// the record is encoded and written.
void OstrelSave::refreshGameSave() {
  auto game = Game::game();
  version = game->version;
  switchObj = game->switchObj;
  currentHouse = game->currHouse ? std::optional<std::string>(game->currHouse->houseID) : std::nullopt;
  playerArray = std::vector<std::int32_t>(game->playerArray.begin(), game->playerArray.end());
  std::vector<std::string> items;
  if (auto& panel = game->itemsLayer) {
    for (const auto& vo : panel->listedItems()) items.push_back(vo->itemId());
    // Items lying in the two synthesis slots follow the listed ones. Should an id appear twice
    // this way, check() reduces it to one when the record is read.
    if (panel->synthesis_1) items.push_back(*panel->synthesis_1);
    if (panel->synthesis_2) items.push_back(*panel->synthesis_2);
    amuletBag = std::vector<std::int32_t>(panel->amuletBag.begin(), panel->amuletBag.end());
  } else {
    // Without an inventory panel the record gets empty lists, not absent ones.
    amuletBag = std::vector<std::int32_t>{};
  }
  itemArray = std::move(items);
}

// Also updates the record in memory, but leaves the save file as it was.
std::vector<std::uint8_t> OstrelSave::getGameSaveByteArray() {
  refreshGameSave();
  return encodeRecord();
}

// The bytes must decode to a record with a game before the local file is touched, so refused bytes
// cannot replace an existing save.
bool OstrelSave::saveGameByByteArray(std::span<const std::uint8_t> byteArr) {
  auto record = readChecked(byteArr);
  if (!record || !record->hasGame()) {
    note("the downloaded bytes were refused; the local save is unchanged");
    return false;
  }
  try {
    // The bytes are stored as they came, without the corrections check() made; every later read
    // applies those again.
    tools::SaveBin::saveByByteArray(ID, byteArr);
  } catch (const rt::StorageError& e) {
    note(std::string("the downloaded save was not written: ") + e.what());
    return false;
  }
  // Rereading brings the current record in line with the new file. Anyone still holding the
  // earlier record keeps the old contents.
  initSave();
  return true;
}

// Writes a record without a game over the save and does not delete the file. The guard turns away
// any saveGame() call meanwhile, and a write error passes on to the caller.
void OstrelSave::clearSave(bool) {
  SavingGuard guard(_isSaving);
  switchObj.reset();
  currentHouse.reset();
  playerArray.reset();
  itemArray.reset();
  amuletBag.reset();
  writeRecord();
}

void OstrelSave::onSaveOver() {
  const std::string* text = stringTable::StringTable::getString("common_save").captionText();
  // Without a panel or a caption text the save is still complete and just goes unannounced.
  if (auto& panel = Game::game()->itemsLayer; panel && text) panel->showCenterTips(*text);
}

void OstrelSave::onSaveDelete() {}
