/*
 * Makes both classes known to the shared library under the names given as strings here.
 */
#include "src/play/registerControllerClasses.h"

#include "runtime/library/Library.h"
#include "src/amulet/AmuletBase.h"
#include "src/house/ClickArea.h"

void registerControllerClasses() {
  auto& lib = rt::Library::instance();
  lib.registerClass<AmuletBase>("AmuletBase");
  lib.registerClass<ClickArea>("ClickArea");
}
