// soundsynth: makes the game's sounds from a manifest, so no recording is downloaded or stored.
//
//   soundsynth --manifest FILE --out DIR [--stamp FILE]
//
// The manifest is {"sounds": [sound, ...]}; each becomes <out>/<name>.ogg, 44100 Hz mono Ogg Vorbis.
// A sound:
//   "name"     file name                                                        (required)
//   "tempo"    beats per minute (default 120)
//   "peak"     loudest sample after normalising, in dBFS, at most 0 (default -3)
//   "loop"     true: exactly as long as its tracks, and whatever rings past the end (releases,
//              echoes) wraps round to the start, so playing it over and over has no seam
//   "tracks"   [track, ...], mixed; a single-track sound may carry the track's fields itself
// A track:
//   "voice"    "sine", "triangle", "square" (softened by a low-pass) or "noise" (band-passed
//              around each note's pitch, so the notes tune the hiss)           (required)
//   "notes"    in sequence: "C5" (one beat), "E5:0.5" (beats), "C4+E4+G4:2" (chord),
//              "G5:1@0.6" (velocity), "-:1" (rest); pitch is letter, # or b, octave (required)
//   "repeat"   plays the notes this many times over (default 1)
//   "volume"   (default 1)
//   "envelope" {"attack": s, "decay": s, "sustain": 0 to 1, "release": s}
//              (default 0.005, 0.1, 0.7, 0.1); decay falls to the sustain level
//   "gate"     share of a note's beats the key is held before its release (default 0.9)
//   "glide"    {"from": semitones, "time": s}: every note starts off pitch and slides onto it
//   "cutoff"   low-pass in Hz (default 3000 for the square, none for the others)
//   "echo"     {"delay": s, "feedback": 0 to 0.9, "mix": 0 to 1}
// Any problem prints one message naming the manifest and the sound, and exits 2.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/ManifestReading.h"
#include "tools/common/OggVorbisWriter.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kSampleRate = 44100;

using manifest::Field;
using manifest::ManifestError;
using manifest::OptionalField;
using manifest::ParseManifest;
using manifest::RejectUnknownFields;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Voice { Sine, Triangle, Square, Noise };

struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;

  // Level `t` seconds into a note whose key is held for `held` seconds. Every segment starts
  // and ends where its neighbour does, so notes begin and end without a click.
  double LevelAt(double t, double held) const {
    if (t < held) return HeldLevel(t);
    const double u = (t - held) / release;
    return u >= 1 ? 0 : HeldLevel(held) * (1 - u) * (1 - u);
  }

  double HeldLevel(double t) const {
    if (t < attack) return t / attack;
    const double u = std::min((t - attack) / decay, 1.0);
    return sustain + (1 - sustain) * std::pow(1 - u, 3);
  }
};

struct Glide {
  double from = 0, time = 0;

  double SemitonesAt(double t) const {
    if (time <= 0 || t >= time) return 0;
    const double left = 1 - t / time;
    return from * left * left;
  }
};

struct Echo {
  double delay = 0, feedback = 0, mix = 0;
};

struct Note {
  std::vector<double> frequencies;  // empty for a rest
  double startBeat = 0, beats = 1, velocity = 1;
};

struct Track {
  Voice voice = Voice::Sine;
  double volume = 1;
  Envelope envelope;
  double gate = 0.9;
  Glide glide;
  std::optional<double> cutoff;
  Echo echo;
  std::vector<Note> notes;
  double lengthBeats = 0;
};

struct Sound {
  std::string name;
  double tempo = 120;
  double peakDb = -3;
  bool loop = false;
  std::vector<Track> tracks;
};

// ---------------------------------------------------------------- manifest reading

const std::set<std::string> kSoundFields = {"name", "tempo", "peak", "loop", "tracks"};
const std::set<std::string> kTrackFields = {"voice", "notes", "repeat", "volume", "envelope",
                                            "gate",  "glide", "cutoff", "echo"};

double RangedField(const json& object, const std::string& key, double fallback, double low,
                   double high) {
  const double value = OptionalField(object, key, fallback);
  if (value < low || value > high) {
    std::ostringstream message;
    message << "field \"" << key << "\" must be from " << low << " to " << high;
    throw ManifestError(message.str());
  }
  return value;
}

const json& ObjectField(const json& object, const std::string& key,
                        const std::set<std::string>& known) {
  const json& value = object.at(key);
  if (!value.is_object()) throw ManifestError("field \"" + key + "\" must be an object");
  RejectUnknownFields(value, known);
  return value;
}

double ParsePitch(const std::string& pitch) {
  static const std::map<char, int> kSemitones = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                 {'G', 7}, {'A', 9}, {'B', 11}};
  const auto letter = kSemitones.find(pitch.empty() ? ' ' : pitch[0]);
  size_t at = 1;
  const int accidental = pitch.size() > 1 && pitch[1] == '#'   ? 1
                         : pitch.size() > 1 && pitch[1] == 'b' ? -1
                                                               : 0;
  at += accidental != 0;
  const bool octaveIsDigit =
      at + 1 == pitch.size() && std::isdigit(static_cast<unsigned char>(pitch[at]));
  if (letter == kSemitones.end() || !octaveIsDigit) {
    throw ManifestError("pitch \"" + pitch + "\" is not like C5, F#4 or Bb3");
  }
  const int midi = 12 * (pitch[at] - '0' + 1) + letter->second + accidental;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double ParseNumber(const std::string& text, const std::string& token) {
  try {
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used == text.size() && value > 0) return value;
  } catch (const std::logic_error&) {
  }
  throw ManifestError("note \"" + token + "\": \"" + text + "\" is not a positive number");
}

// "C4+E4+G4:2@0.5": pitches, then beats after ':', then velocity after '@'.
Note ParseNote(const std::string& token, double startBeat) {
  Note note{.startBeat = startBeat};
  std::string rest = token;
  if (const auto at = rest.find('@'); at != std::string::npos) {
    note.velocity = ParseNumber(rest.substr(at + 1), token);
    rest.resize(at);
  }
  if (const auto colon = rest.find(':'); colon != std::string::npos) {
    note.beats = ParseNumber(rest.substr(colon + 1), token);
    rest.resize(colon);
  }
  if (rest == "-") return note;
  std::stringstream pitches(rest);
  for (std::string pitch; std::getline(pitches, pitch, '+');) {
    note.frequencies.push_back(ParsePitch(pitch));
  }
  if (note.frequencies.empty()) throw ManifestError("note \"" + token + "\" has no pitch");
  return note;
}

Voice ParseVoice(const std::string& name) {
  static const std::map<std::string, Voice> kVoices = {{"sine", Voice::Sine},
                                                       {"triangle", Voice::Triangle},
                                                       {"square", Voice::Square},
                                                       {"noise", Voice::Noise}};
  const auto voice = kVoices.find(name);
  if (voice == kVoices.end()) {
    throw ManifestError("voice \"" + name + "\" is not sine, triangle, square or noise");
  }
  return voice->second;
}

Envelope ReadEnvelope(const json& track) {
  Envelope envelope;
  if (!track.contains("envelope")) return envelope;
  const json& fields = ObjectField(track, "envelope", {"attack", "decay", "sustain", "release"});
  // A millisecond at least, so that no edge is sharp enough to click.
  envelope.attack = RangedField(fields, "attack", envelope.attack, 0.001, 10);
  envelope.decay = RangedField(fields, "decay", envelope.decay, 0.001, 10);
  envelope.sustain = RangedField(fields, "sustain", envelope.sustain, 0, 1);
  envelope.release = RangedField(fields, "release", envelope.release, 0.005, 10);
  return envelope;
}

Glide ReadGlide(const json& track) {
  if (!track.contains("glide")) return {};
  const json& fields = ObjectField(track, "glide", {"from", "time"});
  return {RangedField(fields, "from", 0, -48, 48), RangedField(fields, "time", 0.05, 0, 10)};
}

Echo ReadEcho(const json& track) {
  if (!track.contains("echo")) return {};
  const json& fields = ObjectField(track, "echo", {"delay", "feedback", "mix"});
  return {RangedField(fields, "delay", 0.25, 0.01, 2), RangedField(fields, "feedback", 0.3, 0, 0.9),
          RangedField(fields, "mix", 0.3, 0, 1)};
}

Track ReadTrack(const json& fields) {
  Track track;
  track.voice = ParseVoice(Field<std::string>(fields, "voice"));
  track.volume = RangedField(fields, "volume", 1, 0, 10);
  track.envelope = ReadEnvelope(fields);
  track.gate = RangedField(fields, "gate", track.gate, 0.05, 1);
  track.glide = ReadGlide(fields);
  if (fields.contains("cutoff")) track.cutoff = RangedField(fields, "cutoff", 0, 20, 20000);
  if (track.voice == Voice::Square && !track.cutoff) track.cutoff = 3000;
  track.echo = ReadEcho(fields);
  const auto tokens = Field<std::vector<std::string>>(fields, "notes");
  const int repeat = static_cast<int>(RangedField(fields, "repeat", 1, 1, 1000));
  for (int pass = 0; pass < repeat; ++pass) {
    for (const auto& token : tokens) {
      track.notes.push_back(ParseNote(token, track.lengthBeats));
      track.lengthBeats += track.notes.back().beats;
    }
  }
  if (track.notes.empty()) throw ManifestError("\"notes\" is empty");
  return track;
}

Sound ReadSound(const json& entry) {
  const bool multiTrack = entry.contains("tracks");
  std::set<std::string> known = kSoundFields;
  if (!multiTrack) known.insert(kTrackFields.begin(), kTrackFields.end());
  RejectUnknownFields(entry, known);
  Sound sound;
  sound.name = Field<std::string>(entry, "name");
  sound.tempo = RangedField(entry, "tempo", sound.tempo, 20, 600);
  sound.peakDb = RangedField(entry, "peak", sound.peakDb, -40, 0);
  sound.loop = OptionalField(entry, "loop", false);
  const json tracks = multiTrack ? entry.at("tracks") : json::array({entry});
  if (!tracks.is_array() || tracks.empty())
    throw ManifestError("\"tracks\" must be a list of tracks");
  for (size_t i = 0; i < tracks.size(); ++i) {
    try {
      if (!tracks[i].is_object()) throw ManifestError("must be an object");
      if (multiTrack) RejectUnknownFields(tracks[i], kTrackFields);
      sound.tracks.push_back(ReadTrack(tracks[i]));
    } catch (const ManifestError& error) {
      throw ManifestError(multiTrack ? "track " + std::to_string(i + 1) + ": " + error.what()
                                     : error.what());
    }
  }
  for (const auto& track : sound.tracks) {
    if (sound.loop && std::abs(track.lengthBeats - sound.tracks[0].lengthBeats) > 1e-9) {
      throw ManifestError("a looping sound needs tracks of equal length in beats");
    }
  }
  return sound;
}

std::string SoundLabel(size_t index, const std::string& name) {
  return "sound " + std::to_string(index + 1) + (name.empty() ? "" : " (\"" + name + "\")");
}

std::string NameOf(const json& entry) {
  const bool named = entry.is_object() && entry.contains("name") && entry.at("name").is_string();
  return named ? entry.at("name").get<std::string>() : "";
}

std::vector<Sound> ReadManifest(const fs::path& path) {
  const json manifest = ParseManifest(path);
  if (!manifest.is_object()) throw ManifestError("the top level must be an object");
  RejectUnknownFields(manifest, {"sounds"});
  const auto& entries = manifest.contains("sounds") ? manifest.at("sounds") : json::array();
  if (!entries.is_array()) throw ManifestError("\"sounds\" must be an array");
  std::vector<Sound> sounds;
  std::set<std::string> names;
  for (size_t i = 0; i < entries.size(); ++i) {
    try {
      if (!entries[i].is_object()) throw ManifestError("must be an object");
      sounds.push_back(ReadSound(entries[i]));
      if (!names.insert(sounds.back().name).second)
        throw ManifestError("the name is taken already");
    } catch (const ManifestError& error) {
      throw ManifestError(SoundLabel(i, NameOf(entries[i])) + ": " + error.what());
    }
  }
  return sounds;
}

// ---------------------------------------------------------------- synthesis

// Topology-preserving state-variable filter: stable while its cutoff sweeps.
class Filter {
 public:
  struct Outputs {
    double low, band;
  };

  Outputs Process(double input, double cutoff, double q) {
    const double g =
        std::tan(std::numbers::pi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate);
    const double a1 = 1 / (1 + g * (g + 1 / q)), a2 = g * a1, a3 = g * a2;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1};
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

// Smooths the square's jumps so high notes do not alias into harsh tones.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

class Oscillator {
 public:
  Oscillator(Voice voice, uint32_t seed) : voice_(voice), noise_(seed | 1) {}

  double Next(double frequency) {
    const double dt = frequency / kSampleRate;
    const double value = Shape(dt, frequency);
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return value;
  }

 private:
  double Shape(double dt, double frequency) {
    switch (voice_) {
      case Voice::Sine:
        return std::sin(2 * std::numbers::pi * phase_);
      case Voice::Triangle:  // starts at zero, rising
        return 1 - 4 * std::abs(std::fmod(phase_ + 0.25, 1.0) - 0.5);
      case Voice::Square: {
        const double edge = PolyBlep(phase_, dt) - PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
        return (phase_ < 0.5 ? 1.0 : -1.0) + edge;
      }
      case Voice::Noise:
        return band_.Process(NextNoise(), frequency, 1.2).band;
    }
    return 0;
  }

  double NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return noise_ / 2147483648.0 - 1;
  }

  Voice voice_;
  double phase_ = 0;
  uint32_t noise_;
  Filter band_;
};

using Samples = std::vector<double>;

void AddAt(Samples& samples, size_t index, double value) {
  if (index >= samples.size()) samples.resize(index + kSampleRate / 4, 0.0);
  samples[index] += value;
}

void RenderNote(const Track& track, double frequency, const Note& note, double secondsPerBeat,
                uint32_t seed, Samples& out) {
  const double held = note.beats * secondsPerBeat * track.gate;
  const auto start =
      static_cast<size_t>(std::lround(note.startBeat * secondsPerBeat * kSampleRate));
  const auto length = static_cast<size_t>(std::ceil((held + track.envelope.release) * kSampleRate));
  Oscillator oscillator(track.voice, seed);
  Filter lowPass;
  for (size_t n = 0; n < length; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double pitch = frequency * std::pow(2.0, track.glide.SemitonesAt(t) / 12);
    double value = oscillator.Next(pitch);
    if (track.cutoff) value = lowPass.Process(value, *track.cutoff, std::numbers::sqrt2 / 2).low;
    AddAt(out, start + n, value * track.envelope.LevelAt(t, held) * note.velocity * track.volume);
  }
}

// A feedback delay: each repeat is `feedback` times the one before, run until it is inaudible.
void ApplyEcho(const Echo& echo, Samples& samples) {
  if (echo.mix <= 0) return;
  const auto delay = static_cast<size_t>(std::lround(echo.delay * kSampleRate));
  const int repeats =
      echo.feedback > 0 ? static_cast<int>(std::ceil(std::log(1e-3) / std::log(echo.feedback))) : 1;
  const size_t dryLength = samples.size();
  samples.resize(dryLength + delay * static_cast<size_t>(repeats), 0.0);
  Samples wet(samples.size(), 0.0);
  for (size_t n = delay; n < samples.size(); ++n) {
    wet[n] = (n - delay < dryLength ? samples[n - delay] : 0.0) + echo.feedback * wet[n - delay];
  }
  for (size_t n = 0; n < samples.size(); ++n) samples[n] += echo.mix * wet[n];
}

Samples RenderTrack(const Track& track, double secondsPerBeat, uint32_t& seed) {
  Samples samples;
  for (const auto& note : track.notes) {
    for (double frequency : note.frequencies) {
      RenderNote(track, frequency, note, secondsPerBeat, seed++, samples);
    }
  }
  ApplyEcho(track.echo, samples);
  return samples;
}

// What rings past the loop's end is heard again at its start on the next pass.
void FoldIntoLoop(Samples& samples, size_t loopLength) {
  for (size_t n = loopLength; n < samples.size(); ++n) samples[n % loopLength] += samples[n];
  samples.resize(loopLength, 0.0);
}

// Echo tails end in a short fade once they are 60 dB below the peak.
void TrimTail(Samples& samples, double peak) {
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < peak * 1e-3) --end;
  samples.resize(end);
  const size_t fade = std::min<size_t>(end, kSampleRate / 200);
  for (size_t i = 0; i < fade; ++i) samples[end - 1 - i] *= static_cast<double>(i) / fade;
}

double PeakOf(const Samples& samples) {
  double peak = 0;
  for (double value : samples) peak = std::max(peak, std::abs(value));
  return peak;
}

Samples RenderSound(const Sound& sound) {
  const double secondsPerBeat = 60 / sound.tempo;
  uint32_t seed = 0x9E3779B9u;
  Samples mix;
  for (const auto& track : sound.tracks) {
    const Samples samples = RenderTrack(track, secondsPerBeat, seed);
    mix.resize(std::max(mix.size(), samples.size()), 0.0);
    for (size_t n = 0; n < samples.size(); ++n) mix[n] += samples[n];
  }
  if (sound.loop) {
    FoldIntoLoop(mix, static_cast<size_t>(
                          std::lround(sound.tracks[0].lengthBeats * secondsPerBeat * kSampleRate)));
  } else {
    TrimTail(mix, PeakOf(mix));
  }
  const double peak = PeakOf(mix);
  if (peak <= 0) throw ManifestError("the sound is silent");
  const double gain = std::pow(10.0, sound.peakDb / 20) / peak;
  for (double& value : mix) value *= gain;
  return mix;
}

// ---------------------------------------------------------------- output

// Ogg Vorbis, a tenth of the size of the plain samples.
void WriteOgg(const fs::path& path, const Samples& samples) {
  constexpr float kQuality = 0.5f;  // about 80 kbit/s for mono: no audible loss on these clips
  oggwriter::WriteMonoOgg(path, samples, kSampleRate, kQuality);
}

struct Options {
  fs::path manifest, out, stamp;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  const std::map<std::string, fs::path*> flags = {
      {"--manifest", &options.manifest}, {"--out", &options.out}, {"--stamp", &options.stamp}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const auto flag = flags.find(argv[i]);
    if (flag == flags.end()) throw UsageError(std::string("unknown option ") + argv[i]);
    *flag->second = fs::absolute(argv[i + 1]);
  }
  if (argc % 2 == 0 || options.manifest.empty() || options.out.empty()) {
    throw UsageError("usage: soundsynth --manifest FILE --out DIR [--stamp FILE]");
  }
  return options;
}

void Run(const Options& options) {
  const auto sounds = ReadManifest(options.manifest);
  std::ofstream stamp;
  if (!options.stamp.empty()) stamp.open(options.stamp);
  for (size_t i = 0; i < sounds.size(); ++i) {
    const fs::path file = options.out / (sounds[i].name + ".ogg");
    try {
      fs::create_directories(file.parent_path());
      WriteOgg(file, RenderSound(sounds[i]));
    } catch (const std::exception& error) {
      throw ManifestError(SoundLabel(i, sounds[i].name) + ": " + error.what());
    }
    stamp << file.string() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kFailed = 2;
  Options options;
  try {
    options = ParseOptions(argc, argv);
    Run(options);
    return 0;
  } catch (const UsageError& error) {
    std::cerr << "soundsynth: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "soundsynth: " << options.manifest.string() << ": " << error.what() << '\n';
  }
  return kFailed;
}
