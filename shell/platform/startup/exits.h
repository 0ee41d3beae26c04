// The ways out of a module: a program start (the front end with the hand-over
// block, the front end with "Reboot", another program the game names, the
// disc's boot program) or the end of the game, each after its shutdown
// sequence. A program start the console refuses after a shutdown sequence
// ends the game through the console instead: the shell is already shut down
// and cannot go on. "Reboot" shuts nothing down, so its refusal comes back.
#pragma once
#include <string>

#include "console/kernel/program.h"

extern const char kFrontEndPath[];
extern const char kBootPath[];

// The one road to a program start; returns only when the console refuses it.
int load_exec(const char* path, const console::LoadExecParam* param);
// Exit with hand-over to the program at the path.
void exit_to_module(const std::string& path);
void return_to_frontend();
void shell_exit_with_path(const char* path);
// Starts the front end with "Reboot": no hand-over, no shutdown, nothing drawn.
// Returns only when the console refuses the start; the caller goes on.
void reboot_frontend();
// Restarts the disc's boot program: no hand-over, no parameter record.
void exit_to_boot();
// Ends the game through the console.
void exit_game();
// exit_game when the system data asks for the exit.
void exit_if_requested();
// The two-frame exit picture on layer 10: black screen, the loading caption.
void exit_screen_draw();
// One frame's picture of the exit screen (black, the loading picture's
// caption), drawn through the sprite manager into the open list.
void exit_picture_draw();
void shutdown_for_exec();
void exit_shutdown();
void file_system_shutdown();
// Releases the vertical-blank handler and ends the graphics library.
void graphics_shutdown();
// Creates and registers the console's exit callback "exit_game_CB".
void exit_callback_register();
// A second entry to the sound shutdown.
void sound_shutdown_entry();
