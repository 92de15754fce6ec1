#pragma once
#include <memory>
#include <string>

#include "engine/app/Overlay.h"
#include "engine/render/DrawContext.h"

namespace engine {

class SettingsStore;

// A strip along the bottom of the window while the settings store cannot save (another game holds
// the save folder, the disk is full) or could not read all of its file: the grown-up watching
// learns that progress is not kept, or that the old file was kept aside, without the game
// stopping. It never holds the game and takes no input.
class SaveProblemNotice : public Overlay {
 public:
  explicit SaveProblemNotice(const SettingsStore& settings) : settings_(settings) {}

  bool HoldsGame() const override { return false; }
  void Tick(float, const Input&, const CameraView&) override {}
  void Draw(DrawContext& context) const override;

 private:
  const SettingsStore& settings_;
  mutable std::unique_ptr<OwnedTexture> picture_;
  mutable int pictureHeight_ = 0;
  mutable std::string pictureMessage_;
};

}  // namespace engine
