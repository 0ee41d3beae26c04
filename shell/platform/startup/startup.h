// The shell's start-up, called once by the module's main right after the
// callback thread has started and the system modules have been loaded.
#pragma once

void shell_startup(int argc, char** argv);
// The shell's start-up itself, for a module's shell_startup that adds a step
// of its own after it.
void shell_startup_run(int argc, char** argv);
// The start of a play run: the per-run words of the system data are reset,
// the game reconciles its cheat switches and the asset pack is opened.
void session_begin();

// How the start was classified (for the module and its tests).
enum class StartKind { Cold, Handover };
StartKind shell_start_kind();
