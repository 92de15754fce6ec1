#include "engine/render/PictureBatch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/render/PictureStore.h"

namespace engine {

namespace {
// Half the cores for the first frame, at least two and at most four: the game and the system keep
// the rest, on a phone as on a small machine.
int NowThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 2, 4);
}

// The largest first, so the threads finish together.
void LargestFirst(std::vector<PictureKey>& keys) {
  auto area = [](const PictureKey& k) { return int64_t{k.width} * k.height; };
  std::stable_sort(keys.begin(), keys.end(),
                   [&](const PictureKey& a, const PictureKey& b) { return area(a) > area(b); });
}
}  // namespace

PictureBatch::PictureBatch(std::vector<PictureKey> now, std::vector<PictureKey> later, Uint32 format,
                           const PictureStore* store, Later laterInto)
    : keys_(std::move(now)), nowCount_(keys_.size()), format_(format), store_(store), laterInto_(laterInto) {
  LargestFirst(keys_);
  LargestFirst(later);
  keys_.insert(keys_.end(), later.begin(), later.end());
  if (keys_.empty()) return;
  workers_.emplace_back([this] { Work(false); });
  for (int i = 1, n = NowThreads(); i < n && static_cast<size_t>(i) < nowCount_; ++i)
    workers_.emplace_back([this] { Work(true); });
}

PictureBatch::~PictureBatch() {
  Cancel();
  for (std::thread& t : workers_) t.join();
  for (FinishedPicture& f : finished_)
    if (f.picture.surface) SDL_FreeSurface(f.picture.surface);
}

void PictureBatch::Cancel() {
  std::lock_guard lock(mutex_);
  cancel_ = true;
}

bool PictureBatch::Stopped() {
  std::lock_guard lock(mutex_);
  return cancel_ && underWay_ == 0;
}

std::optional<size_t> PictureBatch::Next(bool nowOnly) {
  std::lock_guard lock(mutex_);
  // A thread that only helps with the first frame takes nothing the first frame does not need.
  if (cancel_ || next_ >= keys_.size() || (nowOnly && next_ >= nowCount_)) return std::nullopt;
  ++underWay_;
  return next_++;
}

void PictureBatch::Work(bool nowOnly) {
  while (std::optional<size_t> n = Next(nowOnly)) {
    const bool now = *n < nowCount_;
    Picture picture;
    if (!now && store_ && laterInto_ == Later::IntoStore && WorthReadingBack(keys_[*n].width, keys_[*n].height) &&
        KeepInStore(keys_[*n], format_, *store_))
      picture.stored = true;
    else
      picture = ReadPicture(keys_[*n], format_, store_);
    std::lock_guard lock(mutex_);
    --underWay_;
    finished_.push_back({keys_[*n], std::move(picture), now});
    ++finishedAll_;
    if (now && ++finishedNow_ == nowCount_) nowDone_.notify_all();
  }
  // SDL keeps a thread's error text (a damaged picture's) until told this thread is done with it.
  SDL_TLSCleanup();
}

std::vector<FinishedPicture> PictureBatch::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

bool PictureBatch::AllFinished() {
  std::lock_guard lock(mutex_);
  return finishedAll_ == keys_.size();
}

void PictureBatch::WaitForNow() {
  std::unique_lock lock(mutex_);
  nowDone_.wait(lock, [this] { return finishedNow_ == nowCount_; });
}

}  // namespace engine
