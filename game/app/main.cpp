// teeline2: the handheld golf game. The platform runs it as a handheld
// program: it starts the window system and calls the game's entry.
#include "game/app/startup.h"
#include "platform/ce/window/host.h"

int main(int argc, char** argv) { return ce::host::RunProgram(argc, argv, WinMain); }
