// Starts made while the platform's device is still opening begin on it when it is handed over.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/audio/PendingAudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/core/Trace.h"

namespace {

// The samples are all zero; the tests tell sounds apart by name alone.
rt::Sound tinySound(const std::string& name) { return rt::Sound(name, 22050, std::vector<std::int16_t>(441)); }

TEST(PendingAudioDevice, KeepsStartsUntilTheDeviceOpensThenBeginsThemInOrder) {
  rt::PendingAudioDevice pending;
  rt::Sound music = tinySound("title"), click = tinySound("click"), door = tinySound("door");
  rt::PlayHandle track = pending.play(music, rt::AudioDevice::LOOP_FOREVER, 1);
  rt::PlayHandle tap = pending.play(click, 1, 1);
  rt::PlayHandle stopped = pending.play(door, 1, 1);
  // A volume set before the device opens is folded into the waiting start: the log below shows the
  // play at 0.25 and no separate volume entry.
  pending.setVolume(track, 0.25);
  // A start stopped while waiting never reaches the device, so "door" is missing from the log and
  // the later play of it gets #3.
  pending.stop(stopped);
  EXPECT_TRUE(pending.isPlaying(track));
  EXPECT_FALSE(pending.isPlaying(stopped));
  EXPECT_FALSE(pending.ready());

  auto device = std::make_shared<rt::RecordingAudioDevice>();
  pending.deliver(device);
  EXPECT_TRUE(pending.ready());
  EXPECT_EQ(device->log(),
            (std::vector<std::string>{"play #1 title loops=2147483647 volume=0.25", "play #2 click loops=1 volume=1"}));
  // The handles given out before still reach those starts; later calls go straight through.
  pending.setVolume(track, 0.5);
  pending.stop(tap);
  rt::PlayHandle later = pending.play(door, 1, 0.5);
  EXPECT_TRUE(device->isPlaying(later));
  EXPECT_EQ(device->log().back(), "play #3 door loops=1 volume=0.5");
  EXPECT_EQ(device->log()[2], "volume #1 0.5");
  EXPECT_EQ(device->log()[3], "stop #2");
  EXPECT_TRUE(pending.isPlaying(track));
  EXPECT_FALSE(pending.isPlaying(tap));
}

TEST(PendingAudioDevice, AStartTheOpenedDeviceRefusesIsDroppedWithOneLine) {
  std::vector<std::string> lines;
  auto previous = rt::setTraceSink([&lines](std::string_view l) { lines.emplace_back(l); });
  rt::PendingAudioDevice pending;
  // The Sound is a temporary that is gone before the device is delivered, yet its name must still
  // appear in the trace line.
  rt::PlayHandle refused = pending.play(tinySound("title"), 1, 1);
  auto device = std::make_shared<rt::RecordingAudioDevice>();
  // The refusal must be set before the delivery, since that is when the waiting start is played.
  device->setFailPlay(true);
  pending.deliver(device);
  // The old sink goes back before the assertions: ASSERT_EQ may return early, and the test's sink
  // refers to the local vector.
  rt::setTraceSink(std::move(previous));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("title"), std::string::npos);
  EXPECT_FALSE(pending.isPlaying(refused));
}

}  // namespace
