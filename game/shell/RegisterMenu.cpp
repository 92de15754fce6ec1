/*
 * Makes the menu-side behaviours available to scene files, each with the fields a scene may fill.
 * Some fields link one behaviour to another, as exitdialog does from MainMenu to ExitPopUp.
 */
#include "game/shell/RegisterMenu.h"

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/shell/BgSoundController.h"
#include "game/shell/ExitPopUp.h"
#include "game/shell/MainMenu.h"
#include "game/shell/SoundController.h"
#include "game/shell/SplashScript.h"

namespace game {

void RegisterMenu(engine::ComponentRegistry& registry) {
  registry.Register<MainMenu>()
      .Field("privacyBtnCheck", &MainMenu::privacyBtnCheck)
      .Field("privacypolicy", &MainMenu::privacypolicy)
      .Field("exitdialog", &MainMenu::exitdialog);
  // ExitPopUp tests each of these for null before using it, so a scene that leaves one out loses
  // that part of the dialog and nothing else.
  registry.Register<ExitPopUp>()
      .Field("ExitPopBg", &ExitPopUp::ExitPopBg)
      .Field("blackTexture", &ExitPopUp::blackTexture)
      .Field("playOfMainPage", &ExitPopUp::playOfMainPage)
      .Field("privacyBtnCheck", &ExitPopUp::privacyBtnCheck)
      .Field("buttonAudioSource", &ExitPopUp::buttonAudioSource)
      .Field("buttonClickSound", &ExitPopUp::buttonClickSound);
  registry.Register<SplashScript>().Field("companyLogo", &SplashScript::companyLogo);
  // This type and the next are registered without fields, so a scene can place them but sets no
  // values on them.
  registry.Register<SoundController>();
  registry.Register<BgSoundController>();
}

}  // namespace game
