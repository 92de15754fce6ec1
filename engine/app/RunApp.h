#pragma once
#include <functional>

namespace engine {

// The executable's whole life: parses the command line, registers the engine's components and
// then the game's (`registerGame`), and runs the window or the headless script. Returns the exit
// status: 0, or 2 after bad arguments, a scene that could not be loaded or a failed script line.
int RunApp(int argc, char** argv, const std::function<void()>& registerGame);

// Registers every component type the engine offers to scene files.
void RegisterEngineComponents();

}  // namespace engine
