#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

struct FinishedPicture {
  PictureKey key;
  Picture picture;  // no surface for one only kept in the store
  bool neededNow;   // by the scene's first frame
};

// A scene's pictures made on worker threads while the game goes on: those its first frame needs on
// up to four threads, then the rest on one behind the game's frames. The game takes in what is
// finished each frame, so no frame waits for the whole batch. With a store, the pictures not needed
// now are only made into the store (if not there already): they are read from it once shown, and
// hidden ones take no memory meanwhile.
class PictureBatch {
 public:
  // What becomes of the pictures not needed now, given a store: textures too, or only kept there.
  enum class Later { Textures, IntoStore };
  // Pictures are made in `format`, the one their textures will have.
  PictureBatch(std::vector<PictureKey> now, std::vector<PictureKey> later, Uint32 format,
               const PictureStore* store = nullptr, Later laterInto = Later::IntoStore);
  PictureBatch(const PictureBatch&) = delete;
  // Stops what has not started and waits for the pictures under way (each is one picture's work).
  ~PictureBatch();

  // Stops what has not started; the pictures under way are finished, and dropped with the batch.
  void Cancel();
  // Once cancelled: whether no picture is under way any more, so destroying the batch waits for none.
  bool Stopped();

  // The pictures finished since the last call.
  std::vector<FinishedPicture> TakeFinished();
  // Whether every picture of the batch is finished (taken or not).
  bool AllFinished();
  // Until every picture needed now is finished.
  void WaitForNow();

 private:
  std::optional<size_t> Next(bool nowOnly);
  void Work(bool nowOnly);

  std::vector<PictureKey> keys_;  // those needed now first, each part the largest first
  size_t nowCount_;
  Uint32 format_;
  const PictureStore* store_;
  Later laterInto_;
  std::mutex mutex_;
  size_t next_ = 0;
  size_t underWay_ = 0;
  bool cancel_ = false;
  std::condition_variable nowDone_;
  std::vector<FinishedPicture> finished_;
  size_t finishedNow_ = 0;
  size_t finishedAll_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace engine
