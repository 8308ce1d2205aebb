/*
 * Drives SoundManager against a recording device and compares the exact device calls and trace
 * lines, so the order of stops and starts counts as much as the result. Registration, the two
 * switches and activation together decide whether a request reaches the device, is only
 * remembered, or is dropped. The manager, the device, the trace sink and the sound library are
 * process-wide, so the fixtures reset them around a test. A second fixture loads music by address
 * and scripts the HTTP answers, which take effect on a tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Trace.h"
#include "src/tools/sound/SoundManager.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/ScriptedHttpClient.h"

namespace {

using tools::SoundManager;
using Lines = std::vector<std::string>;

// The endless loop count, which shows as 2147483647 in the device log.
constexpr std::uint32_t kCycle = SoundManager::PLAY_CYCLE;

// A recording device, captured trace lines and a library of tiny sounds, around a fresh
// registry with both switches off.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The registry is reset first, so no entry or switch from an earlier test meets the new device.
  void SetUp() override {
    SoundManager::resetForTests();
    rt::AudioDevice::setCurrent(device_);
    // The earlier sink is kept to be put back, as this one captures the fixture and must not
    // outlive it.
    previousSink_ = rt::setTraceSink([this](std::string_view line) { trace_.emplace_back(line); });
    for (const char* name : {"kaimen", "noMen", "kacha", "moti_1", "moti_3", "moti_4"}) {
      // 250 samples at 1000 a second last 250 milliseconds, the totalTime that the music test
      // expects.
      rt::SoundLibrary::instance().add(std::make_shared<const rt::Sound>(
          name, 1000, std::vector<std::int16_t>(250)));
    }
  }
  // Puts the shared state back before the fixture's own members, which the sink writes to, are
  // destroyed.
  void TearDown() override {
    rt::setTraceSink(std::move(previousSink_));
    rt::AudioDevice::setCurrent(nullptr);
    rt::SoundLibrary::instance().clear();
    SoundManager::resetForTests();
  }

  static std::shared_ptr<const rt::Sound> sound(const std::string& name) {
    return rt::SoundLibrary::instance().find(name);
  }
  SoundManager& manager() { return SoundManager::instance(); }

  // Registration and switches as at start-up, then a clean log.
  void startUp() {
    // noMen is the one entry with a volume below 1, so tests can tell a registered volume from a
    // full or a one-time one.
    manager().addSoundBySound(sound("kaimen"), 1, "kaimen");
    manager().addSoundBySound(sound("kacha"), 1, "kacha");
    manager().addSoundBySound(sound("noMen"), 0.5, "noMen");
    for (const char* track : {"moti_1", "moti_3", "moti_4"}) {
      // Without the link flag the name passed here is not used. The track is listed under its
      // class name, which is the same word.
      manager().addMusicBySound(sound(track), 1, track);
    }
    manager().isMusicPlay(true);
    manager().isSoundPlay(true);
    clearLogs();
  }
  void clearLogs() {
    // Clearing also restarts the device's play numbers, so the first start after it is #1 again.
    device_->clear();
    trace_.clear();
  }

  // Shared with AudioDevice while a test runs. The fixture keeps its own pointer to read the log.
  std::shared_ptr<rt::RecordingAudioDevice> device_ = std::make_shared<rt::RecordingAudioDevice>();
  Lines trace_;
  rt::TraceSink previousSink_;
};

// Volumes are held between 0 and 1: 3 becomes 1 and -2 becomes 0. A second registration of the
// same name is refused, so kaimen keeps 1 and does not take 0.5.
TEST_F(SoundManagerTest, RegistrationClampsAndKeepsTheFirst) {
  manager().addSoundBySound(sound("kaimen"), 1);
  manager().addSoundBySound(sound("kaimen"), 0.5);
  manager().addSoundBySound(sound("kacha"), 3);
  manager().addSoundBySound(sound("noMen"), -2);
  EXPECT_EQ(manager().soundObj("kaimen")->transform.volume, 1);
  EXPECT_EQ(manager().soundObj("kacha")->transform.volume, 1);
  EXPECT_EQ(manager().soundObj("noMen")->transform.volume, 0);
  // The [1] at the end of a line is not the volume, since noMen has it with a volume of 0.
  EXPECT_EQ(trace_, (Lines{"SoundManager添加了音效 kaimen[1]",
                           "SoundManager认为您已经添加了音效 kaimen ，停止了本次操作。 [1]",
                           "SoundManager添加了音效 kacha[1]", "SoundManager添加了音效 noMen[1]"}));
}

// An effect is found under the given name only. The class name stops working as an id.
TEST_F(SoundManagerTest, AnEffectNameReplacesTheClassName) {
  manager().addSoundBySound(sound("kacha"), 1, "click");
  EXPECT_NE(manager().soundObj("click"), nullptr);
  EXPECT_EQ(manager().soundObj("kacha"), nullptr);
}

TEST_F(SoundManagerTest, MusicIsNamedByItsClassUnlessItComesFromALink) {
  manager().addMusicBySound(sound("moti_1"), 0.7, "title");
  // The last argument marks the track as coming from a link, and only then does "rooms" become its
  // id. Without it "title" above is dropped in favour of moti_1.
  manager().addMusicBySound(sound("moti_3"), 2, "rooms", true);
  ASSERT_NE(manager().musicObj("moti_1"), nullptr);
  EXPECT_EQ(manager().musicObj("title"), nullptr);
  EXPECT_EQ(manager().musicObj("moti_1")->transform.volume, 0.7);
  EXPECT_EQ(manager().musicObj("moti_1")->totalTime, 250);
  // Registering a track does not start it.
  EXPECT_FALSE(manager().musicObj("moti_1")->isPlay);
  ASSERT_NE(manager().musicObj("rooms"), nullptr);
  EXPECT_EQ(manager().musicObj("rooms")->transform.volume, 1);
  manager().addMusicBySound(sound("moti_1"), 1);
  EXPECT_EQ(trace_.back(), "SoundManager认为您已经添加了音乐 moti_1 ，停止了本次操作。 [1]");
}

TEST_F(SoundManagerTest, AddSoundTakesTheLibrarySound) {
  manager().addSound("kaimen", 0.25);
  manager().addMusic("moti_4");
  // The entry points to the library's own sound and not to a copy.
  EXPECT_EQ(manager().soundObj("kaimen")->sound, sound("kaimen"));
  EXPECT_EQ(manager().soundObj("kaimen")->transform.volume, 0.25);
  EXPECT_NE(manager().musicObj("moti_4"), nullptr);
  // A name the library lacks throws, whereas playing an unregistered id only writes a trace line.
  EXPECT_THROW(manager().addSound("nothing"), std::invalid_argument);
  EXPECT_THROW(manager().addMusic("nothing"), std::invalid_argument);
}

TEST_F(SoundManagerTest, EffectsAreSilentWhenOffOrInactive) {
  struct Case {
    bool soundOn;
    bool active;
  };
  for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    // The loop needs a fresh registry per case, or startUp would register the same names again and
    // be refused.
    SoundManager::resetForTests();
    startUp();
    manager().isSoundPlay(c.soundOn);
    manager().isActivate(c.active);
    clearLogs();
    manager().playSound("kaimen");
    // Silence holds for an unknown id too: the switch and activation are checked before the id is
    // looked up, so not even the "not found" line appears.
    manager().playSound("unknown");
    EXPECT_TRUE(device_->log().empty()) << c.soundOn << c.active;
    EXPECT_TRUE(trace_.empty()) << c.soundOn << c.active;
  }
}

// 0.8 goes to one start only, and the next one is back at the registered 0.5. A one-time volume is
// clamped like a registered one, so 5 plays as 1.
TEST_F(SoundManagerTest, AOneTimeVolumeLeavesTheRegisteredOne) {
  startUp();
  manager().playSound("noMen", 1, 0.8);
  manager().playSound("noMen");
  manager().playSound("kaimen", 3, 5);
  EXPECT_EQ(device_->log(), (Lines{"play #1 noMen loops=1 volume=0.8",
                                   "play #2 noMen loops=1 volume=0.5",
                                   "play #3 kaimen loops=3 volume=1"}));
  EXPECT_EQ(trace_, (Lines{"SoundManager播放音效 noMen 并使用了临时音量：0.8[1]",
                           "SoundManager播放音效 noMen 音量：0.5[1]",
                           "SoundManager播放音效 kaimen 并使用了临时音量：1[1]"}));
  EXPECT_EQ(manager().soundObj("noMen")->transform.volume, 0.5);
}

TEST_F(SoundManagerTest, OnlyTheLatestStartOfAnEffectCanBeStopped) {
  startUp();
  manager().playSound("kacha");
  manager().playSound("kacha");
  // An entry holds one channel, and the second start took the place of the first. The stop
  // therefore reaches #2, while #1 plays on with nothing left to stop it by name.
  manager().stopSound("kacha");
  EXPECT_EQ(device_->playingNames(), Lines{"kacha"});
  EXPECT_EQ(device_->log().back(), "stop #2");
}

TEST_F(SoundManagerTest, UnknownIdsWriteALineAndChangeNothing) {
  startUp();
  // A track is running so that the test can show that a bad music id neither stops nor replaces
  // it.
  manager().playMusic("moti_1", kCycle);
  trace_.clear();
  manager().playSound("nope");
  manager().stopSound("nope");
  manager().playMusic("nope", kCycle);
  manager().stopMusic("nope");
  EXPECT_EQ(trace_,
            (Lines{"SoundManager没找到这个音效。sndName = nope[1]",
                   "SoundManager正在执行停止音效操作，但是没找到这个音效，不能停止。[1]",
                   "SoundManager没找到这个音乐。sndName = nope[1]",
                   "SoundManager正在执行停止音乐操作，但是没找到这个音乐，不能停止。sndName = nope[1]"}));
  EXPECT_EQ(device_->log(), Lines{"play #1 moti_1 loops=2147483647 volume=1"});
  EXPECT_EQ(manager().currentMusicName, "moti_1");
  EXPECT_EQ(device_->playingNames(), Lines{"moti_1"});
}

TEST_F(SoundManagerTest, ChoosingTheCurrentTrackAgainIsSkippedUnlessPlayedAgain) {
  startUp();
  manager().playMusic("moti_1", kCycle);
  // The same id is skipped, so the device sees one start and the music does not jump back to its
  // beginning.
  manager().playMusic("moti_1", kCycle);
  EXPECT_EQ(trace_, (Lines{"SoundManager播放音乐 moti_1 音量：1[1]",
                           "SoundManager 这个音乐ID与当前播放的一致,直接跳过。[1]"}));
  trace_.clear();
  // The final true forces a restart: #1 is stopped before #2 begins, now with one loop and a
  // one-time volume of 0.5.
  manager().playMusic("moti_1", 1, 0.5, 0, true);
  EXPECT_EQ(device_->log(), (Lines{"play #1 moti_1 loops=2147483647 volume=1", "stop #1",
                                   "play #2 moti_1 loops=1 volume=0.5"}));
  EXPECT_EQ(trace_, (Lines{"SoundManager正在执行停止音乐操作，停止了音乐 moti_1[1]",
                           "SoundManager播放音乐 moti_1 并使用了临时音量：0.5[1]"}));
}

TEST_F(SoundManagerTest, ANewTrackStopsTheCurrentOne) {
  startUp();
  manager().playMusic("moti_1", kCycle);
  manager().playMusic("moti_3", kCycle);
  // The manager stops moti_1 itself, so two tracks never overlap here.
  EXPECT_EQ(device_->playingNames(), Lines{"moti_3"});
  EXPECT_FALSE(manager().musicObj("moti_1")->isPlay);
  EXPECT_TRUE(manager().musicObj("moti_3")->isPlay);
  EXPECT_EQ(manager().musicObj("moti_3")->loops, SoundManager::PLAY_CYCLE);
}

TEST_F(SoundManagerTest, WithMusicOffATrackIsRememberedAndPlaysWhenMusicTurnsOn) {
  startUp();
  // The button returns the new state: startUp left music on, so the first click gives false.
  EXPECT_FALSE(manager().onMusicBtnClick());
  // The choice is stored though nothing plays. The single loop asked for is not kept: when music
  // comes on, the track starts with the endless count.
  manager().playMusic("moti_3", 1);
  EXPECT_EQ(manager().currentMusicName, "moti_3");
  EXPECT_TRUE(device_->log().empty());
  EXPECT_TRUE(manager().onMusicBtnClick());
  EXPECT_EQ(device_->log(), Lines{"play #1 moti_3 loops=2147483647 volume=1"});
  EXPECT_EQ(trace_.back(), "SoundManager执行还原了所有音乐。[1]");
}

TEST_F(SoundManagerTest, TheMusicButtonSilencesAndRestartsTheTrack) {
  startUp();
  manager().playMusic("moti_1", kCycle);
  trace_.clear();
  EXPECT_FALSE(manager().onMusicBtnClick());
  EXPECT_FALSE(manager().isMusicPlay());
  EXPECT_TRUE(device_->playingNames().empty());
  EXPECT_EQ(trace_, Lines{"SoundManager执行停止了当前播放的音乐。[1]"});
  // Restarting is a new start with its own number and not a resume of #1.
  EXPECT_TRUE(manager().onMusicBtnClick());
  EXPECT_EQ(device_->log(), (Lines{"play #1 moti_1 loops=2147483647 volume=1", "stop #1",
                                   "play #2 moti_1 loops=2147483647 volume=1"}));
}

TEST_F(SoundManagerTest, TheSoundButtonStopsEffectsAndReplaysNothing) {
  startUp();
  manager().playSound("kaimen");
  manager().playSound("kacha");
  trace_.clear();
  EXPECT_FALSE(manager().onSoundBtnClick());
  EXPECT_TRUE(device_->playingNames().empty());
  EXPECT_EQ(trace_, Lines{"SoundManager执行停止了所有音效。[1]"});
  EXPECT_TRUE(manager().onSoundBtnClick());
  // Two starts and two stops. Turning effects on again adds no fifth line, because effects are not
  // remembered as the track is.
  EXPECT_EQ(device_->log().size(), 4u);
}

TEST_F(SoundManagerTest, DeactivationSilencesAndKeepsTheSwitches) {
  startUp();
  // Asks for one loop, to show below that activation brings the track back as endless.
  manager().playMusic("moti_4", 1);
  manager().playSound("kaimen");
  trace_.clear();
  // Effects stop before the music, and the trace order checks that. The switches keep their
  // values, which is how activation knows what to bring back.
  manager().isActivate(false);
  EXPECT_TRUE(device_->playingNames().empty());
  EXPECT_TRUE(manager().isMusicPlay());
  EXPECT_TRUE(manager().isSoundPlay());
  EXPECT_EQ(trace_, (Lines{"SoundManager执行了激活设置 b = false[1]",
                           "SoundManager执行停止了所有音效。[1]",
                           "SoundManager执行停止了当前播放的音乐。[1]"}));
  // Switch buttons while inactive only stop; they cannot change the switches.
  EXPECT_TRUE(manager().onMusicBtnClick());
  // Both clicks return true, the unchanged switch, where an active manager would have turned it
  // off.
  EXPECT_TRUE(manager().onSoundBtnClick());

  // Restarts the numbering, so the track that returns is #1 although it was started once before.
  device_->clear();
  manager().isActivate(true);
  // Only the track comes back. kaimen was playing too, but a stopped effect is not replayed.
  EXPECT_EQ(device_->log(), Lines{"play #1 moti_4 loops=2147483647 volume=1"});
  EXPECT_EQ(manager().musicObj("moti_4")->loops, SoundManager::PLAY_CYCLE);
}

TEST_F(SoundManagerTest, ChoosingMusicWhileInactiveWaitsForActivation) {
  startUp();
  manager().isActivate(false);
  // The choice is kept as the current track, and activation starts it without a second request.
  manager().playMusic("moti_3", kCycle);
  EXPECT_TRUE(device_->log().empty());
  manager().isActivate(true);
  EXPECT_EQ(device_->playingNames(), Lines{"moti_3"});
}

TEST_F(SoundManagerTest, AFailingDeviceWritesALineAndTheTrackStaysCurrent) {
  startUp();
  manager().playSound("kaimen");  // a channel the failed start replaces
  clearLogs();
  // From here the device refuses starts. The manager turns that into a trace line, and the failure
  // does not reach the caller.
  device_->setFailPlay(true);
  manager().playSound("kaimen");
  manager().playMusic("moti_1", kCycle);
  EXPECT_EQ(trace_, (Lines{"SoundManager播放音效时报错。[1]", "SoundManager播放音乐时报错。[1]"}));
  EXPECT_EQ(manager().currentMusicName, "moti_1");
  // The flag tells that the track was chosen, not that it is heard: it is true although the start
  // failed.
  EXPECT_TRUE(manager().musicObj("moti_1")->isPlay);
  // The failed start emptied the channel instead of leaving the one from the first start, so the
  // stop below has nothing to act on.
  EXPECT_FALSE(manager().soundObj("kaimen")->channel.has_value());
  manager().stopSound("kaimen");
  EXPECT_TRUE(device_->log().empty());  // the earlier start is not the latest
}

TEST_F(SoundManagerTest, SwitchesAreSharedByEveryInstance) {
  startUp();
  // A second instance sees and changes the same switches but has its own registry, so it does not
  // know kaimen.
  SoundManager other;
  EXPECT_TRUE(other.isMusicPlay());
  other.isSoundPlay(false);
  EXPECT_FALSE(manager().isSoundPlay());
  EXPECT_EQ(other.soundObj("kaimen"), nullptr);
}

TEST_F(SoundManagerTest, LoopCountsBeyondTheEndlessOneCountAsEndless) {
  startUp();
  // 4294967295 is above 2147483647 and is cut to it, so the device never gets a larger count.
  manager().playSound("kacha", 4294967295u);
  EXPECT_EQ(device_->log(), Lines{"play #1 kacha loops=2147483647 volume=1"});
}

TEST_F(SoundManagerTest, MasterVolumesNeedMasterMode) {
  startUp();
  // The default mode is not master, so both calls only write their warning and the master volume
  // stays at 1.
  manager().updateAllSoundVolume(0.3);
  manager().updateAllMusicVolume(0.3);
  EXPECT_EQ(trace_,
            (Lines{"正在使用SoundManager.updateAllSoundVolume(vol:Number)\n,但是似乎volumeType并没有"
                   "设置成 VOLUME_TYPE_MASTER,因此此方法无效.[1]",
                   "正在使用SoundManager.updateAllMusicVolume(vol:Number)\n,但是似乎volumeType并没有"
                   "设置成 VOLUME_TYPE_MASTER,因此此方法无效.[1]"}));
  EXPECT_EQ(manager().masterSoundTransform.volume, 1);
}

TEST_F(SoundManagerTest, MasterModeAppliesTheMasterVolume) {
  startUp();
  manager().volumeType = SoundManager::VOLUME_TYPE_MASTER;
  manager().playSound("kaimen");
  // 1.5 is clamped to 1, and the channel of kaimen gets it at once, as the "volume #1 1" line
  // shows.
  manager().updateAllSoundVolume(1.5);
  // In master mode the start uses the master volume, so noMen plays at 1 although its own is 0.5.
  manager().playSound("noMen");
  EXPECT_EQ(device_->log(), (Lines{"play #1 kaimen loops=1 volume=1", "volume #1 1",
                                   "play #2 noMen loops=1 volume=1"}));
  EXPECT_EQ(manager().soundObj("kaimen")->transform.volume, 1);
  // noMen had no channel, so it keeps its own volume (still named in the line).
  EXPECT_EQ(manager().soundObj("noMen")->transform.volume, 0.5);
  EXPECT_EQ(trace_.back(), "SoundManager播放音效 noMen 音量：0.5[1]");

  manager().isMusicPlay(false);
  // Music differs from effects here: moti_4 never played and has no channel, yet its own volume
  // takes the new value, even with music off.
  manager().updateAllMusicVolume(0.25);
  EXPECT_EQ(manager().musicObj("moti_4")->transform.volume, 0.25);
}

TEST_F(SoundManagerTest, TheBuiltInSoundsRegisterAsAtStartUp) {
  // The real assets replace the tiny sounds of the same name from SetUp: moti_1 lasts 4800 at the
  // end of this test and not 250.
  rt::loadSoundAssets(rt::SoundLibrary::instance());
  for (const char* effect :
       {"PianoS1", "PianoS2", "PianoS3", "PianoS4", "PianoS5", "PianoS6", "PianoS7", "PianoS8",
        "PianoS1Plus", "PianoS2Plus", "PianoS4Plus", "PianoS5Plus", "PianoS6Plus", "noMen",
        "addItemS", "baozha", "kaimen", "diaoluo", "zhi", "kaisuo", "jiguang", "xiaosheng",
        "Piano", "kacha", "jiguan", "shitou", "lianxian", "jian", "qiedangao", "kaiguan",
        "lamen"}) {
    // addSound throws for a name the library lacks, so this loop also checks that these effects
    // were loaded.
    manager().addSound(effect);
  }
  for (const char* track : {"moti_1", "moti_3", "moti_4"}) manager().addMusic(track);
  manager().isMusicPlay(true);
  manager().isSoundPlay(true);
  manager().playMusic("moti_1", kCycle);
  EXPECT_EQ(device_->log(), Lines{"play #1 moti_1 loops=2147483647 volume=1"});
  EXPECT_EQ(manager().musicObj("moti_1")->totalTime, 4800);
}

}  // namespace

// A track loaded by address: registered at once, its file in place once the load answers.
namespace {

// Holds the network side still: a request stays open until the test answers it by its index in the
// order sent.
class MusicLinkTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    SoundManager::resetForTests();
    auto http = std::make_unique<testsupport::ScriptedHttpClient>();
    // The raw pointer is taken before ownership moves to HttpClient. It stays valid until TearDown
    // sets the current client to null.
    net = http.get();
    rt::HttpClient::setCurrent(std::move(http));
  }
  void TearDown() override {
    rt::HttpClient::setCurrent(nullptr);
    SoundManager::resetForTests();
    RuntimeFixture::TearDown();
  }
  testsupport::ScriptedHttpClient* net = nullptr;
};

TEST_F(MusicLinkTest, ALoadedTrackCarriesTheFileItWasSent) {
  auto& sm = SoundManager::instance();
  // The entry appears before any answer, so a caller can refer to "radio" while its file is still
  // on the way.
  sm.addMusicByLink("radio", 0.5, "https://music.test/track.ogg");
  ASSERT_NE(sm.musicObj("radio"), nullptr) << "registered at once";
  ASSERT_EQ(net->sent.size(), 1u);
  EXPECT_EQ(net->sent[0].request.url, "https://music.test/track.ogg");
  EXPECT_EQ(net->sent[0].request.kind, "musicLink");
  // Scripts the answer to the first request. The tick below delivers it, and only then is the file
  // in place.
  net->ok(0, "OggS\x01\x02");
  tick();
  EXPECT_EQ(sm.musicObj("radio")->sound->encodedFile(), (std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 1, 2}));
  EXPECT_FALSE(logged("SoundManager认为这个连接是无效的，所以无法加载哦= =|||..."));
}

TEST_F(MusicLinkTest, AFailedLoadWritesItsLine) {
  auto& sm = SoundManager::instance();
  // Three loads for three ways to fail: an HTTP error status, no answer, and a refusal.
  for (int i = 0; i < 3; ++i) sm.addMusicByLink("t" + std::to_string(i), 1, "https://music.test/x");
  net->error(0, 404, "missing");
  net->noAnswer(1);
  net->refuse(2);
  tick();
  int lines = 0;
  // Adds 1 for a log line that contains the message, so 3 means one line per failed load.
  for (const auto& l : log) lines += l.find("SoundManager认为这个连接是无效的，所以无法加载哦= =|||...") != std::string::npos;
  EXPECT_EQ(lines, 3);
  // A failed load leaves the entry registered with an empty file.
  EXPECT_TRUE(sm.musicObj("t0")->sound->encodedFile().empty());
}

}  // namespace
