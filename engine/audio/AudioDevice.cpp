/*
 * Keeps separate flags for each reason to silence or pause, and hands the device the combined
 * state after every change.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Services.h"

namespace engine {

VoiceId AudioDevice::Play(const AudioClipHandle& clip, bool loop, float volume) {
  if (shutDown_ || !clip) return kNoVoice;
  return StartVoice(clip, loop, volume);
}

void AudioDevice::SetMuted(bool muted) {
  muted_ = muted;
  ApplyMuted(IsSilent());
}

void AudioDevice::SetSoundOff(bool off) {
  soundOff_ = off;
  ApplyMuted(IsSilent());
}

void AudioDevice::PauseAll() {
  paused_ = true;
  ApplyPaused(IsPaused());
}

void AudioDevice::ResumeAll() {
  // If held_ is still true, IsPaused() stays true and the voices remain paused until
  // SetHeld(false).
  paused_ = false;
  ApplyPaused(IsPaused());
}

void AudioDevice::SetHeld(bool held) {
  held_ = held;
  ApplyPaused(IsPaused());
}

void AudioDevice::Shutdown() {
  if (shutDown_) return;
  // Set before the release, so Play gives kNoVoice from here on.
  shutDown_ = true;
  ReleaseAll();
}

AudioDevice& Audio() { return *CurrentServices().audio; }

}  // namespace engine
