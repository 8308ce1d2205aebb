/*
 * Ties the names that library symbols carry to the C++ classes of the play's layers and inventory.
 * Most entries also hand over the class's own list of needed child names, so a change to such a
 * list belongs in the class and not here.
 */
#include "src/layer/registerLayerClasses.h"

#include "runtime/library/Library.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MainLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/SightLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/TextLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemBox.h"
#include "src/layer/item/ItemLayer.h"

void registerLayerClasses() {
  auto& lib = rt::Library::instance();
  lib.registerClass<TalkLayer>("TalkLayer", TalkLayer::requiredNames());
  lib.registerClass<TextLayer>("TextLayer", TextLayer::requiredNames());
  lib.registerClass<BlackLayer>("BlackLayer", BlackLayer::requiredNames());
  lib.registerClass<UILayer>("UILayer", UILayer::requiredNames());
  lib.registerClass<MainLayer>("MainLayer", MainLayer::requiredNames());
  // SightLayer, like MiniGameLayer and EffectsLayer below, passes no name list, so its
  // registration states no needed children.
  lib.registerClass<SightLayer>("SightLayer");
  lib.registerClass<MiniGameLayer>("MiniGameLayer");
  lib.registerClass<HelpLayer>("HelpLayer", HelpLayer::requiredNames());
  lib.registerClass<EffectsLayer>("EffectsLayer");
  lib.registerClass<AlertLayer>("AlertLayer", AlertLayer::requiredNames());
  lib.registerClass<ItemBox>("ItemBox", ItemBox::requiredNames());
  // The qualified name is a second name for the entry made just above.
  lib.registerAlias(ItemBox::QUALIFIED_NAME, "ItemBox");
  lib.registerClass<ItemLayer>("ItemLayer", ItemLayer::requiredNames());
}
