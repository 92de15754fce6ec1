#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureBatch.h"
#include "engine/render/PictureStore.h"
#include "engine/render/Sprite.h"

namespace engine {

// Pictures made into textures for one SDL renderer, each at the pixel size it is drawn at, so the
// common draw is a 1:1 copy; a picture in motion (a pulsing button, a pop-in) borrows a texture
// within a quarter of its size instead of being made again every frame. A scene's pictures are made
// together on worker threads as it starts, and those the new scene does not use are let go.
class TextureCache {
 public:
  // When a requested picture is needed: in the scene's first frame, or only once it is shown.
  enum class Need { Now, Later };

  // With no renderer yet (a window still opening), pictures can be requested and started, in the
  // format nearly every renderer takes, but not made into textures until Attach.
  explicit TextureCache(SDL_Renderer* sdl);
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  void Attach(SDL_Renderer* sdl);
  // From now on a picture wanted at a new size while the scene runs (a zoom, a size it came to rest
  // at) is made on a worker, and a texture of it at another size is drawn meanwhile: for a window,
  // whose frames must not wait. Otherwise it is made on the spot, so a fixed-step run's frames never
  // depend on how fast the machine is.
  void MakeNewSizesBehindFrames() { behindFrames_ = true; }
  // From now on pictures are kept in a store in this folder (see PictureStore) as they are made,
  // and read from it when they were made before. A texture that can be read back from the store is
  // let go of once it has not been drawn for a while, and once the picture is drawn at another size
  // instead, so the memory held is what is on screen. Without one (or when the folder cannot be
  // used), every picture a scene prepares is held while it runs.
  void KeepPicturesIn(const std::filesystem::path& folder);

  // A texture of the picture drawn `pixelSize` big, made on the spot if need be; null if unreadable.
  SDL_Texture* Get(const Sprite& sprite, Vec2 pixelSize);
  // Called once a frame: textures made while the scene runs and not drawn for a while are let go.
  void NextFrame();
  // The frames begun so far.
  uint64_t Frame() const { return frame_; }
  // The part of a texture of this cache whose every pixel is opaque (see Picture); empty if none.
  SDL_Rect OpaqueBodyOf(SDL_Texture* texture) const;

  // A new scene takes over: textures it does not request before ReleaseUnused are let go of.
  void BeginScene();
  void Request(const Sprite& sprite, Vec2 pixelSize, Need need);
  // Textures let go of are destroyed a slice of a frame at a time, in CollectFinished.
  void ReleaseUnused();
  // Starts making the requested pictures on worker threads.
  void StartRequested();
  // Destroys textures let go of, then makes textures of what the workers have finished, until
  // `until` and without waiting. True while a picture needed now is not yet a texture,
  // and in the call that made the last of them: that frame has had its share of time.
  bool CollectFinished(std::chrono::steady_clock::time_point until);
  // Whether a picture needed now is not yet a texture.
  bool NowWaiting() const { return nowWaiting_ > 0; }
  // Whether pictures the workers finished are waiting to be made textures.
  bool ArrivedWaiting() const { return !arrived_.empty() || !toReadBack_.empty(); }
  // Waits until every picture needed now is in.
  void FinishNow();

  // How many pictures have been made into textures, and the textures held now.
  int Rasterisations() const { return rasterisations_; }
  size_t Count() const { return textures_.size() + leaving_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture;
    uint64_t usedInScene;
    bool madeInScene = false;  // not one the scene prepared: let go once it is not drawn for a while
    uint64_t drawnInFrame = 0;
    bool stored = false;  // can be read back from the store: let go the same way
  };
  // A size a picture is wanted at that has no texture of its own.
  struct Wanted {
    uint64_t since;  // the first frame of those in a row it was wanted in
    uint64_t last;
  };

  Entry* Find(const PictureKey& key);
  Entry* Near(const PictureKey& key, float farthest);
  // Whether a size without a texture of its own should have one made now.
  bool WantsOwn(const PictureKey& key);
  void MakeBehind(const PictureKey& key);
  void StartBehind();
  void Add(const PictureKey& key, Picture picture);
  // The picture made into a texture now, from the store where it is there.
  void MakeOnTheSpot(const PictureKey& key);
  // A picture kept in the store unpacked straight into a new texture's own memory, where textures
  // are memory (SDL's software renderer): a full-screen picture shown again once took two
  // allocations and two copies of it. False when it is not in the store, or textures are not memory.
  bool ReadBackInPlace(const PictureKey& key);
  void Keep(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& opaqueBody, bool stored);
  void DestroyLeaving(std::chrono::steady_clock::time_point until);
  void MakeAhead(std::chrono::steady_clock::time_point until);
  SDL_Texture* TakeMadeAhead(const PictureKey& key, SDL_Surface* picture);
  void DestroyMadeAhead();
  // Whether the texture would be made again quickly enough to let go of it while the scene runs.
  static bool Replaceable(const PictureKey& key, const Entry& entry) {
    return entry.madeInScene || (entry.stored && WorthReadingBack(key.width, key.height));
  }
  // Textures of pictures drawn at another size instead, and those not drawn for a while.
  void LetGoOfUndrawn();

  SDL_Renderer* sdl_;
  // Before the batches, which read from it on their threads until they are gone.
  std::unique_ptr<PictureStore> store_;
  Uint32 format_;                   // the pixel format the renderer makes textures with alpha in
  bool texturesAreMemory_ = false;  // a locked streaming texture is its own pixels, with no copy beside
  std::map<PictureKey, Entry> textures_;
  std::vector<PictureKey> now_;
  std::vector<PictureKey> later_;
  std::unique_ptr<PictureBatch> batch_;
  // Batches of scenes gone, let go of once their pictures under way are done, so no frame waits.
  std::vector<std::unique_ptr<PictureBatch>> stopping_;
  std::deque<FinishedPicture> arrived_;  // finished, not yet textures
  // Sizes pictures rest at that the workers made into the store, to be read back in place: a large
  // one's picture and its texture, side by side for a moment, were most of a zoom's memory.
  std::deque<PictureKey> toReadBack_;
  std::vector<SDL_Texture*> leaving_;  // let go of, not yet destroyed
  // Making a large texture takes longer than copying a picture into it, so those the first frame
  // needs are made empty while the workers draw, and filled as the pictures come.
  std::deque<PictureKey> toMakeAhead_;
  std::map<PictureKey, SDL_Texture*> madeAhead_;
  size_t nowWaiting_ = 0;  // pictures the first frame needs that are not yet textures
  bool behindFrames_ = false;
  uint64_t frame_ = 0;
  std::map<PictureKey, Wanted> wanted_;
  std::map<SDL_Texture*, SDL_Rect> opaqueBodies_;  // of the textures held that have one
  std::set<PictureKey> prepared_;                  // the sizes the scene asked for as it started
  std::unique_ptr<PictureBatch> behind_;           // the new sizes being made while the scene runs
  std::vector<PictureKey> behindQueue_;            // and those to make once it is done
  uint64_t scene_ = 0;
  int rasterisations_ = 0;
};

}  // namespace engine
