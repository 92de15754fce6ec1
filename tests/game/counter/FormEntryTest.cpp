/*
 * These tests fill in the counter's forms through the on-screen keys or the physical keyboard and
 * check what the desk shows after each step. A typical run opens a desk with a fixed seed, opens
 * the form, waits for the prompt, types the value that FieldToType gives and presses Enter, which
 * moves FormCounter to the next field. Each step relies on the one before, since keys that are
 * shut take no typing. The date and range checks at the end call the form data functions directly,
 * without a desk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/stations/counter/FormData.h"
#include "tests/game/counter/CounterTest.h"

namespace {

using countertest::CounterTest;

// Both verdicts are compared with the screen text character by character, so the dots and capitals
// matter.
constexpr const char* kWrong = "Your Data is Wrong....";
constexpr const char* kRight = "Your Data is Correct. Please Press Enter Button.";

// The verdict helpers read the text's colour, because the message is hidden by its alpha as well
// as by being emptied.
class FormEntryTest : public CounterTest {
 protected:
  // The form open with its first prompt typed out.
  void OpenFormAndWait(int form, uint64_t seed = 3) {
    // The desk gets one customer, given as a picture number and the list of forms they bring; here
    // picture 1 with a single form.
    OpenDesk({{1, {form}}}, seed);
    OpenForm();
    UntilKeysEnabled();
    // Live keys do not prove that the prompt is complete, as the first form takes typing while its
    // prompt still appears. The shown text is therefore also compared with the whole prompt in
    // MyAutoType.
    RunUntil([this] { return Text("AutoTypeText") == Desk().MyAutoType; }, "the prompt typed out");
  }
  bool VerdictShown() const { return TextColor("TextMassage").a > 0; }
  bool VerdictIsRed() const { return TextColor("TextMassage") == engine::Color{1, 0, 0, 1}; }
};

// The name is typed one letter at a time and judged after each. With EMMA, the entries E, EM and
// EMM are wrong and red, Enter changes nothing, and the last A turns the verdict black and right.
TEST_F(FormEntryTest, TheEntryIsRedUntilItIsExactlyTheFieldAndEnterWaitsForThat) {
  OpenFormAndWait(1);
  EXPECT_EQ(Text("AutoTypeText"), "Please Enter Student Name...");
  const std::string name = FieldToType();
  // Stops the test on an empty name, for which name.size() - 1 further down would wrap round to a
  // huge position.
  ASSERT_FALSE(name.empty());
  // Stops one letter short of the end; writing the bound as i + 1 < size avoids subtracting from
  // an unsigned size.
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    TypeOnScreen(name.substr(i, 1));
    EXPECT_EQ(Text("TextMassage"), kWrong) << "after " << i + 1 << " letters";
    EXPECT_TRUE(VerdictIsRed());
  }
  PressEnter();
  EXPECT_EQ(Desk().FormCounter, 0) << "Enter on a partial entry does nothing";
  TypeOnScreen(name.substr(name.size() - 1));
  EXPECT_EQ(Text("TextMassage"), kRight);
  EXPECT_EQ(TextColor("TextMassage"), (engine::Color{0, 0, 0, 1}));
  PressEnter();
  EXPECT_EQ(Desk().FormCounter, 1);
  EXPECT_EQ(Text("KeyboardText"), "");
  EXPECT_EQ(Text("TextMassage"), "");
  // Enter empties the entry and shuts the keys at once, so the test has to wait for them before it
  // reads the second prompt.
  EXPECT_FALSE(KeysEnabled()) << "the keys wait for the next prompt";
  RunUntil([this] { return KeysEnabled(); }, "the next prompt typed out");
  EXPECT_EQ(Text("AutoTypeText"), "Please Enter Roll Number...");
}

TEST_F(FormEntryTest, TheValueToCopyBreathesUntilTheEntryMatchesThenEnterDoes) {
  OpenFormAndWait(2);
  // Entry 0 is the value for the first prompt, the one the child copies.
  engine::GameObject& value = *Desk().arrayOfCurrentFormFields[0];
  engine::GameObject& enter = Key("EnterBtn")->gameObject();
  harness->Frames(10);
  // Breathing shows as a scale above 1. At any moment just one of the two objects pulses, and the
  // resting one is compared with exactly 1.
  EXPECT_GT(value.transform.localScale.x, 1.0f);
  EXPECT_EQ(enter.transform.localScale.x, 1.0f);
  TypeOnScreen(FieldToType());
  harness->Frames(10);
  EXPECT_EQ(value.transform.localScale.x, 1.0f);
  EXPECT_GT(enter.transform.localScale.x, 1.0f);
  PressEnter();
  EXPECT_EQ(enter.transform.localScale.x, 1.0f) << "Enter rests once it has been pressed";
}

// On a level's first form the keys are live while the prompt appears; a child who is quicker
// than the prompt must get the next prompt whole, not mixed with the rest of the first.
TEST_F(FormEntryTest, AFieldEnteredBeforeItsPromptIsOutGetsTheNextPromptWhole) {
  OpenDesk({{1, {2}}}, 4);
  OpenForm();
  // Fifteen frames fall between two moments: the keys are live but the prompt is unfinished. The
  // two asserts below confirm both halves, without which the test would prove nothing.
  harness->Frames(15);
  ASSERT_TRUE(KeysEnabled());
  ASSERT_NE(Text("AutoTypeText"), Desk().MyAutoType) << "the first prompt is still appearing";
  TypeOnScreen(FieldToType());
  PressEnter();
  RunUntil([this] { return KeysEnabled(); }, "the second prompt typed out");
  // Two further seconds give leftovers of the first prompt time to show up in the text, or to keep
  // the typing sound going, before both are checked.
  harness->Seconds(2);
  EXPECT_EQ(Text("AutoTypeText"), "Please Enter Roll Number...");
  EXPECT_FALSE(Object("TextTyping").GetComponent<engine::AudioSource>()->IsPlaying());
}

TEST_F(FormEntryTest, BackspaceAndTheLengthLimit) {
  OpenFormAndWait(2);
  PressBackspace();
  EXPECT_EQ(Text("KeyboardText"), "") << "backspace on nothing changes nothing";
  TypeOnScreen("K");
  EXPECT_TRUE(VerdictShown());
  PressBackspace();
  EXPECT_EQ(Text("KeyboardText"), "");
  EXPECT_FALSE(VerdictShown()) << "an empty entry hides the verdict";
  // Twelve letters go in, A to L, and the entry keeps the first eleven; the L is dropped and
  // nothing already typed is lost.
  TypeOnScreen("ABCDEFGHIJKL");
  EXPECT_EQ(Text("KeyboardText"), "ABCDEFGHIJK") << "the 11th character is taken, the 12th not";
}

TEST_F(FormEntryTest, ThePhysicalKeyboardTypesOnlyWhileTheKeysAreEnabled) {
  OpenDesk({{1, {2, 2}}}, 5);
  OpenForm();
  UntilKeysEnabled();
  harness->Type("kyle");
  EXPECT_EQ(Text("KeyboardText"), "KYLE") << "either case types the capital";
  harness->PressKey(engine::Key::Backspace);
  EXPECT_EQ(Text("KeyboardText"), "KYL");
  // KYL has three letters left, so three presses empty the entry before the real value is typed
  // after it.
  harness->PressKey(engine::Key::Backspace);
  harness->PressKey(engine::Key::Backspace);
  harness->PressKey(engine::Key::Backspace);
  harness->Type(FieldToType());
  harness->PressKey(engine::Key::Enter);
  EXPECT_EQ(Desk().FormCounter, 1);
  ASSERT_FALSE(KeysEnabled());
  // The prompt for the second field is still appearing here, so these digits must vanish and not
  // be kept for later.
  harness->Type("123");
  EXPECT_EQ(Text("KeyboardText"), "") << "nothing types while the prompt appears";
}

// Every listed form is filled in from first prompt to last, then followed through its processing
// messages until its scene closes.
TEST_F(FormEntryTest, EveryFormShowsItsDataAndAsksForItsFieldsInOrder) {
  struct Case {
    int form;
    std::vector<std::string> prompts;
  } cases[] = {
      {3, {"Please Enter Student Name...", "Please Enter Father Name...", "Please Enter Date Of Birth..."}},
      {5,
       {"Please Enter Roll Number...", "Please Enter Student Name...", "Please Enter Current Fine...",
        "Please Enter Previous Fine...", "Please Enter Total Fine..."}},
      {7,
       {"Please Enter Beneficiary Name...", "Please Enter Account Number...", "Please Enter Student Name...",
        "Please Enter Roll Number..."}},
      {9,
       {"Please Enter Start Date...", "Please Enter End Date...", "Please Enter Student Name...",
        "Please Enter Roll Number..."}},
      {10,
       {"Please Enter Date...", "Please Enter Roll Number...", "Please Enter Student Name...",
        "Please Enter Amount..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form));
    OpenFormAndWait(c.form);
    const game::FormData& d = Desk().formData;
    // FormDetailCount is the index of the last field, not the number of fields: form 5 has five
    // prompts and gives 4.
    EXPECT_EQ(Desk().FormDetailCount, static_cast<int>(c.prompts.size()) - 1);
    if (c.form == 3) {
      EXPECT_EQ(Text("Gender"), d.female ? "FEMALE" : "MALE");
    }
    if (c.form == 5) {
      // The total on the form is worked out from the two fines, so fines of 20 and 15 would have
      // to show 35.
      EXPECT_EQ(Text("TotalFine"), std::to_string(d.CurrentFine + d.PrevFine));
    }
    if (c.form == 7) {
      EXPECT_EQ(Text("BeneficiaryName"), d.StudentName);
    }
    if (c.form == 9) {
      EXPECT_EQ(Text("EndDate"), game::FormatDate(d.EndDate, d.EndMonth, d.EndYear));
    }
    for (size_t field = 0; field < c.prompts.size(); ++field) {
      // Waiting for the counter as well as the keys ties the check to this field, so a prompt left
      // from the field before cannot satisfy it. The index is captured by value.
      RunUntil([this, field] { return KeysEnabled() && Desk().FormCounter == static_cast<int>(field); }, "prompt");
      RunUntil([this] { return Text("AutoTypeText") == Desk().MyAutoType; }, "prompt typed");
      EXPECT_EQ(Text("AutoTypeText"), c.prompts[field]);
      TypeOnScreen(FieldToType());
      PressEnter();
    }
    EXPECT_EQ(Text("AutoTypeText"), "Please Wait! Data Processing.....");
    // The waiting message has given way to the success message by 2.05 seconds, while the form is
    // still open; one second later the form is gone.
    harness->Seconds(2.05f);
    EXPECT_EQ(Text("AutoTypeText"), "Data Processing is Successfully Completed..");
    EXPECT_TRUE(Object("FormScene").ActiveSelf());
    harness->Seconds(1);
    EXPECT_FALSE(Object("FormScene").ActiveSelf());
  }
}

// A date is printed from its three numbers as they stand. The 30th of February passes through,
// which fits days being drawn from 1 to 30 whatever the month.
TEST(FormData, DatesHaveNoLeadingZerosAndValuesStayInTheirRanges) {
  EXPECT_EQ(game::FormatDate(7, 3, 1995), "7/3/1995");
  EXPECT_EQ(game::FormatDate(30, 2, 2001), "30/2/2001");
  // The fixed seed makes the 500 draws the same on every run, so a breach can be repeated.
  engine::Random random(42);
  std::set<std::string> genders;
  for (int i = 0; i < 500; ++i) {
    // The remainder cycles the customer through 1, 2, 3, 4, giving 125 draws for each.
    const game::FormData d = game::DrawFormData(random, i % 4 + 1);
    ASSERT_TRUE(d.Date >= 1 && d.Date <= 30 && d.Month >= 1 && d.Month <= 12);
    ASSERT_TRUE(d.Year >= 1980 && d.Year <= 2014 && d.EndYear >= 1980 && d.EndYear <= 2014);
    ASSERT_TRUE(d.RollNmbr >= 1000 && d.RollNmbr <= 9998 && d.AccountNumber >= 1111 && d.AccountNumber <= 9998);
    // The fines are bounded by their sum, from 20 to 98, and not one by one.
    const int total = d.CurrentFine + d.PrevFine;
    ASSERT_TRUE(total >= 20 && total <= 98 && d.LoanAmount >= 10 && d.LoanAmount <= 49);
    genders.insert(game::ShownValue("Gender", d));
    ASSERT_EQ(game::ShownValue("Gender", d) == "FEMALE", game::IsFemaleCustomer(i % 4 + 1));
  }
  // Exactly two texts were seen, so both genders occurred and no third wording slipped in.
  EXPECT_EQ(genders.size(), 2u);
}

// The library card (form 2) is the customer's own: the photo in its frame is the customer at the
// desk, and the name on it a girl's for a girl (it once showed a boy named Jacob for every holder).
TEST_F(FormEntryTest, TheLibraryCardShowsTheCustomerAtTheDesk) {
  // An empty set of names marks a picture whose card must not carry a girl's name.
  struct Case {
    int picture;
    std::set<std::string> names;
  };
  const std::set<std::string> girls{"EMMA", "MIA", "LILY", "ZOE", "AVA", "ELLA", "ROSE", "AMY"};
  for (const Case& c : {Case{1, girls}, Case{3, girls}, Case{2, {}}, Case{4, {}}}) {
    SCOPED_TRACE(c.picture);
    OpenDesk({{c.picture, {2}}}, 3);
    OpenForm();
    harness->Frames(2);
    const engine::Image* photo = Object("CardPhoto").GetComponent<engine::Image>();
    ASSERT_TRUE(photo && photo->sprite);
    EXPECT_EQ(photo->sprite->ResourcePath(), "HighSchool/Characters/Portrait/Face" + std::to_string(c.picture));
    // Both sides are yes-or-no: pictures 1 and 3 need a name from the list, pictures 2 and 4 need
    // one outside it.
    EXPECT_EQ(girls.contains(Text("StudentName")), !c.names.empty()) << Text("StudentName");
  }
}

}  // namespace
