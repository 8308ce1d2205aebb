/*
 * Plays sounds through SDL_mixer, or does nothing when no mixer could be opened. play() turns a
 * sound into a mixer chunk once, keeps it by serial, finds an idle channel and notes the new
 * handle against it. The other calls look the handle up in that table to reach the channel.
 * Opening is kept apart from construction, so that it can run on another thread and hand over only
 * an Opening value.
 */
#include "runtime/platform/sdl/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/core/Trace.h"
#include "runtime/platform/sdl/quietAlsa.h"

namespace rt {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kFirstChannelCount = 16;

// Lowest byte first, as WAV wants it: 44100 (0xAC44) in 4 bytes gives 44 AC 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The sound as a mono 16-bit WAV file in memory, which the mixer converts to its format.
std::vector<std::uint8_t> wavBytes(const Sound& sound) {
  const auto& samples = sound.samples();
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  auto rate = static_cast<std::uint32_t>(sound.sampleRate());
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  auto tag = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own 8 leading bytes: 1000 samples make 2000 data bytes, a size of
  // 2036 and a file of 2044.
  putLe(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, rate, 4);
  // Bytes per second, then bytes per sample frame and bits per sample; all three follow from mono
  // 16-bit and must change together with it.
  putLe(out, rate * 2, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  tag("data");
  putLe(out, dataBytes, 4);
  for (std::int16_t sample : samples) putLe(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

// SDL_mixer counts the repetitions after the first pass; -1 repeats without end.
int mixerLoops(int loops) {
  if (loops == AudioDevice::LOOP_FOREVER) return -1;
  // 3 passes become 2 repetitions; 0 or a negative count still plays once.
  return std::max(loops, 1) - 1;
}

int mixerVolume(double volume) {
  // A clamped volume of 0.5 becomes 64 of the mixer's 128 steps.
  return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerAudioDevice::SdlMixerAudioDevice() : SdlMixerAudioDevice(openMixer()) {}

SdlMixerAudioDevice::SdlMixerAudioDevice(Opening opened) : open_(opened.open) {
  if (!open_) {
    trace("audio: no sound device (" + opened.error + "), playing silently");
    return;
  }
  // 0 marks a channel on which nothing was started yet. A silent device leaves the table empty, so
  // every handle lookup fails there.
  channelHandles_.assign(static_cast<std::size_t>(opened.channels), 0);
}

SdlMixerAudioDevice::Opening SdlMixerAudioDevice::openMixer() {
  quietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {false, 0, SDL_GetError()};
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
    // The error text is copied before the subsystem is quit, since later SDL calls may replace it.
    Opening failed{false, 0, SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failed;
  }
  return {true, Mix_AllocateChannels(kFirstChannelCount), ""};
}

SdlMixerAudioDevice::Opening SdlMixerAudioDevice::openMixerOnThisThread() {
  Opening opened = openMixer();
  // SDL keeps its error text per thread; a thread SDL did not start must free it itself.
  SDL_TLSCleanup();
  return opened;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  if (!open_) return;
  // Playback stops before the chunks it reads are freed, and the chunks go before the mixer that
  // made them is closed.
  Mix_HaltChannel(-1);
  for (auto& [serial, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A chunk stays in the map until the device is destroyed, so a sound is converted only at its
// first play.
Mix_Chunk* SdlMixerAudioDevice::chunkFor(const Sound& sound) {
  auto found = chunks_.find(sound.serial());
  if (found != chunks_.end()) return found->second;
  // An encoded file is decoded by the mixer as it is; PCM goes in as a WAV file.
  std::vector<std::uint8_t> wav = sound.encodedFile().empty() ? wavBytes(sound) : std::vector<std::uint8_t>{};
  const std::vector<std::uint8_t>& file = sound.encodedFile().empty() ? wav : sound.encodedFile();
  // The last argument makes the mixer close the memory stream itself. The chunk holds its own
  // converted samples, so the local WAV buffer may go when this returns.
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (!chunk) {
    throw std::runtime_error("audio: cannot convert sound " + sound.name() + ": " +
                             SDL_GetError());
  }
  chunks_.emplace(sound.serial(), chunk);
  return chunk;
}

// With 16 busy channels this asks for 32 and gives back 16, the first new one. The handle table
// grows in step, so that a channel number is a valid index into it.
int SdlMixerAudioDevice::freeChannel() {
  for (std::size_t channel = 0; channel < channelHandles_.size(); ++channel) {
    if (Mix_Playing(static_cast<int>(channel)) == 0) return static_cast<int>(channel);
  }
  auto first = static_cast<int>(channelHandles_.size());
  int count = Mix_AllocateChannels(first * 2);
  channelHandles_.resize(static_cast<std::size_t>(count), 0);
  return count > first ? first : -1;
}

// A silent device still gives out a fresh handle, which later calls simply do not find.
PlayHandle SdlMixerAudioDevice::play(const Sound& sound, int loops, double volume) {
  PlayHandle handle = nextPlayHandle();
  if (!open_) return handle;
  Mix_Chunk* chunk = chunkFor(sound);
  int channel = freeChannel();
  if (channel < 0) throw std::runtime_error("audio: no free channel");
  // The volume is set before the start, so no sample sounds at the channel's old volume.
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, mixerLoops(loops)) < 0) {
    throw std::runtime_error(std::string("audio: cannot play: ") + Mix_GetError());
  }
  // Overwriting the previous start's handle is what makes that older handle stale.
  channelHandles_[static_cast<std::size_t>(channel)] = handle;
  return handle;
}

int SdlMixerAudioDevice::channelOf(PlayHandle handle) const {
  auto it = std::find(channelHandles_.begin(), channelHandles_.end(), handle);
  // 0 is refused although it may be in the table, where it stands for unused channels.
  if (handle == 0 || it == channelHandles_.end()) return -1;
  return static_cast<int>(it - channelHandles_.begin());
}

void SdlMixerAudioDevice::stop(PlayHandle handle) {
  int channel = channelOf(handle);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioDevice::setVolume(PlayHandle handle, double volume) {
  int channel = channelOf(handle);
  if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

bool SdlMixerAudioDevice::isPlaying(PlayHandle handle) const {
  int channel = channelOf(handle);
  // A finished sound keeps its table entry until the channel is reused, so the mixer has to be
  // asked as well.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace rt
