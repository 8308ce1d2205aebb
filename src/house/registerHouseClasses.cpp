/*
 * Binds the class names used by the library to C++ types, each with the child names it requires;
 * rooms 5 to 8 follow through registerLateRoomClasses, so one call covers all eight rooms.
 */
#include "src/house/registerHouseClasses.h"

#include "runtime/library/Library.h"
#include "src/house/House1Base.h"
#include "src/house/House2Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "src/house/SwitchScenesBase.h"
#include "src/house/registerLateRoomClasses.h"

void registerHouseClasses() {
  auto& lib = rt::Library::instance();
  lib.registerClass<SwitchScenesBase>("SwitchScenesBase", SwitchScenesBase::requiredNames());
  lib.registerClass<House1Base>("House1Base", {"switchS"});
  lib.registerClass<House2Base>("House2Base", {"switchS"});
  lib.registerClass<House3Base>("House3Base", {"switchS"});
  lib.registerClass<House4Base>("House4Base", {"switchS"});
  registerLateRoomClasses();
}
