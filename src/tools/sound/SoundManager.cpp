/*
 * Holds effects and tracks in two maps and turns play requests into calls on the audio device.
 * Registration fills the maps; playSound and playMusic look a record up and pass it to start,
 * which keeps the newest channel in the record for later stops and volume changes. Sound needs
 * both its switch, shared by all instances, and the instance's activation state. The current
 * music's name outlives a stop, which is how turning music back on or reactivating finds the track
 * to restart.
 */
#include "src/tools/sound/SoundManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/net/HttpClient.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"
#include "src/tools/utils/numberToString.h"

namespace tools {
namespace {

const std::string kEffect = "音效";
const std::string kTrack = "音乐";

void systemTrace(const std::string& text) { myTrace(text, MyTraceLevel::LEVEL_SYSTEM); }

// A linked track is a whole music file in memory.
constexpr std::size_t kMaxLinkedMusicBytes = 32 * 1024 * 1024;

double clampedVolume(double vol) { return std::clamp(vol, 0.0, 1.0); }

// Held by pointer so that resetForTests can destroy the manager and the next instance() call can
// build a new one.
std::unique_ptr<SoundManager>& shared() {
  static std::unique_ptr<SoundManager> manager;
  return manager;
}

std::shared_ptr<const rt::Sound> librarySound(const std::string& sndStr) {
  auto sound = rt::SoundLibrary::instance().find(sndStr);
  if (!sound) throw std::invalid_argument("SoundManager: the library has no sound " + sndStr);
  return sound;
}

void requireSound(const std::shared_ptr<const rt::Sound>& snd) {
  if (!snd) throw std::invalid_argument("SoundManager: no sound given");
}

int deviceLoops(std::uint32_t num) {
  // The limit is applied while the count is still unsigned: 4294967295 becomes 2147483647, where a
  // direct cast to int would not keep it positive.
  return static_cast<int>(std::min<std::uint32_t>(num, SoundManager::PLAY_CYCLE));
}

}  // namespace

SoundManager& SoundManager::instance() {
  if (!shared()) shared() = std::make_unique<SoundManager>();
  return *shared();
}

void SoundManager::resetForTests() {
  shared().reset();
  // The switches are static and outlive the instance, so they are turned off separately.
  _isMusicPlay = false;
  _isSoundPlay = false;
}

SoundManager::SoundManager() { init(); }

void SoundManager::init() {
  _soundList.clear();
  _musicList.clear();
  masterSoundTransform = rt::SoundTransform{1};
  masterMusicTransform = rt::SoundTransform{1};
}

void SoundManager::setChannelVolume(std::optional<rt::PlayHandle> channel,
                                    rt::SoundTransform& transform) {
  // Without a channel the function returns before clamping, so the caller's setting stays
  // unchanged. With one, the clamped volume is also written back to the caller.
  if (!channel) return;
  transform.volume = clampedVolume(transform.volume);
  rt::AudioDevice::current().setVolume(*channel, transform.volume);
}

void SoundManager::addSound(const std::string& sndStr, double vol) {
  addSoundBySound(librarySound(sndStr), vol);
}

void SoundManager::addMusic(const std::string& sndStr, double vol) {
  addMusicBySound(librarySound(sndStr), vol);
}

void SoundManager::addMusicByLink(const std::string& sndName, double vol, const std::string& link) {
  // An empty sound is registered first, so the track can be chosen with playMusic while the file
  // is still loading.
  addMusicBySound(std::make_shared<const rt::Sound>(sndName, 44100, std::vector<std::int16_t>{}), vol, sndName, true);
  rt::HttpRequest request;
  request.url = link;
  request.kind = "musicLink";
  request.maxBytes = kMaxLinkedMusicBytes;
  rt::HttpClient::current().send(std::move(request), [this, alive = std::weak_ptr<int>(alive_), sndName](
                                                         const rt::HttpResponse& r) {
    // The token dies with the manager, so this test must come before any use of members through
    // the captured this.
    if (!alive.lock()) return;
    auto track = _musicList.find(sndName);
    if (r.outcome != rt::HttpOutcome::Ok || r.body.empty()) {
      systemTrace("SoundManager认为这个连接是无效的，所以无法加载哦= =|||...");
      return;
    }
    // The track is looked up by name because the map may have changed since the request. Swapping
    // the sound starts nothing; the new sound is heard the next time the track is played.
    if (track != _musicList.end()) track->second.sound = rt::Sound::encoded(sndName, r.body);
  });
}

void SoundManager::addSoundBySound(std::shared_ptr<const rt::Sound> snd, double vol,
                                   const std::string& sndName) {
  requireSound(snd);
  std::string id = sndName.empty() ? snd->name() : sndName;
  // The first registration wins: a second one under the same id writes a line and keeps the
  // existing sound, volume and channel.
  if (_soundList.count(id) != 0) {
    systemTrace("SoundManager认为您已经添加了音效 " + id + " ，停止了本次操作。 ");
    return;
  }
  _soundList[id] = SoundObj{id, std::move(snd), rt::SoundTransform{clampedVolume(vol)}, {}};
  systemTrace("SoundManager添加了音效 " + id);
}

void SoundManager::addMusicBySound(std::shared_ptr<const rt::Sound> snd, double vol,
                                   const std::string& sndName, bool isUseLink) {
  requireSound(snd);
  std::string id = isUseLink ? sndName : snd->name();
  if (_musicList.count(id) != 0) {
    systemTrace("SoundManager认为您已经添加了音乐 " + id + " ，停止了本次操作。 ");
    return;
  }
  MusicObj track;
  track.name = id;
  // The length is read before the next line moves the pointer away, after which snd is empty.
  track.totalTime = snd->length();
  track.sound = std::move(snd);
  track.transform.volume = clampedVolume(vol);
  _musicList[id] = std::move(track);
  systemTrace("SoundManager添加了音乐 " + id);
}

void SoundManager::start(SoundObj& record, std::uint32_t num, double vol,
                         const rt::SoundTransform& master, const std::string& kind) {
  // Only the upper end is limited here, because a negative volume must survive as the sign for
  // "use the registered volume". A vol of 1.5 plays at 1. With vol -1, a record at 0.6 and a
  // master at 0.3, master mode plays at 0.3 and the other mode at 0.6.
  vol = std::min(vol, 1.0);
  bool registered = vol < 0;
  double volume = !registered ? vol
                  : volumeType == VOLUME_TYPE_MASTER ? master.volume
                                                     : record.transform.volume;
  try {
    record.channel = rt::AudioDevice::current().play(*record.sound, deviceLoops(num), volume);
  } catch (const std::exception&) {
    // The failed start is the latest: no earlier channel may be stopped in its name.
    record.channel.reset();
    systemTrace("SoundManager播放" + kind + "时报错。");
    return;
  }
  std::string line = "SoundManager播放" + kind + " " + record.name;
  systemTrace(registered ? line + " 音量：" + numberToString(record.transform.volume)
                         : line + " 并使用了临时音量：" + numberToString(vol));
}

void SoundManager::playSound(const std::string& sndName, std::uint32_t num, double vol) {
  // An effect requested while effects are off or the application is inactive is dropped, not kept
  // for later.
  if (!_isSoundPlay || !_isActivate) return;
  auto it = _soundList.find(sndName);
  if (it == _soundList.end()) {
    systemTrace("SoundManager没找到这个音效。sndName = " + sndName);
    return;
  }
  start(it->second, num, vol, masterSoundTransform, kEffect);
}

void SoundManager::playMusic(const std::string& sndName, std::uint32_t num, double vol,
                             std::int32_t /*pos*/, bool isPlayAgain) {
  // The name stays set after a stop, so starting a stopped track again under the same id needs
  // isPlayAgain.
  if (currentMusicName == sndName && !isPlayAgain) {
    systemTrace("SoundManager 这个音乐ID与当前播放的一致,直接跳过。");
    return;
  }
  // The lookup comes before the stop below, so an unknown id leaves the current music playing.
  auto it = _musicList.find(sndName);
  if (it == _musicList.end()) {
    systemTrace("SoundManager没找到这个音乐。sndName = " + sndName);
    return;
  }
  // With isPlayAgain this may be the requested track itself, which is then stopped before it
  // starts over.
  if (currentMusicName && _musicList.at(*currentMusicName).isPlay) stopMusic(*currentMusicName);
  MusicObj& track = it->second;
  currentMusicName = sndName;
  track.isPlay = true;
  track.loops = deviceLoops(num);
  // The choice is recorded before this test, so a track chosen while music is silent becomes the
  // one that starts when music comes back.
  if (!_isMusicPlay || !_isActivate) return;
  start(track, num, vol, masterMusicTransform, kTrack);
}

void SoundManager::stopSound(const std::string& sndName) {
  auto it = _soundList.find(sndName);
  if (it == _soundList.end()) {
    systemTrace("SoundManager正在执行停止音效操作，但是没找到这个音效，不能停止。");
    return;
  }
  if (it->second.channel) rt::AudioDevice::current().stop(*it->second.channel);
}

void SoundManager::stopMusic(const std::string& sndName) {
  auto it = _musicList.find(sndName);
  if (it == _musicList.end()) {
    systemTrace("SoundManager正在执行停止音乐操作，但是没找到这个音乐，不能停止。sndName = " +
                sndName);
    return;
  }
  MusicObj& track = it->second;
  // A track without a channel has nothing on the device to stop, and its isPlay flag stays as it
  // is.
  if (!track.isPlay || !track.channel) return;
  rt::AudioDevice::current().stop(*track.channel);
  track.isPlay = false;
  systemTrace("SoundManager正在执行停止音乐操作，停止了音乐 " + sndName);
}

void SoundManager::isActivate(bool b) {
  systemTrace(std::string("SoundManager执行了激活设置 b = ") + (b ? "true" : "false"));
  // The state must be set before the switches are applied again, since both setters read it. On
  // false, a switch that is on goes to the stopping branch but keeps its value; on true, the same
  // call finds it on and restores it.
  _isActivate = b;
  isSoundPlay(_isSoundPlay);
  isMusicPlay(_isMusicPlay);
}

bool SoundManager::onMusicBtnClick() {
  isMusicPlay(!_isMusicPlay);
  // The switch is read back because the click may not change it: while the application is
  // inactive, an on switch stays on and an off switch stays off.
  return _isMusicPlay;
}

bool SoundManager::onSoundBtnClick() {
  isSoundPlay(!_isSoundPlay);
  return _isSoundPlay;
}

void SoundManager::isSoundPlay(bool b) {
  if (b && _isActivate) {
    restoreAllSound();
    return;
  }
  if (!_isSoundPlay) return;
  stopAllSound();
  // During deactivation the switch keeps its value, so reactivation knows that effects were on.
  if (_isActivate) _isSoundPlay = false;
  systemTrace("SoundManager执行停止了所有音效。");
}

void SoundManager::isMusicPlay(bool b) {
  if (b && _isActivate) {
    bool wasOff = !_isMusicPlay;
    // The switch must be on before the restore, because playMusic returns without starting
    // anything while it is off. Passing true when music is already on restarts the current track
    // from its beginning.
    _isMusicPlay = true;
    restoreAllMusic();
    if (wasOff) systemTrace("SoundManager执行还原了所有音乐。");
    return;
  }
  if (!_isMusicPlay) return;
  stopAllMusic();
  if (_isActivate) _isMusicPlay = false;
  systemTrace("SoundManager执行停止了当前播放的音乐。");
}

void SoundManager::stopAllSound() {
  for (auto& [id, effect] : _soundList) {
    if (effect.channel) rt::AudioDevice::current().stop(*effect.channel);
  }
}

// Effects are not replayed when the switch turns on; only the switch changes.
void SoundManager::restoreAllSound() { _isSoundPlay = true; }

void SoundManager::stopAllMusic() {
  // Only the current track is stopped, as music plays one track at a time. Its name is kept for
  // restoreAllMusic.
  if (!currentMusicName) return;
  MusicObj& track = _musicList.at(*currentMusicName);
  track.currTime = 0;
  if (track.channel) rt::AudioDevice::current().stop(*track.channel);
  track.isPlay = false;
}

void SoundManager::restoreAllMusic() {
  if (!currentMusicName) return;
  const MusicObj& track = _musicList.at(*currentMusicName);
  // The last argument is needed because the id equals the current one, which playMusic would
  // otherwise skip. The track comes back with the endless loop count, whatever count it was chosen
  // with, and at its registered or master volume.
  playMusic(*currentMusicName, PLAY_CYCLE, -1, static_cast<std::int32_t>(track.currTime), true);
}

bool SoundManager::inMasterMode(const std::string& operation) const {
  if (volumeType == VOLUME_TYPE_MASTER) return true;
  systemTrace("正在使用SoundManager." + operation + "(vol:Number)\n"
              ",但是似乎volumeType并没有设置成 VOLUME_TYPE_MASTER,因此此方法无效.");
  return false;
}

// While the switch is off, each record takes the master setting as it stands. While it is on,
// records without a channel are left alone, and the others go through setChannelVolume first, so
// the record copies the clamped value: a master of 1.5 is stored as 1.
template <typename Records>
void SoundManager::applyMasterVolume(Records& records, bool switchOn,
                                     rt::SoundTransform& master) {
  for (auto& [id, record] : records) {
    if (!switchOn) {
      record.transform = master;
    } else if (record.channel) {
      setChannelVolume(record.channel, master);
      record.transform = master;
    }
  }
}

void SoundManager::updateAllSoundVolume(double vol) {
  if (!inMasterMode("updateAllSoundVolume")) return;
  masterSoundTransform.volume = vol;
  applyMasterVolume(_soundList, _isSoundPlay, masterSoundTransform);
}

void SoundManager::updateAllMusicVolume(double vol) {
  if (!inMasterMode("updateAllMusicVolume")) return;
  masterMusicTransform.volume = vol;
  applyMasterVolume(_musicList, _isMusicPlay, masterMusicTransform);
}

// The pointer leads into the map, so it stays good while other sounds are added but not after
// init() or the end of the manager.
const SoundObj* SoundManager::soundObj(const std::string& id) const {
  auto it = _soundList.find(id);
  return it == _soundList.end() ? nullptr : &it->second;
}

const MusicObj* SoundManager::musicObj(const std::string& id) const {
  auto it = _musicList.find(id);
  return it == _musicList.end() ? nullptr : &it->second;
}

}  // namespace tools
