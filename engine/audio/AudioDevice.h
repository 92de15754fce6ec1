#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound being played; ids are never reused, so a stale id stops nothing else.
using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// Where sounds go: the SDL mixer in a window, a silent device in headless runs. Chosen once at start.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts the clip on a voice of its own (volume 0 to 1); kNoVoice when it cannot be played.
  VoiceId Play(const AudioClipHandle& clip, bool loop, float volume);
  // Silences the voice and lets it go; an ended or unknown voice is ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;

  // Silences everything without stopping it (an advertisement covers the screen).
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }
  // The player's own sound switch: silences everything, also what starts later, until switched
  // back. Kept apart from SetMuted so an advertisement ending cannot switch the sound back on.
  void SetSoundOff(bool off);
  bool IsSoundOff() const { return soundOff_; }
  // True while nothing can be heard, for whichever reason.
  bool IsSilent() const { return muted_ || soundOff_; }
  // Holds every voice where it is (the window lost focus).
  void PauseAll();
  void ResumeAll();
  // The game's own hold (its pause panel), kept apart from the window's so regaining focus does
  // not resume sounds the game holds.
  void SetHeld(bool held);
  bool IsPaused() const { return paused_ || held_; }

  // Stops every voice and frees every loaded clip; nothing plays afterwards.
  void Shutdown();

  // What the device holds, so tests see that nothing is left behind.
  virtual size_t VoiceCount() const = 0;
  virtual size_t LoadedClipCount() const = 0;

 protected:
  virtual VoiceId StartVoice(const AudioClipHandle& clip, bool loop, float volume) = 0;
  virtual void ApplyMuted(bool /*muted*/) {}
  virtual void ApplyPaused(bool /*paused*/) {}
  virtual void ReleaseAll() = 0;

 private:
  bool muted_ = false;
  bool soundOff_ = false;
  bool paused_ = false;
  bool held_ = false;
  bool shutDown_ = false;
};

// The audio device of the running game.
AudioDevice& Audio();

}  // namespace engine
