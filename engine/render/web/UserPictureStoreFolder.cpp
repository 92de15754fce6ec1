#include "engine/render/PictureStore.h"

namespace engine {

// A page's files live in its memory until they are copied out, so a store would hold every picture
// twice over: pictures are made again instead.
std::optional<std::filesystem::path> UserPictureStoreFolder() {
  return std::nullopt;
}

}  // namespace engine
