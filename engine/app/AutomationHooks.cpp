/*
 * Keeps two process-wide tables from name to function, one of reports and one of commands, which
 * are filled by registering and searched by name.
 */
#include "engine/app/AutomationHooks.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so registering works even during static initialization.
std::map<std::string, AutomationReport>& Reports() {
  static std::map<std::string, AutomationReport> reports;
  return reports;
}
std::map<std::string, AutomationCommand>& Commands() {
  static std::map<std::string, AutomationCommand> commands;
  return commands;
}
}  // namespace

// Registering a name again replaces its earlier report.
void RegisterAutomationReport(const std::string& name, AutomationReport report) { Reports()[name] = std::move(report); }

void RegisterAutomationCommand(const std::string& name, AutomationCommand command) {
  Commands()[name] = std::move(command);
}

// The pointer stays valid while other names are added.
const AutomationReport* FindAutomationReport(const std::string& name) {
  auto it = Reports().find(name);
  return it == Reports().end() ? nullptr : &it->second;
}

const AutomationCommand* FindAutomationCommand(const std::string& name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

}  // namespace engine
