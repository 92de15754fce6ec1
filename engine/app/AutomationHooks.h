#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// What layers above the engine add to the automation interface: reports (the game's process-wide
// values as "globals", the advertising stand-in as "ads") and commands of their own.
using AutomationReport = std::function<nlohmann::json()>;
using AutomationCommand = std::function<nlohmann::json(const std::vector<std::string>& args)>;

void RegisterAutomationReport(const std::string& name, AutomationReport report);
void RegisterAutomationCommand(const std::string& name, AutomationCommand command);
// Null when nothing registered that name.
const AutomationReport* FindAutomationReport(const std::string& name);
const AutomationCommand* FindAutomationCommand(const std::string& name);

}  // namespace engine
