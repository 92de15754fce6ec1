// The counter desk after processing: by form, the customer pays in notes, the form is stamped,
// and the slip is dragged back to the customer.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "game/stations/counter/DragCounter.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/toolkit/NamedObjects.h"
#include "game/toolkit/voice/Voice.h"

namespace game {

namespace {
constexpr int kLinear = static_cast<int>(engine::Ease::Linear);
constexpr int kEaseOutBounce = static_cast<int>(engine::Ease::OutBounce);
constexpr int kStampAtRest = 5;
}  // namespace

// The panel's name picks the route: Form2 goes straight to handing the slip back, Forms 4, 5, 7
// and 8 ask for cash, and the rest go to the stamp. With no open form the name is empty, which
// also leads to the stamp.
void KeyBoard::ChooseRoute() {
  const std::string form = CurentForm ? CurentForm->name : std::string();
  if (form == "Form2") {
    downArrow(-0.5f, -1.43f);
    Voice::Say("Counter/GiveBack");
    return AddDragTo("FormSlip");
  }
  // Form5 adds both fines, so a current fine of 20 and a previous one of 15 make 35 to pay.
  if (form == "Form4" || form == "Form7")
    totalCash = engine::GameRandom().RangeInclusive(40, 98);
  else if (form == "Form5")
    totalCash = formData.CurrentFine + formData.PrevFine;
  else if (form == "Form8")
    totalCash = formData.LoanAmount;
  else {
    downArrow(2.24f, -1.38f);
    Voice::Say("Counter/Stamp");
    return AddDragTo("Stamp");
  }
  motionKit.LocalPosition("Cash", -1.58f, -0.31f);
  motionKit.Moves("Cash", 0, -2.35f, 0.5f, 0, kEaseOutBounce, "CashAl", &gameObject());
}

// The drag is added once at most. Its presence also tells AnswerPressTooEarly that the object's
// turn has come.
void KeyBoard::AddDragTo(const std::string& name) {
  engine::GameObject* object = FindNamed(name);
  if (object && !object->GetComponent<DragCounter>()) object->AddComponent<DragCounter>();
}

void KeyBoard::StempSet() {
  motionKit.Moves("Stamp", -0.52f, -1.76f, 0.5f, 0, kLinear, "StempB", &gameObject());
}

// The mark appears once the stamp has come down. The stamp then returns to the place
// AnswerPressTooEarly compares against, so both pairs of coordinates must change together.
void KeyBoard::StempB() {
  motionKit.Clr("Stmp", 1);
  PlaySoundOf("StampS");
  motionKit.Moves("Stamp", 2.194f, -1.932f, 1, 0.5f, kLinear, "FormSlipD", &gameObject());
}

void KeyBoard::FormSlipD() {
  motionKit.SortingOrders("Stamp", kStampAtRest);
  downArrow(-0.5f, -1.43f);
  Voice::Say("Counter/GiveBack");
  AddDragTo("FormSlip");
}

}  // namespace game
