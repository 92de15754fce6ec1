/*
 * Tracks one main voice and a list of one-shots on the shared audio device, each with the unscaled
 * time at which it ends. That time comes from the clip's length; the device is not asked. Update
 * drops the voices that have ended before it passes a changed volume to the rest, and disabling
 * stops them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
constexpr float kForever = std::numeric_limits<float>::infinity();

float Now() { return GameClock().UnscaledTime(); }
}  // namespace

void AudioSource::Play() {
  // Runs before the checks, so the old voice ends even when no new one can start.
  Stop();
  if (clip && CanSound()) playback_.own = StartVoice(clip, loop);
}

void AudioSource::Stop() {
  if (playback_.own) Audio().Stop(playback_.own->id);
  playback_.own.reset();
}

bool AudioSource::IsPlaying() const { return playback_.own && Now() < playback_.own->endsAt; }

void AudioSource::PlayOneShot(const AudioClipHandle& oneShot) {
  if (oneShot && CanSound()) playback_.oneShots.push_back(StartVoice(oneShot, false));
}

void AudioSource::OnEnable() {
  // The first enabling alone can start the clip; enabling again later does not replay it.
  if (playback_.awoken) return;
  playback_.awoken = true;
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  ReleaseEnded();
  ApplyLoudness();
}

void AudioSource::OnDisable() {
  Stop();
  StopOneShots();
}

const MethodTableBase* AudioSource::Methods() const {
  static const MethodTable<AudioSource> methods{{"Play", &AudioSource::Play}, {"Stop", &AudioSource::Stop}};
  return &methods;
}

// A source that is not live would never be told to stop, so it does not start voices.
bool AudioSource::CanSound() const {
  if (IsActiveAndEnabled()) return true;
  Log::Warn("AudioSource on \"" + gameObject().name + "\" cannot play while it is disabled");
  return false;
}

float AudioSource::Loudness() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

AudioSource::Voice AudioSource::StartVoice(const AudioClipHandle& sound, bool looping) const {
  // A 2.5 second clip started at 10 ends at 12.5. A looping one ends at infinity, so ReleaseEnded
  // never drops it.
  return {Audio().Play(sound, looping, Loudness()), looping ? kForever : Now() + sound->Length()};
}

void AudioSource::StopOneShots() {
  for (const Voice& v : playback_.oneShots) Audio().Stop(v.id);
  playback_.oneShots.clear();
}

void AudioSource::ReleaseEnded() {
  float now = Now();
  if (playback_.own && now >= playback_.own->endsAt) Stop();
  std::erase_if(playback_.oneShots, [now](const Voice& v) {
    if (now < v.endsAt) return false;
    // An ended voice still needs Stop, because the silent device holds it until then.
    Audio().Stop(v.id);
    return true;
  });
}

// Volume and mute are plain fields that game code sets at any time; the voices follow each frame.
void AudioSource::ApplyLoudness() {
  float loudness = Loudness();
  // The stored value starts at -1, outside the range of Loudness, so the first Update gets past
  // this test.
  if (loudness == playback_.loudness) return;
  playback_.loudness = loudness;
  if (playback_.own) Audio().SetVolume(playback_.own->id, loudness);
  for (const Voice& v : playback_.oneShots) Audio().SetVolume(v.id, loudness);
}

}  // namespace engine
