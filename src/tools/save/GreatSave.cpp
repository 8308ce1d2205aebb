/*
 * Keeps one shared record that is loaded, or made and saved, on the first instance() call. Game
 * objects are then handed out from its in-memory map.
 */
#include "src/tools/save/GreatSave.h"

#include <stdexcept>

#include "src/tools/save/SaveBin.h"
#include "src/tools/utils/myTrace.h"

namespace tools {

std::shared_ptr<GreatSave> GreatSave::loadOrCreate() {
  auto loaded = rt::amf3::ClassRegistry::as<GreatSave>(SaveBin::load(SAVE_NAME));
  if (loaded) {
    myTrace("GreatSave: read the shared record");
    return loaded;
  }
  // The instance is set after this function returns, so if the load or the save throws, the next
  // instance() call tries again.
  auto made = std::make_shared<GreatSave>();
  SaveBin::save(SAVE_NAME, made);
  myTrace("GreatSave: made a new shared record");
  return made;
}

std::shared_ptr<GreatSave> GreatSave::instance() {
  if (!_instance) initSave();
  return _instance;
}

void GreatSave::initSave() { _instance = loadOrCreate(); }

void GreatSave::creatGreatSave() {
  try {
    // The result is dropped: this call leaves the shared instance as it was.
    loadOrCreate();
  } catch (const std::exception& e) {
    myTrace(std::string("GreatSave: ") + e.what());
  }
}

void GreatSave::saveMe() {
  // A non-owning handle: the record is only read while it is written.
  SaveBin::save(SAVE_NAME, std::shared_ptr<GreatSave>(this, [](GreatSave*) {}));
}

rt::amf3::ObjectPtr GreatSave::getGameGreat(const std::string& gameName) {
  // The lookup inserts a missing name, so later calls give the same object, and setGameGreat
  // without isReplace then throws for that name.
  auto& obj = _gameObj[gameName];
  if (!obj) obj = rt::amf3::Object::make();
  return obj;
}

void GreatSave::setGameGreat(const std::string& gameName, rt::amf3::ObjectPtr obj, bool isReplace) {
  auto it = _gameObj.find(gameName);
  if (it != _gameObj.end() && !isReplace)
    throw std::logic_error("setGame(gameName:String, obj:Object, isReplace = false),\n原存档存在,不可以替换.");
  _gameObj[gameName] = std::move(obj);
}

}  // namespace tools
