/*
 * Fills the shared rt::Library with the game's symbols from the files embedded in the program. The
 * classes are registered before the files are loaded, so they are known by the time symbols refer
 * to them, and the check comes last, when the whole set is in place.
 */
#include "app/harness/GameLibrary.h"

#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/Library.h"
#include "src/play/registerControllerClasses.h"
#include "src/house/registerHouseClasses.h"
#include "src/shell/Quenfold.h"
#include "src/layer/registerLayerClasses.h"
#include "src/minigame/registerMiniGameClasses.h"

namespace library_assets {
std::string_view resource(std::string_view path);
std::vector<std::string_view> resourceNames();
}  // namespace library_assets

namespace gamesupport {

void registerGameClasses() {
  registerShellClasses();
  registerControllerClasses();
  registerLayerClasses();
  registerMiniGameClasses();
  registerHouseClasses();
}

int loadGameLibrary() {
  registerGameClasses();
  auto& lib = rt::Library::instance();
  for (auto name : library_assets::resourceNames())
    lib.loadJson(std::string(library_assets::resource(name)), "assets/library/" + std::string(name));
  lib.check();
  // Counts what the shared library holds in total after loading.
  return static_cast<int>(lib.symbolNames().size());
}

}  // namespace gamesupport
