#pragma once

namespace game {

// Takes the banners off the screen while a panel is up over the game and puts back the ones that
// were showing when it closes, so an ad never covers a dialog.
class BannersAside {
 public:
  void Take();
  void Restore();

 private:
  bool banner_ = false;
  bool customBanner_ = false;
};

}  // namespace game
