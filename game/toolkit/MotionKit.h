#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The one way the game's choreography asks for motion: every call names a scene object (looked up
// among the active ones at the call; a name that is not there is ignored), an absolute target, a
// duration or a speed, a delay and an easing code, and optionally the operation to call on
// `target` when the motion lands. It keeps no state: each controller simply owns one.
//
// Ease codes 0..32 follow the engine's curve table (21 linear); any other code runs linear.
// Loop codes: 0 once, 1 restart from the start value, 2 there and back; others run once.
// Parameter names are the game's own, as its calls spell them (PosX is an x scale in Scales).
class MotionKit {
 public:
  // Local position (the parent's space).
  void Moves(const std::string& name, float PosX, float PosY, float time, float delay, int ease,
             const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  // World position.
  void MovesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay, int ease,
                  const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  // World position, repeating.
  void MovesLoop(const std::string& name, float PosX, float PosY, float time, float delay, int ease, int loop,
                 const std::string& callback = {}, engine::GameObject* target = nullptr) const;

  // World angle about z.
  void Rotations(const std::string& name, float RotationZ, float time, float delay, int ease,
                 const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  // Local angle about z.
  void RotationsSpeed(const std::string& name, float RotationZ, float speed, float delay, int ease,
                      const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  // Local angle about z, repeating.
  void RotationsLoop(const std::string& name, float RotationZ, float speed, float delay, int ease, int loop,
                     const std::string& callback = {}, engine::GameObject* target = nullptr) const;

  // Local x and y scale; z keeps its value.
  void Scales(const std::string& name, float PosX, float PosY, float time, float delay, int ease,
              const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  void ScalesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay, int ease,
                   const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  void ScalesLoop(const std::string& name, float PosX, float PosY, float time, float delay, int ease, int loop,
                  const std::string& callback = {}, engine::GameObject* target = nullptr) const;

  // The alpha of the sprite's material colour.
  void FadeSlow(const std::string& Name, float Alpha, float time, float delay, int ease,
                const std::string& callback = {}, engine::GameObject* target = nullptr) const;
  // The whole material colour, components 0 to 1.
  void ClrSlow(const std::string& Name, float r, float g, float b, float a, float time, float delay, int ease,
               const std::string& callback = {}, engine::GameObject* target = nullptr) const;

  // Immediate setters.
  void LocalPosition(const std::string& Name, float XPos, float YPos) const;
  void LocalScale(const std::string& Name, float XScale, float YScale) const;
  void LocalRotation(const std::string& Name, float XRot, float YRot, float ZRot) const;
  void EulerAngleRotation(const std::string& Name, float XRot, float YRot, float ZRot) const;
  // Sprite tint (1, 1, 1, Oppacity); the game calls it by both names.
  void Clr(const std::string& Name, float Oppacity) const;
  void ClrRendrer(const std::string& Name, float Oppacity) const;
  // Material colour (1, 1, 1, Oppacity).
  void ClrRendrerMaterial(const std::string& Name, float Oppacity) const;
  // Sprite tint with all four channels on a 0 to 255 scale.
  void ClrIngredients(const std::string& Name, float Clr1, float Clr2, float Clr3, float Oppacity) const;
  void SortingOrders(const std::string& Name, int OrderLayer) const;
};

}  // namespace game
