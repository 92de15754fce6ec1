#pragma once
#include <string>
#include <vector>

#include "game/toolkit/SceneData.h"

namespace game {

// What the desk needs of its scene data before a child can type a form: each panel "Form"+k in
// its place of FormsSelect, holding every widget the form shows, its fields listed in typing
// order with a text to compare against, the 40 keys as children 2 to 41 of "Canvas", and the
// shop's price tags "Amount1" to "Amount4" showing prices. One line
// per problem, naming the form or the key; none when the desk is playable.
std::vector<std::string> CounterDataProblems(const SceneRoots& scene);

}  // namespace game
