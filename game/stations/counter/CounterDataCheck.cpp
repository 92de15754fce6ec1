/*
 * Compares the desk's scene data with the form table and lists what does not fit. For each
 * KeyBoard in the scene it walks the forms from 1 to kFormCount, checking panel, shown widgets and
 * typing fields, then checks the keys and the shop's prices by name across the whole scene. All
 * checks append to one list, and a scene without a KeyBoard yields an empty one.
 */
#include "game/stations/counter/CounterDataCheck.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/stations/counter/FormTable.h"
#include "game/stations/counter/KeyBoard.h"
#include "game/toolkit/money/PriceLabel.h"

namespace game {

namespace {
constexpr size_t kFirstKey = 2;
constexpr size_t kKeys = 40;

// Depth first: a child's whole subtree is searched before its next sibling. The root's own name is
// not tested.
const engine::GameObject* DescendantNamed(const engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (child->name == name) return child.get();
    if (const engine::GameObject* found = DescendantNamed(*child, name)) return found;
  }
  return nullptr;
}

// Climbs the parents, so a field may sit at any depth below the panel; a null object is not within
// it.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& panel) {
  for (; object; object = object->Parent())
    if (object == &panel) return true;
  return false;
}

void CheckForm(const KeyBoard& desk, int k, std::vector<std::string>& problems) {
  const std::string form = "form " + std::to_string(k);
  const engine::GameObject* panel = static_cast<size_t>(k) < desk.FormsSelect.size() ? desk.FormsSelect[k] : nullptr;
  // Form k sits at index k of FormsSelect, so slot 0 is not looked at. Without its panel the form
  // gets this one message, as the checks below need the panel.
  if (!panel || panel->name != "Form" + std::to_string(k))
    return problems.push_back(form + ": FormsSelect has no panel \"Form" + std::to_string(k) + "\" in its place");
  const FormPaper& paper = *FormNumbered(k);
  for (std::string_view shown : paper.shows) {
    const engine::GameObject* widget = DescendantNamed(*panel, shown);
    if (!widget || !widget->GetComponent<engine::Text>())
      problems.push_back(form + ": no text widget \"" + std::string(shown) + "\" on the panel");
  }
  // The ten lists are separate members, so a table of member pointers lets the form number choose
  // one: form 1 is entry 0.
  static const std::vector<engine::GameObject*> KeyBoard::*const kFields[kFormCount] = {
      &KeyBoard::Form1, &KeyBoard::Form2, &KeyBoard::Form3, &KeyBoard::Form4, &KeyBoard::Form5,
      &KeyBoard::Form6, &KeyBoard::Form7, &KeyBoard::Form8, &KeyBoard::Form9, &KeyBoard::Form10};
  const std::vector<engine::GameObject*>& fields = desk.*kFields[k - 1];
  // Equal sizes are required first, which keeps the index into paper.fields in range. The loop
  // ends at the first mismatch, so a form gives one message about its fields however many are
  // wrong.
  bool inOrder = fields.size() == paper.fields.size();
  for (size_t i = 0; inOrder && i < fields.size(); ++i)
    inOrder = fields[i] && fields[i]->name == paper.fields[i] && IsWithin(fields[i], *panel);
  if (!inOrder) problems.push_back(form + ": its fields are not the panel's widgets in typing order");
}

// The shop's four price tags, which the desk reads as prices when an item is bought.
void CheckPrices(const SceneRoots& scene, std::vector<std::string>& problems) {
  for (int item = 1; item <= 4; ++item) {
    const std::string name = "Amount" + std::to_string(item);
    const engine::Text* price = nullptr;
    VisitObjects(scene, [&](const engine::GameObject& o) {
      // An object with the right name but no Text leaves price null, so the search goes on to the
      // next one of that name.
      if (o.name == name && !price) price = o.GetComponent<engine::Text>();
    });
    if (!price || !ReadPrice(price->text))
      problems.push_back("the shop's \"" + name + "\" is not a price from 0 to " + std::to_string(kDearestPrice));
  }
}

void CheckKeys(const SceneRoots& scene, std::vector<std::string>& problems) {
  const engine::GameObject* keyboard = nullptr;
  VisitObjects(scene, [&keyboard](const engine::GameObject& o) {
    if (o.name == "Canvas" && !keyboard) keyboard = &o;
  });
  // Stops at the first missing key, since one gap in the children usually shifts those after it
  // too.
  for (size_t i = kFirstKey; i < kFirstKey + kKeys; ++i)
    if (!keyboard || !keyboard->Child(i) || !keyboard->Child(i)->GetComponent<engine::Button>())
      return problems.push_back("the desk's \"Canvas\" has no key button as its child " + std::to_string(i));
}
}  // namespace

std::vector<std::string> CounterDataProblems(const SceneRoots& scene) {
  std::vector<std::string> problems;
  for (const KeyBoard* desk : ComponentsIn<KeyBoard>(scene)) {
    for (int k = 1; k <= kFormCount; ++k) CheckForm(*desk, k, problems);
    CheckKeys(scene, problems);
    CheckPrices(scene, problems);
  }
  return problems;
}

}  // namespace game
