#pragma once
// The shared record "great": one object per game name, kept in memory only. Its written form
// has no members, so a record read back from the file starts with an empty map.
#include <map>
#include <memory>
#include <string>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/amf3/Object.h"

namespace tools {

class GreatSave {
 public:
  static constexpr const char* SAVE_NAME = "great";

  static std::shared_ptr<GreatSave> instance();
  // Loads "great", or makes and saves a new empty record; becomes the shared instance.
  static void initSave();
  // Makes sure the file exists; errors are written to the debug output and ignored.
  static void creatGreatSave();
  // The written members: none.
  static rt::amf3::Fields<GreatSave> fields() { return {}; }

  void saveMe();
  rt::amf3::ObjectPtr getGameGreat(const std::string& gameName);
  void setGameGreat(const std::string& gameName, rt::amf3::ObjectPtr obj, bool isReplace = true);

  static void resetForTests() { _instance.reset(); }

 private:
  static std::shared_ptr<GreatSave> loadOrCreate();
  static inline std::shared_ptr<GreatSave> _instance;
  std::map<std::string, rt::amf3::ObjectPtr> _gameObj;
};

}  // namespace tools
