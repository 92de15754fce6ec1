/*
 * Hands control to the engine, with RegisterGame as the game's registration function.
 */
#include "engine/app/RunApp.h"
#include "game/RegisterGame.h"

int main(int argc, char** argv) { return engine::RunApp(argc, argv, game::RegisterGame); }
