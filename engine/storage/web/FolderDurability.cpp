#include "engine/storage/FolderDurability.h"

#include <emscripten.h>

namespace engine {

namespace {
// The page's shell (web/busyoffice.js) mounted the save folder on IndexedDB and queues the copies,
// so two writes in quick succession never run two copies at once and the last write always lands.
EM_JS(int, QueueSaveCopy, (), {
  if (!Module.saves) return 0;
  Module.saves.queueCopy();
  return 1;
});
}  // namespace

std::string MakeFolderDurable(const std::filesystem::path&) {
  return QueueSaveCopy() ? "" : "the page keeps no save storage";
}

}  // namespace engine
