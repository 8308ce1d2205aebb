#pragma once
// The game's sound effects and music tracks under their sound ids.
//
// Effects may sound together; music is one track at a time, the current music. Two
// switches, music on/off and effects on/off, are shared by every instance; while the
// application is inactive both are silent. Playback goes to rt::AudioDevice::current(), and
// a channel is the device's play handle. Diagnostics go through myTrace at LEVEL_SYSTEM.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/audio/PlayHandle.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundTransform.h"
#include "src/tools/sound/MusicObj.h"
#include "src/tools/sound/SoundObj.h"

namespace tools {

class SoundManager {
 public:
  // The loop count that plays without end.
  static constexpr std::int32_t PLAY_CYCLE = 2147483647;
  // Every effect at the master effect volume, every track at the master music volume.
  static constexpr std::int32_t VOLUME_TYPE_MASTER = 0;
  // Every sound at the volume it was registered with.
  static constexpr std::int32_t VOLUME_TYPE_MAIDEN = 1;

  // The shared instance, made on the first call.
  static SoundManager& instance();
  // Drops the shared instance and turns both switches off, as when the program loads.
  static void resetForTests();

  SoundManager();
  virtual ~SoundManager() = default;

  void init();

  // Registers the library sound named sndStr under its name; throws std::invalid_argument
  // when the library lacks it.
  void addSound(const std::string& sndStr, double vol = 1);
  void addMusic(const std::string& sndStr, double vol = 1);
  // Registers a track under sndName at once and loads its sound from the address link (an
  // https address) through the runtime's HTTP client; the loaded file replaces the silent
  // stand-in when it arrives. A failed load writes a line and leaves the track silent.
  void addMusicByLink(const std::string& sndName, double vol = 1, const std::string& link = "");
  // Registers an effect under sndName, or under the sound's name when sndName is empty.
  void addSoundBySound(std::shared_ptr<const rt::Sound> snd, double vol = 1,
                       const std::string& sndName = "");
  // Registers a track under the sound's name; sndName counts only with isUseLink.
  void addMusicBySound(std::shared_ptr<const rt::Sound> snd, double vol = 1,
                       const std::string& sndName = "", bool isUseLink = false);

  // Plays an effect from its start num times (counts above PLAY_CYCLE count as PLAY_CYCLE);
  // vol below 0 means its registered volume.
  void playSound(const std::string& sndName, std::uint32_t num = 1, double vol = -1);
  // Makes a track the current music and plays it from its beginning when music sounds. pos
  // has no effect: music always starts at the beginning.
  void playMusic(const std::string& sndName, std::uint32_t num = 1, double vol = -1,
                 std::int32_t pos = 0, bool isPlayAgain = false);
  void stopSound(const std::string& sndName);
  void stopMusic(const std::string& sndName);

  // The activation state: false silences everything and keeps the switches.
  void isActivate(bool b);
  bool onMusicBtnClick();
  bool onSoundBtnClick();
  bool isSoundPlay() const { return _isSoundPlay; }
  bool isMusicPlay() const { return _isMusicPlay; }
  void isSoundPlay(bool b);
  void isMusicPlay(bool b);

  // Master mode only.
  void updateAllSoundVolume(double vol);
  void updateAllMusicVolume(double vol);

  // The records, for readers such as tests; null when the id is not registered.
  const SoundObj* soundObj(const std::string& id) const;
  const MusicObj* musicObj(const std::string& id) const;

  std::int32_t volumeType = VOLUME_TYPE_MAIDEN;
  std::optional<std::string> currentMusicName;
  rt::SoundTransform masterSoundTransform;
  rt::SoundTransform masterMusicTransform;

 protected:
  // Clamps the setting's volume into 0 to 1 and applies it to the channel, if one is given.
  static void setChannelVolume(std::optional<rt::PlayHandle> channel,
                               rt::SoundTransform& transform);
  void stopAllSound();
  void restoreAllSound();
  void stopAllMusic();
  void restoreAllMusic();

 private:
  // Completions of link loads hold this weakly: a dropped registry is never called.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  // Starts the record's sound num times, at vol from 0 to 1 or else at its registered
  // volume (the master one in master mode), keeps the channel and writes the play line;
  // kind is the word for effect or track in the lines.
  void start(SoundObj& record, std::uint32_t num, double vol, const rt::SoundTransform& master,
             const std::string& kind);
  // Writes the line for a master-volume operation outside master mode.
  bool inMasterMode(const std::string& operation) const;
  // Gives every record the master volume (see updateAllSoundVolume).
  template <typename Records>
  static void applyMasterVolume(Records& records, bool switchOn, rt::SoundTransform& master);

  static inline bool _isMusicPlay = false;
  static inline bool _isSoundPlay = false;

  bool _isActivate = true;
  std::map<std::string, SoundObj> _soundList;
  std::map<std::string, MusicObj> _musicList;
};

}  // namespace tools
