/*
 * Checks what callers rely on in the audio devices: handles that differ between devices, a
 * readable log of calls, a replaceable current device and clamped volumes. The sounds are short
 * and silent, since only the calls matter. One test swaps the shared current device and has to put
 * null back at its end, or its recorder would stay installed for later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/SilentAudioDevice.h"

namespace {

// 441 zero samples at 22050 Hz make 20 ms of silence.
rt::Sound tinySound(const std::string& name) {
  return rt::Sound(name, 22050, std::vector<std::int16_t>(441));
}

TEST(PlayHandles, AreUniqueAcrossDevices) {
  rt::RecordingAudioDevice first;
  rt::SilentAudioDevice second;
  rt::Sound sound = tinySound("kacha");
  std::set<rt::PlayHandle> seen;
  // Alternating the devices exposes separate counters: if each counted for itself, the second
  // insert would already meet a repeat.
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(seen.insert(first.play(sound, 1, 1)).second);
    EXPECT_TRUE(seen.insert(second.play(sound, 1, 1)).second);
  }
  EXPECT_EQ(seen.count(0), 0u);
}

TEST(RecordingAudioDevice, RecordsEveryCallReadably) {
  rt::RecordingAudioDevice device;
  rt::Sound kaimen = tinySound("kaimen");
  rt::Sound music = tinySound("moti_1");
  rt::PlayHandle door = device.play(kaimen, 1, 0.5);
  rt::PlayHandle track = device.play(music, rt::AudioDevice::LOOP_FOREVER, 1);
  device.setVolume(track, 0.25);
  device.stop(door);
  // This sum matches neither handle from this device. Stopping it is still logged, as "#?", and
  // does not throw.
  device.stop(door + track + 1000);
  EXPECT_EQ(device.log(), (std::vector<std::string>{
                              "play #1 kaimen loops=1 volume=0.5",
                              "play #2 moti_1 loops=2147483647 volume=1",
                              "volume #2 0.25",
                              "stop #1",
                              "stop #?",
                          }));
  EXPECT_FALSE(device.isPlaying(door));
  EXPECT_TRUE(device.isPlaying(track));
  EXPECT_EQ(device.playingNames(), std::vector<std::string>{"moti_1"});
}

TEST(RecordingAudioDevice, StoppingAStaleHandleLeavesANewerStartPlaying) {
  rt::RecordingAudioDevice device;
  rt::Sound sound = tinySound("kacha");
  rt::PlayHandle old = device.play(sound, 1, 1);
  device.stop(old);
  rt::PlayHandle fresh = device.play(sound, 1, 1);
  // The old handle must not act on the sound's name, or this would silence the second start.
  device.stop(old);
  EXPECT_TRUE(device.isPlaying(fresh));
}

TEST(RecordingAudioDevice, CanRefuseToPlay) {
  rt::RecordingAudioDevice device;
  device.setFailPlay(true);
  EXPECT_THROW(device.play(tinySound("x"), 1, 1), std::runtime_error);
  EXPECT_TRUE(device.log().empty());
}

TEST(AudioDeviceCurrent, IsSilentUntilAPlatformInstallsOne) {
  rt::Sound sound = tinySound("x");
  rt::AudioDevice& silent = rt::AudioDevice::current();
  EXPECT_FALSE(silent.isPlaying(silent.play(sound, 1, 1)));

  auto recorder = std::make_shared<rt::RecordingAudioDevice>();
  rt::AudioDevice::setCurrent(recorder);
  rt::AudioDevice::current().play(sound, 1, 1);
  EXPECT_EQ(recorder->calls().size(), 1u);

  // setCurrent hands back the device it replaces. After null, plays go elsewhere, so the
  // recorder's count stays at 1.
  EXPECT_EQ(rt::AudioDevice::setCurrent(nullptr), recorder);
  rt::AudioDevice::current().play(sound, 1, 1);
  EXPECT_EQ(recorder->calls().size(), 1u);
}

TEST(AudioDevice, ClampsVolumes) {
  EXPECT_EQ(rt::clampVolume(-1), 0);
  EXPECT_EQ(rt::clampVolume(0.3), 0.3);
  EXPECT_EQ(rt::clampVolume(7), 1);
  // NaN needs its own case because it compares false with both bounds.
  EXPECT_EQ(rt::clampVolume(std::nan("")), 0);
}

}  // namespace
