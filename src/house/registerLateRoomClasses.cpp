/*
 * Second half of the registration, reached from registerHouseClasses. The four rooms require the
 * transition clip, and the diary requires its three buttons.
 */
#include "src/house/registerLateRoomClasses.h"

#include "runtime/library/Library.h"
#include "src/house/House5Base.h"
#include "src/house/House6Base.h"
#include "src/house/House7Base.h"
#include "src/house/House8Base.h"
#include "src/house/clips/House7VideoClip.h"
#include "src/house/clips/House8DiaryPages.h"
#include "src/house/clips/House8RingClip.h"

void registerLateRoomClasses() {
  auto& lib = rt::Library::instance();
  lib.registerClass<House5Base>("House5Base", {"switchS"});
  lib.registerClass<House6Base>("House6Base", {"switchS"});
  lib.registerClass<House7Base>("House7Base", {"switchS"});
  lib.registerClass<House8Base>("House8Base", {"switchS"});
  // The video looks for its figure in the parent only while playing and tolerates its absence, so
  // it lists no required children of its own.
  lib.registerClass<House7VideoClip>("House7VideoClip");
  lib.registerClass<House8DiaryPages>("House8DiaryPages", {"prev_btn", "next_btn", "back_btn"});
  lib.registerClass<House8RingClip>("House8RingClip");
  lib.registerClass<House8RingGlowClip>("House8RingGlowClip");
}
