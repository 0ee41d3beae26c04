// The ways out of a module: a program start (the front end with the hand-over
// block, the front end with "Reboot", another program the game names) or the
// end of the game, each after its shutdown sequence.
#pragma once
#include <string>

#include "console/program.h"

extern const char kFrontEndPath[];

// The one road to a program start; returns only when the console refuses it.
int load_exec(const char* path, const console::LoadExecParam* param);
// Exit with hand-over to the program at the path.
void exit_to_module(const std::string& path);
void return_to_frontend();
void shell_exit_with_path(const char* path);
// Starts the front end with "Reboot": no hand-over, no shutdown, nothing drawn.
void reboot_frontend();
// Ends the game through the console.
void exit_game();
void exit_if_requested();
void shutdown_for_exec();
void exit_shutdown();
void file_system_shutdown();
// Creates and registers the console's exit callback "exit_game_CB".
void exit_callback_register();
