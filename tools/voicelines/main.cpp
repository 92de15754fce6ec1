// voicelines: speaks the game's voice lines from their text at build time, so nothing is recorded
// or downloaded.
//
//   voicelines --table FILE --out DIR --cache DIR [--stamp FILE]
//
// The table is {"lines": [line, ...]}; a line is {"key": "Atm/PutCardIn", "show": "...", "say":
// "Put the card in."}: "say" is spoken into <out>/<key>.ogg, "show" is the on-screen text the line
// speaks for (optional; the game finds a line by it). Speech comes from Debian's festival with the
// HTS voice cmu_us_slt_arctic_hts, or from flite where that voice is not installed, a little slower
// than either speaks by default, so that children can follow. Every clip is trimmed of the silence
// around it, normalised and written as short mono Ogg Vorbis.
//
// A clip is kept in the cache under a hash of its text and of everything that shapes its sound
// (the synthesiser, its speed, the encoding), so a rebuild speaks only new or changed lines; all of
// them are spoken by one synthesiser process. Clips in <out> that no line names are removed.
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

// ---------------------------------------------------------------- the cache

// Voice is carried well by Vorbis's lowest quality setting: about 35 kbit/s at 32 kHz.
constexpr float kQuality = -0.1f;

// FNV-1a, 64 bits, in hex: stable across machines and compilers, unlike std::hash.
std::string Hash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

fs::path CachedClip(const fs::path& cache, const Synthesiser& synthesiser, const std::string& say) {
  std::ostringstream shaped;
  shaped << synthesiser.Name() << "\nvorbis q" << kQuality << " trimmed -3 dBFS\n" << say;
  return cache / (Hash(shaped.str()) + ".ogg");
}

// Speaks every text whose clip is not cached yet, in one go, and caches the clips.
void FillCache(const fs::path& cache, const Synthesiser& synthesiser, const std::vector<Line>& lines) {
  std::vector<std::string> texts;
  std::vector<fs::path> clips;
  for (const Line& line : lines) {
    const fs::path clip = CachedClip(cache, synthesiser, line.say);
    if (fs::exists(clip) || std::find(clips.begin(), clips.end(), clip) != clips.end()) continue;
    texts.push_back(line.say);
    clips.push_back(clip);
  }
  if (texts.empty()) return;
  std::cout << "voicelines: speaking " << texts.size() << " lines with " << synthesiser.Name() << std::endl;
  const fs::path work = cache / ("speaking-" + std::to_string(::getpid()));
  fs::create_directories(work);
  synthesiser.Speak(texts, work);
  for (size_t i = 0; i < texts.size(); ++i) {
    Speech speech = ReadWav(work / (std::to_string(i) + ".wav"));
    Tidy(speech);
    // Written beside the clip and renamed, so a build stopped half-way leaves no broken clip.
    const fs::path partial = work / (std::to_string(i) + ".ogg");
    oggwriter::WriteMonoOgg(partial, speech.samples, speech.rate, kQuality);
    fs::rename(partial, clips[i]);
  }
  fs::remove_all(work);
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

void RemoveClipsOfNoLine(const fs::path& out, const std::set<fs::path>& made) {
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(out))
    if (entry.is_regular_file() && !made.contains(entry.path())) stale.push_back(entry.path());
  for (const fs::path& file : stale) fs::remove(file);
}

void Run(const Options& options) {
  const auto lines = ReadTable(options.table);
  const auto synthesiser = ChooseSynthesiser();
  fs::create_directories(options.cache);
  FillCache(options.cache, *synthesiser, lines);
  std::set<fs::path> made;
  for (const Line& line : lines) {
    const fs::path file = options.out / (line.key + ".ogg");
    fs::create_directories(file.parent_path());
    fs::copy_file(CachedClip(options.cache, *synthesiser, line.say), file, fs::copy_options::overwrite_existing);
    made.insert(file);
  }
  RemoveClipsOfNoLine(options.out, made);
  if (!options.stamp.empty()) {
    std::ofstream stamp(options.stamp);
    for (const fs::path& file : made) stamp << file.string() << '\n';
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
    std::cerr << "voicelines: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "voicelines: " << options.table.string() << ": " << error.what() << '\n';
  }
  return kFailed;
}
