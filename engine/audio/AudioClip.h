#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound by name ("ButtonClick" is sounds/ButtonClick.ogg or .wav) and its length, read from the
// file so that headless runs know how long it plays without an audio device. A clip may also be a
// part of its file, `start` seconds in: many short clips in one file share its header.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, float length, float start = 0)
      : name_(std::move(name)), file_(std::move(file)), length_(length), start_(start) {}

  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  // Seconds.
  float Length() const { return length_; }
  // Seconds into the file where the clip begins; a part of its file is played for Length() only.
  float Start() const { return start_; }
  bool IsPartOfFile() const { return start_ > 0; }

 private:
  std::string name_;
  std::filesystem::path file_;
  float length_;
  float start_;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

// Reads the clip in that WAV or Ogg Vorbis file (not cached). Throws SceneError naming the file when
// it is not a WAV or Ogg Vorbis file whose length can be read.
AudioClipHandle LoadAudioClipFile(std::string name, const std::filesystem::path& file);
// Finds and reads a sound once; later calls share it. Throws SceneError naming the sound when there
// is no such sound or it cannot be read.
AudioClipHandle LoadAudioClip(std::string_view name);

}  // namespace engine
