/*
 * Passes the command line to the game and returns its result.
 */
#include "game/GameMain.h"

int main(int argc, char** argv) { return veyra::game::Main(argc, argv); }
