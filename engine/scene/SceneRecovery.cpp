/*
 * Keeps one process-wide list of build indices, replaced whole by the setter and handed out by
 * reference.
 */
#include "engine/scene/SceneRecovery.h"

namespace engine {

namespace {
std::vector<int>& Stored() {
  static std::vector<int> indices;
  return indices;
}
}  // namespace

void SetRecoveryScenes(std::vector<int> buildIndices) {
  Stored() = std::move(buildIndices);
}

const std::vector<int>& RecoveryScenes() {
  return Stored();
}

}  // namespace engine
