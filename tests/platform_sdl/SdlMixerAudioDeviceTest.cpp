/*
 * Runs the SDL_mixer audio device on SDL's dummy driver and on a driver name that does not exist,
 * so no sound hardware is needed. The driver is chosen through the environment, which has to be
 * set before a device or an opening is constructed. The fixture collects trace lines, and the
 * tests use them to show that a failed opening is reported once and that playing then goes on
 * silently. The later tests play an encoded file built in memory and open the mixer on its own
 * thread.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/sdl/SdlMixerAudioDevice.h"

namespace {

// Five seconds, so it is still playing when the test looks.
rt::Sound longSound() {
  return rt::Sound("tone", 22050, std::vector<std::int16_t>(22050 * 5, 1000));
}

class SdlMixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown must put the previous one back before
    // the fixture is destroyed.
    previous_ = rt::setTraceSink([this](std::string_view line) { trace_.emplace_back(line); });
  }
  void TearDown() override { rt::setTraceSink(std::move(previous_)); }
  std::vector<std::string> trace_;
  rt::TraceSink previous_;
};

TEST_F(SdlMixerAudioDeviceTest, PlaysOnTheDummyDriverAndIgnoresStaleHandles) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::SdlMixerAudioDevice device;
  ASSERT_TRUE(device.isOpen()) << (trace_.empty() ? "" : trace_.front());
  rt::Sound sound = longSound();
  rt::PlayHandle first = device.play(sound, 1, 0.5);
  EXPECT_TRUE(device.isPlaying(first));
  device.stop(first);
  EXPECT_FALSE(device.isPlaying(first));
  // The freed channel is taken again: the stale handle no longer reaches it.
  rt::PlayHandle second = device.play(sound, rt::AudioDevice::LOOP_FOREVER, 1);
  // Handles are not reused even when the channel is, which is why the calls with the old one below
  // change nothing.
  EXPECT_NE(first, second);
  device.stop(first);
  device.setVolume(first, 0);
  EXPECT_TRUE(device.isPlaying(second));
}

TEST_F(SdlMixerAudioDeviceTest, ManyStartsSoundTogether) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::SdlMixerAudioDevice device;
  ASSERT_TRUE(device.isOpen());
  rt::Sound sound = longSound();
  std::vector<rt::PlayHandle> handles;
  // Far more than the 8 channels SDL_mixer has by default. All are started before the first is
  // checked, so a start that took over a busy channel would show.
  for (int i = 0; i < 40; ++i) handles.push_back(device.play(sound, 1, 1));
  for (rt::PlayHandle handle : handles) EXPECT_TRUE(device.isPlaying(handle));
}

TEST_F(SdlMixerAudioDeviceTest, WithoutASoundDeviceItIsSilent) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  rt::SdlMixerAudioDevice device;
  EXPECT_FALSE(device.isOpen());
  ASSERT_EQ(trace_.size(), 1u);
  EXPECT_NE(trace_[0].find("playing silently"), std::string::npos);
  rt::Sound sound = longSound();
  rt::PlayHandle a = device.play(sound, 1, 1);
  rt::PlayHandle b = device.play(sound, 1, 1);
  // Handles stay distinct without a device, so callers need no special case for silence.
  EXPECT_NE(a, b);
  EXPECT_FALSE(device.isPlaying(a));
  device.stop(a);
  EXPECT_EQ(trace_.size(), 1u);
}

}  // namespace

// A sound file loaded from an address is decoded by the mixer itself.
namespace {

// Builds a mono 16-bit PCM file: a 44-byte header and then the samples, all numbers little-endian.
// For 5 seconds the data takes 22050 * 2 * 5 = 220500 bytes, and the RIFF size is 36 more, 220536,
// because it leaves out its own first 8 bytes.
std::vector<std::uint8_t> wavFile(int seconds) {
  const std::uint32_t rate = 22050, bytes = rate * 2 * static_cast<std::uint32_t>(seconds);
  std::vector<std::uint8_t> f;
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { f.push_back(v & 0xFF); f.push_back(v >> 8); };
  auto tag = [&](std::string_view t) {
    for (char c : t) f.push_back(static_cast<std::uint8_t>(c));
  };
  tag("RIFF"); u32(36 + bytes); tag("WAVE"); tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  tag("data"); u32(bytes);
  f.resize(f.size() + bytes, 0x10);
  return f;
}

TEST_F(SdlMixerAudioDeviceTest, AnEncodedFileIsDecodedAndPlayed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::SdlMixerAudioDevice device;
  ASSERT_TRUE(device.isOpen());
  auto track = rt::Sound::encoded("radio", wavFile(5));
  EXPECT_TRUE(device.isPlaying(device.play(*track, 1, 1)));
  auto broken = rt::Sound::encoded("broken", {0x52, 0x49, 0x46, 0x46, 0, 0, 0, 0});
  // Data that cannot be decoded makes play() throw; it does not return a silent handle.
  EXPECT_THROW(device.play(*broken, 1, 1), std::runtime_error);
}

}  // namespace

// The mixer opened on its own thread: what was started before it opened plays once it has.
#include <chrono>
#include <thread>

#include "runtime/platform/sdl/SdlAudioOpening.h"

namespace {

// Polls for at most 500 * 10 ms, about 5 seconds. The result says that the opening has finished,
// not that there is sound: it is true for a failed opening too.
bool pollUntilOpen(rt::SdlAudioOpening& opening) {
  for (int i = 0; i < 500 && !opening.poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return opening.device()->ready();
}

TEST_F(SdlMixerAudioDeviceTest, AStartBeforeTheMixerOpensPlaysOnceItHas) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::SdlAudioOpening opening;
  rt::Sound sound = longSound();
  // The handle is given out before the mixer exists and must stay valid once the start is carried
  // out. Looping keeps the sound from ending during the wait.
  rt::PlayHandle music = opening.device()->play(sound, rt::AudioDevice::LOOP_FOREVER, 1);
  ASSERT_TRUE(pollUntilOpen(opening));
  EXPECT_TRUE(opening.device()->isPlaying(music));
  EXPECT_TRUE(trace_.empty()) << trace_.front();
  opening.device()->stop(music);
  EXPECT_FALSE(opening.device()->isPlaying(music));
}

TEST_F(SdlMixerAudioDeviceTest, AMixerThatFailsToOpenOnItsThreadLeavesOneLine) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  rt::SdlAudioOpening opening;
  rt::PlayHandle music = opening.device()->play(longSound(), 1, 1);
  ASSERT_TRUE(pollUntilOpen(opening));
  ASSERT_EQ(trace_.size(), 1u);
  EXPECT_NE(trace_[0].find("playing silently"), std::string::npos);
  // The start held back during the opening is dropped when the opening fails, and its handle
  // reports nothing playing.
  EXPECT_FALSE(opening.device()->isPlaying(music));
}

}  // namespace
