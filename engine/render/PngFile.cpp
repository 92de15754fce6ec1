/*
 * Encodes a surface into a string through a write-only SDL stream, then writes that string to a
 * file descriptor. The file is opened only once encoding has succeeded, so a picture that cannot
 * be encoded leaves an existing file as it was. Each step reports failure as text, and an empty
 * string means success.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace engine {

namespace {
// Call it straight after the failed step, before another call can change errno.
std::string Failure(std::string_view step) {
  return std::string(step) + ": " + std::generic_category().message(errno);
}

size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

// The PNG's bytes, or why the picture could not be encoded.
std::string EncodePng(SDL_Surface* picture, std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return SDL_GetError();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = AppendToString;
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  rw->hidden.unknown.data1 = &bytes;
  // The 1 makes SDL_image close the stream, and the close callback frees it, so it is not freed
  // here.
  const bool encoded = IMG_SavePNG_RW(picture, rw, 1) == 0;
  return encoded ? "" : SDL_GetError();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      // A write may take only part: after 4 of 10 bytes, the loop goes on with the other 6.
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      // A write of zero bytes sets no errno, so one is given for the message.
      if (written == 0) errno = EIO;
      return false;
    }
  }
  return true;
}

// Opened without waiting: a FIFO nobody reads fails at once, and one somebody reads is refused.
std::string WriteRegularFile(const std::filesystem::path& file, std::string_view bytes) {
  // O_TRUNC is left out on purpose: the file is emptied only after it proves to be a regular one.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return Failure("open");
  struct stat info {};
  std::string failure;
  if (::fstat(fd, &info) != 0) {
    failure = Failure("inspect");
  } else if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    // Returns before the unlink below, so a device or FIFO is not removed.
    return "not a regular file";
  } else if (::ftruncate(fd, 0) != 0) {
    failure = Failure("empty the old file");
  } else if (!WriteAll(fd, bytes)) {
    failure = Failure("write");
  }
  // The descriptor is closed in any case, but an earlier failure keeps its own message.
  if (::close(fd) != 0 && failure.empty()) failure = Failure("close");
  if (!failure.empty()) ::unlink(file.c_str());
  return failure;
}
}  // namespace

std::string WritePngFile(SDL_Surface* picture, const std::filesystem::path& file) {
  if (file.empty()) return "no file named";
  if (file.native().find('\0') != std::string::npos) return "the name holds a NUL character";
  std::string bytes;
  if (std::string failure = EncodePng(picture, bytes); !failure.empty()) return "encode: " + failure;
  return WriteRegularFile(file, bytes);
}

}  // namespace engine
