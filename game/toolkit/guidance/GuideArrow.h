#pragma once

namespace game {

// Leads the player to the next thing to touch: the scene's "Arrow" jumps to the world point
// (pX, pY) and bobs there afresh. Every station's downArrow(pX, pY) is this one call. Callers hide
// the arrow by tinting it out; the next placement shows it again. Between close-set things (keys)
// a smaller arrow keeps off the one above what it points at.
void PlaceGuideArrow(float pX, float pY, float size = 1);
// The arrow out of sight until the next placement.
void HideGuideArrow();
// The scene has a guide arrow and it is out of sight: there is nothing to touch, the child waits
// for the station (a machine thinking, a receipt printing, a customer walking in).
bool IsChildWaiting();

}  // namespace game
