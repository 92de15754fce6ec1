#pragma once
#include <cstdint>
#include <memory>

namespace game {

// A plain object of the process, not of a scene: made on first use and kept for the run.
class GameManager {
 public:
  static GameManager& Instance();
  // Null until something has used Instance(); for reports, which must not make it.
  static const GameManager* IfCreated() { return instance_.get(); }

  int32_t currentaddnumber = 0;  // the rate-box counter of this run

 private:
  GameManager() = default;
  static inline std::unique_ptr<GameManager> instance_;
};

}  // namespace game
