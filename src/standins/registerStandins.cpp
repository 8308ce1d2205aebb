#include "src/standins/registerStandins.h"

#include "runtime/library/Library.h"
#include "src/standins/StandinHouse.h"

void registerStandinClasses() {
  auto& lib = rt::Library::instance();
  for (int n = 1; n <= 8; ++n)
    lib.registerClass("House" + std::to_string(n) + "Base",
                      [n] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<StandinHouse>(n)); });
}
