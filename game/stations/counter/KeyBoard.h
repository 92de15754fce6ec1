#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/time/Routine.h"
#include "game/stations/counter/FormData.h"
#include "game/toolkit/money/CashStation.h"

namespace game {

// The counter desk: the customers the lobby seated come to the counter one at a time; each of
// their forms is opened from the slip, typed field by field on the on-screen keyboard, processed,
// paid for where it asks for money, stamped and handed back, all against the customer's patience
// bar. The level's coins are paid after the last customer's last form; a small shop sells four
// decorations for the desk.
class KeyBoard : public engine::ComponentOf<KeyBoard, CashStation> {
 public:
  static constexpr std::string_view kTypeName = "KeyBoard";

  // The queue.
  int32_t CurrentCustomerCount = 1;  // the customer being served, from 1
  std::vector<int32_t> arrayOfCurrentFormSelect;
  int32_t SceneRepeat = 0;  // the form being served, as an index of arrayOfCurrentFormSelect
  bool Slip = false;        // the form slip on the counter opens the form when tapped

  // The form being typed.
  FormData formData;
  int32_t FormCounter = 0;      // the field being typed
  int32_t FormDetailCount = 0;  // the open form's last field
  std::string words;            // typed so far
  std::string MyAutoType = "Please Enter Student Name...";
  std::vector<engine::GameObject*> arrayOfCurrentFormFields;
  engine::GameObject* CurentForm = nullptr;

  // Set in the scene.
  engine::GameObject* FormScene = nullptr;
  std::vector<engine::GameObject*> FormsSelect;  // entry k is the panel "Form"+k; entry 0 is never read
  std::vector<engine::GameObject*> Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10;
  engine::GameObject* Store = nullptr;

  const StationOutcome& Outcome() const override;
  const DrawerVariant& Drawer() const override;
  const engine::MethodTableBase* Methods() const override;
  void Start() override;
  void Update() override;

  // The queue and the bar.
  void CustomerStop();
  void AgainScene();
  void CustomerBack();
  void AgainCustomerM();
  // The form.
  void Pressed(std::string word);
  void BackSpaceBtn();
  void EnterBtn();
  // The stamp.
  void StempSet();
  void StempB();
  void FormSlipD();
  // The shop.
  void StoreBtn();
  void CrossB();
  void StorePurchase(int num);

  void downArrow(float pX, float pY);
  void FianlBtnsAL();

 protected:
  void BeforeFailedPopup() override;
  void PressPlayAt(engine::Vec2 world) override;

 private:
  // The queue and the bar.
  bool HasRoster() const;
  // The picture number of the n-th customer of the roster (from 1).
  int32_t CustomerPicture(int32_t n) const;
  void CreateCustomers();
  void CallUp(int32_t n, bool fullBar);
  void ShowPatienceBar(bool shown);
  void StartBob();
  void WalkIn(int32_t n);
  void PutSlipOnCounter(float x, float y);
  engine::Routine BarRemove();
  void AnswerPressTooEarly(engine::Vec2 world);
  // The form.
  void OpenForm();
  void FillOpenForm();
  void ShowHolderPhoto();
  engine::Routine AutoType();
  void StopTypingSound();
  engine::Routine ProcessComplete();
  void ShowVerdict();
  bool EntryMatchesField() const;
  void GuideTyping();
  void StopTypingGuide();
  void SetKeysInteractable(bool interactable);
  const std::vector<engine::GameObject*>& FieldsOf(int form) const;
  // The route after processing.
  void ChooseRoute();
  void AddDragTo(const std::string& name);
  // The shop.
  void ShowDecorations();
  void ShowBoughtItems();
  bool TryBuy(int num);
  void PointAtWaitingSlip();

  engine::ObjectHandle typingGuide_;  // what breathes to show the next thing to touch on the form
  uint32_t promptsStarted_ = 0;       // the prompt being typed out is the latest one
};

}  // namespace game
