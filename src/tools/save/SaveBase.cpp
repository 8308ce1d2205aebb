/*
 * Defines the member list that the alias "SaveBase" is registered with; _isSaving is not in it, so
 * the guard is not part of the written form.
 */
#include "src/tools/save/SaveBase.h"

namespace tools {

rt::amf3::Fields<SaveBase> SaveBase::fields() {
  return rt::amf3::Fields<SaveBase>{}
      .add("version", &SaveBase::version)
      .add("gameID", &SaveBase::gameID)
      .add("score", &SaveBase::score)
      .add("level", &SaveBase::level)
      .add("items", &SaveBase::items)
      .add("achievement", &SaveBase::achievement);
}

void initSaveAMF3() { rt::amf3::ClassRegistry::shared().registerClassAlias<SaveBase>("SaveBase", SaveBase::fields()); }

}  // namespace tools
