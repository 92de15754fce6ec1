/*
 * Makes the toolkit's behaviours known to the component registry, so that scene files can attach
 * them and set their fields. RegisterToolkit is the single entry: it passes the same registry
 * through the grouped helpers and then to RegisterOutcome. Each Field call ties a name to a
 * member, and a behaviour registered without one gets no settable values here.
 */
#include "game/toolkit/RegisterToolkit.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/toolkit/ArrowBob.h"
#include "game/toolkit/ArrowEffect.h"
#include "game/toolkit/BlinkEffect.h"
#include "game/toolkit/ButtonEffect.h"
#include "game/toolkit/Done_BGScroller.h"
#include "game/toolkit/DragRotation.h"
#include "game/toolkit/LoopRotate.h"
#include "game/toolkit/ParentGate.h"
#include "game/toolkit/PausePanel.h"
#include "game/toolkit/PhysicalKeyboard.h"
#include "game/toolkit/ReadyEffect.h"
#include "game/toolkit/outcome/RegisterOutcome.h"
#include "game/toolkit/RotateAxix.h"
#include "game/toolkit/Rotation.h"
#include "game/toolkit/ScaleBtnEffect.h"
#include "game/toolkit/ScrollScript.h"
#include "game/toolkit/SoundToggle.h"
#include "game/toolkit/bgScrollling.h"

namespace game {

namespace {
void RegisterGuideArrow(engine::ComponentRegistry& r) {
  r.Register<DownArrowEffect>();
  r.Register<CanvasArrowEffect>();
  r.Register<LeftArrowEffect>();
}

void RegisterAmbientEffects(engine::ComponentRegistry& r) {
  r.Register<ArrowEffect>();
  r.Register<ArrowEffect2>();
  r.Register<ScaleBtnEffect>();
  r.Register<ButtonEffect>();
  // A scene that sets no backspaceCall keeps the member's default, "BackSpaceBtn".
  r.Register<PhysicalKeyboard>().Field("backspaceCall", &PhysicalKeyboard::backspaceCall);
  r.Register<LoopRotate>();
  r.Register<Rotation>();
  r.Register<BlinkEffect>().Field("time", &BlinkEffect::time);
  r.Register<ReadyEffect>();
}

void RegisterPlayerControls(engine::ComponentRegistry& r) {
  r.Register<SoundToggle>().Field("soundOn", &SoundToggle::soundOn).Field("soundOff", &SoundToggle::soundOff);
  r.Register<PausePanel>().Field("pauseBtn", &PausePanel::pauseBtn).Field("panel", &PausePanel::panel);
  r.Register<ParentGate>()
      .Field("panel", &ParentGate::panel)
      .Field("holdBtn", &ParentGate::holdBtn)
      .Field("dotOn", &ParentGate::dotOn)
      .Field("dotOff", &ParentGate::dotOff);
}

void RegisterDragTurns(engine::ComponentRegistry& r) {
  // RotateAxix takes baseAngle anew at each press, so a value from the scene lasts only until
  // then. With the pointer at 50 degrees and the object at 20 the grip is 30; dragging to 80 turns
  // the object to 50.
  r.Register<RotateAxix>().Field("baseAngle", &RotateAxix::baseAngle);
  r.Register<DragRotation>().Field("baseAngle", &DragRotation::baseAngle);
}

void RegisterScrollers(engine::ComponentRegistry& r) {
  r.Register<Done_BGScroller>()
      .Field("scrollSpeed", &Done_BGScroller::scrollSpeed)
      .Field("tileSizeZ", &Done_BGScroller::tileSizeZ)
      .Field("startPosition", &Done_BGScroller::startPosition);
  // The two are multiplied axis by axis, so a zero in either one stops the drift along that axis.
  r.Register<ScrollScript>().Field("speed", &ScrollScript::speed).Field("direction", &ScrollScript::direction);
  // The texture offset is time times speed wrapped into 0 to 1, so a speed of 0.25 repeats every 4
  // seconds. On an object with a sprite, OnEnable overwrites savedOffset with the sprite's current
  // offset. Either particle field may stay null and is then skipped in Start.
  r.Register<bgScrollling>()
      .Field("speed", &bgScrollling::speed)
      .Field("savedOffset", &bgScrollling::savedOffset)
      .Field("collision", &bgScrollling::collision)
      .Field("partical1", &bgScrollling::partical1);
}
}  // namespace

void RegisterToolkit(engine::ComponentRegistry& registry) {
  RegisterGuideArrow(registry);
  RegisterAmbientEffects(registry);
  RegisterDragTurns(registry);
  RegisterScrollers(registry);
  RegisterPlayerControls(registry);
  RegisterOutcome(registry);
}

}  // namespace game
