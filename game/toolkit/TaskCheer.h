#pragma once

namespace game {

// The short celebration of a finished task: one of the fourteen bursts "TaskP1".."TaskP14" and two
// of the cheerful sounds, one of "Front1".."Front7" and one of "Task1".."Task11", each drawn at
// random. The anchor "TaskParit" carries the bursts; played in place it stays where it is.
void PlayTaskCheer();
// The same with the anchor first put at local (x, y, 0).
void PlayTaskCheerAt(float x, float y);
// The same drawn at a sorting order of its own: behind a popup's title rather than over it.
void PlayTaskCheerBehind(float x, float y, int sortingOrder);

}  // namespace game
