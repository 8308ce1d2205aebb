#pragma once
// The game's save record: the switch table, the current room, the party, the item ids and the
// amulets; written on demand as record "ostrel". A record read from a file or from downloaded
// bytes is checked before anything uses it, without rewriting what is stored.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/amf3/Object.h"
#include "src/play/SwitchTable.h"
#include "src/tools/save/SaveBase.h"

class OstrelSave : public tools::SaveBase {
 public:
  static constexpr const char* ID = "ostrel";
  static constexpr const char* ALIAS = "OstrelSave";

  static std::shared_ptr<OstrelSave> instance();
  static void clearInstance();
  static void replaceSave(std::shared_ptr<OstrelSave> load);
  // Registers the class alias "OstrelSave" (the document class's initAMF3 calls it).
  static void registerClassAlias();
  static rt::amf3::Fields<OstrelSave> fields();

  // The record decoded from bytes that hold exactly one value and checked; null when the bytes
  // do not decode whole to an OstrelSave.
  static std::shared_ptr<OstrelSave> readChecked(std::span<const std::uint8_t> bytes);

  // The switch table (written as an anonymous object of Booleans); none: the record holds no
  // game. After check() a record with a game has all five game fields set.
  std::optional<SwitchTable> switchObj;
  std::optional<std::string> currentHouse;
  std::optional<std::vector<std::int32_t>> playerArray;
  std::optional<std::vector<std::string>> itemArray;
  std::optional<std::vector<std::int32_t>> amuletBag;

  bool hasGame() const { return switchObj.has_value(); }
  bool isSaving() const { return _isSaving; }

  // The normal save (from the inventory panel's save button), or with isEnd the ending path.
  // A failed write of the normal save throws after releasing the guard.
  void saveGame(bool isEnd = false, int _endState = -1);
  void refreshGameSave();
  std::vector<std::uint8_t> getGameSaveByteArray();
  // A download: checked in memory, then written unchanged and read back. Returns whether the
  // bytes were accepted; refused bytes change neither the file nor the record.
  bool saveGameByByteArray(std::span<const std::uint8_t> byteArr);
  void clearSave(bool isAlert = false);

  // The one check of what a record must hold to be a game, used by the start-up read, the
  // download check and Continue: the switch table an anonymous object (each switch true only for
  // Boolean true, as read), a room "house_1" ... "house_8", the party the father first and then
  // players 2 and 3 at most once each, known items once each, amulets 1 to 3 once each. A record
  // that fails the first two holds no game afterwards; the rest is corrected. Logs each change.
  void check();

 protected:
  static void initSave();

 private:
  void onSaveOver();
  void onSaveDelete();
  void writeRecord();
  void saveEndState(int endState);
  std::vector<std::uint8_t> encodeRecord() const;
  void readSwitchObj(const rt::amf3::Value& v);
  void dropGame(const std::string& why);
  static inline std::shared_ptr<OstrelSave> _instance;
  // Set while reading when switchObj held something other than an anonymous object.
  bool switchObjRefused_ = false;
};
