#pragma once
#include <SDL_ttf.h>

namespace engine {

// The game's font (made for beginning readers) at a pixel size; opened once per size and style.
// Null with one error line when the font file cannot be opened.
TTF_Font* GameFont(int pixelSize, bool bold);
// Closes every opened font (before TTF_Quit).
void CloseGameFonts();

}  // namespace engine
