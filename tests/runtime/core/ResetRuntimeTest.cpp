// The runtime's one reset: every process-wide object it names starts afresh.
#include <gtest/gtest.h>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/core/ResetRuntime.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Create.h"
#include "runtime/library/Library.h"
#include "runtime/services/Settings.h"
#include "runtime/services/UrlOpener.h"

namespace {

// Leaves a mark in several process-wide objects, calls resetRuntimeState() once, then looks each
// object up again and checks that its mark is gone. The marks must all be set before the reset, or
// the later checks would pass without proving anything.
struct Saved {
  int n = 0;
};

TEST(ResetRuntimeTest, EveryRuntimeSingletonStartsAfresh) {
  rt::Runtime::instance().tick();
  // Held past the reset, so a live clip count of 0 cannot come from the clip having been released.
  auto clip = rt::make<rt::MovieClip>();
  rt::Library::instance().loadJson(R"({"symbols": {"A": {}}})", "a.json");
  rt::SoundLibrary::instance().add(std::make_shared<const rt::Sound>("kaimen", 1000, std::vector<std::int16_t>(4)));
  rt::Settings::instance().set("popular.sina", "x");
  auto device = std::make_shared<rt::RecordingAudioDevice>();
  rt::AudioDevice::setCurrent(device);
  rt::UrlOpener::setCurrent(std::make_unique<rt::RecordingUrlOpener>());
  rt::amf3::ClassRegistry::shared().registerClassAlias<Saved>("Saved", rt::amf3::Fields<Saved>());

  rt::resetRuntimeState();

  EXPECT_EQ(rt::Runtime::instance().tickCount(), 0);
  EXPECT_EQ(rt::Runtime::instance().liveClipCount(), 0u);  // the old frame loop is gone with its clips
  EXPECT_FALSE(rt::Library::instance().hasSymbol("A"));
  EXPECT_EQ(rt::SoundLibrary::instance().find("kaimen"), nullptr);
  EXPECT_EQ(rt::Settings::instance().get("popular.sina", "default"), "default");
  // The test still owns the old device, so its address cannot have been reused for a new one.
  EXPECT_NE(&rt::AudioDevice::current(), device.get());
  // The opener was handed over with no pointer kept, so its type is checked instead of its
  // address.
  EXPECT_EQ(dynamic_cast<rt::RecordingUrlOpener*>(&rt::UrlOpener::current()), nullptr);
  EXPECT_EQ(rt::amf3::ClassRegistry::shared().byAlias("Saved"), nullptr);
}

}  // namespace
