#pragma once

namespace engine {

class Runtime;

// The automation interface of a browser page: the page's script sends command lines (the same as a
// headless run's) and gets each JSON answer back. Once it has sent one, the commands alone step the
// game, a fixed step a frame as in a headless run, and the window only shows their frames. The
// desktop's automation is the headless run, so there this offers nothing.
namespace page_automation {

// The live window game the commands go to, from its first frame to its last.
void Offer(Runtime& game);
void Withdraw();
// Whether commands have taken over the game's frames.
bool Driving();

}  // namespace page_automation
}  // namespace engine
