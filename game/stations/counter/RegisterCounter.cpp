/*
 * Registers the counter desk's component types, tying each listed field's text name to the member
 * it stands for. The names are plain strings that the compiler does not compare with the members,
 * so renaming a member leaves its text as it was.
 */
#include "game/stations/counter/RegisterCounter.h"

#include "engine/render/SpriteField.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stations/counter/DragCounter.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/stations/counter/PatienceBarCopy.h"

namespace game {

void RegisterCounter(engine::ComponentRegistry& registry) {
  // Start overwrites CurrentCustomerCount, SceneRepeat, FormCounter, Slip and the popup and cash
  // flags once the roster is accepted, so values given to them here do not last into play. The
  // customer's form list is not registered, because it comes from the lobby's roster.
  registry.Register<KeyBoard>()
      .Field("FormScene", &KeyBoard::FormScene)
      .Field("FormsSelect", &KeyBoard::FormsSelect)
      .Field("Form1", &KeyBoard::Form1)
      .Field("Form2", &KeyBoard::Form2)
      .Field("Form3", &KeyBoard::Form3)
      .Field("Form4", &KeyBoard::Form4)
      .Field("Form5", &KeyBoard::Form5)
      .Field("Form6", &KeyBoard::Form6)
      .Field("Form7", &KeyBoard::Form7)
      .Field("Form8", &KeyBoard::Form8)
      .Field("Form9", &KeyBoard::Form9)
      .Field("Form10", &KeyBoard::Form10)
      .Field("Store", &KeyBoard::Store)
      .Field("CashRegister", &KeyBoard::CashRegister)
      .Field("arrayOfNotesTextures", &KeyBoard::arrayOfNotesTextures)
      .Field("rateUsBox", &KeyBoard::rateUsBox)
      .Field("nextButton", &KeyBoard::nextButton)
      .Field("replayBtn", &KeyBoard::replayBtn)
      .Field("CurrentCustomerCount", &KeyBoard::CurrentCustomerCount)
      .Field("SceneRepeat", &KeyBoard::SceneRepeat)
      .Field("Slip", &KeyBoard::Slip)
      .Field("FormCounter", &KeyBoard::FormCounter)
      .Field("FormDetailCount", &KeyBoard::FormDetailCount)
      .Field("words", &KeyBoard::words)
      .Field("TimerS", &KeyBoard::TimerS)
      .Field("StoreCoins", &KeyBoard::StoreCoins)
      .Field("totalCash", &KeyBoard::totalCash)
      .Field("CashRegistrShow", &KeyBoard::CashRegistrShow)
      .Field("PriceAlert", &KeyBoard::PriceAlert)
      .Field("Final", &KeyBoard::Final);
  // With no sprite or no bar, the copy draws nothing.
  registry.Register<PatienceBarCopy>()
      .Field("sprite", &PatienceBarCopy::sprite)
      .Field("bar", &PatienceBarCopy::bar)
      .Field("color", &PatienceBarCopy::color)
      .Field("raycastTarget", &PatienceBarCopy::raycastTarget);
  // AddDragTo attaches this component during play and sets neither field itself.
  registry.Register<DragCounter>().Field("Sort", &DragCounter::Sort).Field("Pos", &DragCounter::Pos);
}

}  // namespace game
