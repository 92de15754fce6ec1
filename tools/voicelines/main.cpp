// voicelines: speaks the game's voice lines from their text at build time, so nothing is recorded
// or downloaded.
//
//   voicelines --table FILE --out DIR --cache DIR [--stamp FILE]
//
// The table is {"lines": [line, ...]}; a line is {"key": "Atm/PutCardIn", "show": "...", "say":
// "Put the card in."}: "say" is what is spoken for the key, "show" is the on-screen text the line
// speaks for (optional; the game finds a line by it). Speech comes from Debian's festival with the
// HTS voice cmu_us_slt_arctic_hts, or from flite where that voice is not installed, a little slower
// than either speaks by default, so that children can follow. Every line is trimmed of the silence
// around it, normalised, and brought to 16 kHz mono Ogg Vorbis.
//
// Every line lands in one file, <out>/Voice.ogg, and <out>/Voice.json gives each key's place in it
// (start and length in seconds). A line's samples are kept in the cache under a hash of its text
// and of everything that shapes its sound (the synthesiser, its speed, the rate), so a rebuild
// speaks only new or changed lines; all of them are spoken by one synthesiser process.
// Any problem prints one message naming the table (and the line) and exits 2.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/ManifestReading.h"
#include "tools/common/OggVorbisWriter.h"

namespace {

namespace fs = std::filesystem;
using manifest::Field;
using manifest::ManifestError;
using manifest::OptionalField;
using manifest::RejectUnknownFields;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Line {
  std::string key, show, say;
};

// ---------------------------------------------------------------- the table

void CheckKey(const std::string& key) {
  const bool plain = !key.empty() && key.front() != '/' && key.back() != '/' && key.find("//") == std::string::npos &&
                     std::all_of(key.begin(), key.end(),
                                 [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '/'; });
  if (!plain) throw ManifestError("the key is not letters, digits and single '/' between them");
}

std::vector<Line> ReadTable(const fs::path& path) {
  const auto table = manifest::ParseManifest(path);
  if (!table.is_object()) throw ManifestError("the table is not an object");
  RejectUnknownFields(table, {"lines"});
  const auto entries = Field<nlohmann::json>(table, "lines");
  if (!entries.is_array() || entries.empty()) throw ManifestError("\"lines\" is not a list of lines");
  std::vector<Line> lines;
  std::set<std::string> keys, shows;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    try {
      if (!entry.is_object()) throw ManifestError("not an object");
      RejectUnknownFields(entry, {"key", "show", "say"});
      Line line{Field<std::string>(entry, "key"), OptionalField<std::string>(entry, "show", ""),
                Field<std::string>(entry, "say")};
      CheckKey(line.key);
      if (line.say.find_first_not_of(" .,!?") == std::string::npos) throw ManifestError("nothing to say");
      if (!keys.insert(line.key).second) throw ManifestError("the key is used twice");
      if (!line.show.empty() && !shows.insert(line.show).second) throw ManifestError("the shown text is used twice");
      lines.push_back(std::move(line));
    } catch (const ManifestError& error) {
      const std::string key = entry.is_object() && entry.contains("key") && entry["key"].is_string()
                                  ? " \"" + entry["key"].get<std::string>() + "\""
                                  : "";
      throw ManifestError("line " + std::to_string(i + 1) + key + ": " + error.what());
    }
  }
  return lines;
}

// ---------------------------------------------------------------- the synthesisers

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Scheme strings: a backslash and a double quote are escaped.
std::string SchemeString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Speaks lines into WAV files; its name is part of every clip's hash.
class Synthesiser {
 public:
  virtual ~Synthesiser() = default;
  virtual std::string Name() const = 0;
  // Writes work/<i>.wav for every text i.
  virtual void Speak(const std::vector<std::string>& texts, const fs::path& work) const = 0;
};

void RunOrFail(const std::string& command, const std::string& what) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error(what + " failed: " + command);
}

// festival's HTS voice at 32 kHz; "-r" is the HTS engine's speed, below 1 slower.
class FestivalHts final : public Synthesiser {
 public:
  static constexpr const char* kVoiceDir = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts";
  static bool Available() { return OnPath("festival") && fs::is_directory(kVoiceDir); }

  std::string Name() const override { return "festival cmu_us_slt_arctic_hts -r 0.87"; }

  void Speak(const std::vector<std::string>& texts, const fs::path& work) const override {
    const fs::path script = work / "lines.scm";
    std::ofstream out(script);
    out << "(voice_cmu_us_slt_arctic_hts)\n"
        << "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" 0.87))))\n";
    for (size_t i = 0; i < texts.size(); ++i)
      out << "(utt.save.wave (utt.synth (Utterance Text " << SchemeString(texts[i]) << ")) "
          << SchemeString((work / (std::to_string(i) + ".wav")).string()) << " 'riff)\n";
    out.close();
    if (!out) throw std::runtime_error("cannot write " + script.string());
    RunOrFail("festival --batch '" + script.string() + "' >/dev/null", "festival");
  }
};

// flite's built-in voice of the same speaker at 16 kHz: smaller, rougher, one process a line.
class Flite final : public Synthesiser {
 public:
  static bool Available() { return OnPath("flite"); }

  std::string Name() const override { return "flite slt duration_stretch=1.15"; }

  void Speak(const std::vector<std::string>& texts, const fs::path& work) const override {
    for (size_t i = 0; i < texts.size(); ++i) {
      const fs::path text = work / (std::to_string(i) + ".txt");
      std::ofstream(text) << texts[i] << '\n';
      RunOrFail("flite -voice slt --setf duration_stretch=1.15 -f '" + text.string() + "' -o '" +
                    (work / (std::to_string(i) + ".wav")).string() + "'",
                "flite");
    }
  }
};

std::unique_ptr<Synthesiser> ChooseSynthesiser() {
  if (FestivalHts::Available()) return std::make_unique<FestivalHts>();
  if (Flite::Available()) return std::make_unique<Flite>();
  throw std::runtime_error("neither festival with festvox-us-slt-hts nor flite is installed (tools/install-deps)");
}

// ---------------------------------------------------------------- the samples

struct Speech {
  std::vector<double> samples;
  int rate = 0;
};

uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// 16-bit mono PCM in a RIFF file, as both synthesisers write it.
Speech ReadWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error(path.string() + " is not a WAV file");
  Speech speech;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag = bytes.substr(at, 4);
    const size_t size = std::min<size_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - at - 8);
    if (tag == "fmt " && size >= 16) {
      if (LittleEndian(bytes, at + 8, 2) != 1 || LittleEndian(bytes, at + 10, 2) != 1 ||
          LittleEndian(bytes, at + 22, 2) != 16)
        throw std::runtime_error(path.string() + " is not 16-bit mono PCM");
      speech.rate = static_cast<int>(LittleEndian(bytes, at + 12, 4));
    } else if (tag == "data") {
      for (size_t i = 0; i + 1 < size; i += 2)
        speech.samples.push_back(static_cast<int16_t>(LittleEndian(bytes, at + 8 + i, 2)) / 32768.0);
    }
    at += 8 + size + (size & 1);
  }
  if (speech.rate <= 0 || speech.samples.empty()) throw std::runtime_error(path.string() + " holds no speech");
  return speech;
}

// Cuts the silence before and after the words, keeping a short breath either side so nothing is
// clipped, fades the edges and brings the loudest sample to -3 dBFS.
void Tidy(Speech& speech) {
  auto& s = speech.samples;
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  if (peak <= 0) throw std::runtime_error("the synthesiser spoke nothing");
  const double quiet = peak * 0.02;
  const auto loud = [quiet](double v) { return std::abs(v) > quiet; };
  const auto margin = static_cast<std::ptrdiff_t>(speech.rate * 0.04);
  const auto first = std::find_if(s.begin(), s.end(), loud) - s.begin();
  const auto last = s.rend() - std::find_if(s.rbegin(), s.rend(), loud);
  const auto from = std::max<std::ptrdiff_t>(0, first - margin);
  const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()), last + margin);
  s = std::vector<double>(s.begin() + from, s.begin() + to);
  const double gain = std::pow(10.0, -3.0 / 20) / peak;
  const size_t fade = std::min(s.size() / 2, static_cast<size_t>(speech.rate * 0.01));
  for (size_t i = 0; i < s.size(); ++i) {
    const double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(s.size() - 1 - i) / fade});
    s[i] *= gain * edge;
  }
}

// Halves the sample rate down to at most kRate: a windowed-sinc low-pass below the new Nyquist
// frequency, then every other sample. Speech keeps its words in the band under 8 kHz.
constexpr int kRate = 16000;

void HalveRate(Speech& speech) {
  constexpr int kTaps = 31;  // odd, centred on the sample kept
  std::vector<double> kernel(kTaps);
  double sum = 0;
  for (int i = 0; i < kTaps; ++i) {
    const double x = i - kTaps / 2;
    const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * 0.45 * x) / (std::numbers::pi * 0.45 * x);
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / kTaps);
    kernel[i] = sinc * window;
    sum += kernel[i];
  }
  const auto& in = speech.samples;
  std::vector<double> out;
  out.reserve(in.size() / 2 + 1);
  for (size_t at = 0; at < in.size(); at += 2) {
    double value = 0;
    for (int i = 0; i < kTaps; ++i) {
      const auto from = static_cast<std::ptrdiff_t>(at) + i - kTaps / 2;
      if (from >= 0 && from < static_cast<std::ptrdiff_t>(in.size()))
        value += in[static_cast<size_t>(from)] * kernel[i];
    }
    out.push_back(value / sum);
  }
  speech.samples = std::move(out);
  speech.rate /= 2;
}

// ---------------------------------------------------------------- the cache

// FNV-1a, 64 bits, in hex: stable across machines and compilers, unlike std::hash.
std::string Hash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// A line's tidied samples at kRate, as 16-bit little-endian PCM.
fs::path CachedLine(const fs::path& cache, const Synthesiser& synthesiser, const std::string& say) {
  std::ostringstream shaped;
  shaped << synthesiser.Name() << "\n" << kRate << " Hz, trimmed, -3 dBFS\n" << say;
  return cache / (Hash(shaped.str()) + ".pcm");
}

void WritePcm(const fs::path& path, const std::vector<double>& samples) {
  std::string bytes;
  bytes.reserve(samples.size() * 2);
  for (double v : samples) {
    const auto value = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
  }
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<double> ReadPcm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || bytes.empty()) throw std::runtime_error("cannot read " + path.string());
  std::vector<double> samples;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<int16_t>(LittleEndian(bytes, i, 2)) / 32768.0);
  return samples;
}

// Speaks every text whose samples are not cached yet, in one go, and caches them.
void FillCache(const fs::path& cache, const Synthesiser& synthesiser, const std::vector<Line>& lines) {
  std::vector<std::string> texts;
  std::vector<fs::path> cached;
  for (const Line& line : lines) {
    const fs::path file = CachedLine(cache, synthesiser, line.say);
    if (fs::exists(file) || std::find(cached.begin(), cached.end(), file) != cached.end()) continue;
    texts.push_back(line.say);
    cached.push_back(file);
  }
  if (texts.empty()) return;
  std::cout << "voicelines: speaking " << texts.size() << " lines with " << synthesiser.Name() << std::endl;
  const fs::path work = cache / ("speaking-" + std::to_string(::getpid()));
  fs::create_directories(work);
  synthesiser.Speak(texts, work);
  for (size_t i = 0; i < texts.size(); ++i) {
    Speech speech = ReadWav(work / (std::to_string(i) + ".wav"));
    while (speech.rate > kRate && speech.rate % 2 == 0) HalveRate(speech);
    if (speech.rate != kRate)
      throw std::runtime_error("the synthesiser spoke at " + std::to_string(speech.rate) + " Hz");
    Tidy(speech);
    // Written beside the cache entry and renamed, so a build stopped half-way leaves no broken one.
    const fs::path partial = work / (std::to_string(i) + ".pcm");
    WritePcm(partial, speech.samples);
    fs::rename(partial, cached[i]);
  }
  fs::remove_all(work);
}

// ---------------------------------------------------------------- the output

// Voice is carried well by Vorbis's lowest quality setting (about 20 kbit/s at 16 kHz). All the
// lines go into one file: a Vorbis header weighs as much as a second of speech, and most lines
// are shorter than that.
constexpr float kQuality = -0.1f;
// Between two lines, so that neither a rounding of where a line starts nor the encoder's smear
// across a boundary lets one line be heard in the next.
constexpr double kGapSeconds = 0.05;

// <out>/Voice.ogg holds every line; <out>/Voice.json says where: {"Key/A": [start, length], ...}
// in seconds.
void WriteVoice(const fs::path& out, const Synthesiser& synthesiser, const fs::path& cache,
                const std::vector<Line>& lines) {
  const auto gap = static_cast<size_t>(kGapSeconds * kRate);
  std::vector<double> all(gap, 0.0);
  nlohmann::json index = nlohmann::json::object();
  std::map<std::string, nlohmann::json> placeOfSaid;  // lines that say the same words share them
  for (const Line& line : lines) {
    auto [place, added] = placeOfSaid.try_emplace(line.say);
    if (added) {
      const std::vector<double> samples = ReadPcm(CachedLine(cache, synthesiser, line.say));
      place->second = {static_cast<double>(all.size()) / kRate, static_cast<double>(samples.size()) / kRate};
      all.insert(all.end(), samples.begin(), samples.end());
      all.insert(all.end(), gap, 0.0);
    }
    index[line.key] = place->second;
  }
  fs::create_directories(out);
  oggwriter::WriteMonoOgg(out / "Voice.ogg", all, kRate, kQuality);
  std::ofstream(out / "Voice.json") << index.dump(1) << '\n';
}

// ---------------------------------------------------------------- the run

struct Options {
  fs::path table, out, cache, stamp;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  const std::map<std::string, fs::path*> flags = {
      {"--table", &options.table}, {"--out", &options.out}, {"--cache", &options.cache}, {"--stamp", &options.stamp}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const auto flag = flags.find(argv[i]);
    if (flag == flags.end()) throw UsageError(std::string("unknown option ") + argv[i]);
    *flag->second = fs::absolute(argv[i + 1]);
  }
  if (argc % 2 == 0 || options.table.empty() || options.out.empty() || options.cache.empty())
    throw UsageError("usage: voicelines --table FILE --out DIR --cache DIR [--stamp FILE]");
  return options;
}

void Run(const Options& options) {
  const auto lines = ReadTable(options.table);
  const auto synthesiser = ChooseSynthesiser();
  fs::create_directories(options.cache);
  FillCache(options.cache, *synthesiser, lines);
  WriteVoice(options.out, *synthesiser, options.cache, lines);
  if (!options.stamp.empty()) std::ofstream(options.stamp) << (options.out / "Voice.ogg").string() << '\n';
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
    std::cerr << "voicelines: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "voicelines: " << options.table.string() << ": " << error.what() << '\n';
  }
  return kFailed;
}
