#pragma once
#include <nlohmann/json.hpp>

namespace game {

// The process-wide values by their qualified names, for the automation interface's "globals".
nlohmann::json GlobalsReport();

}  // namespace game
