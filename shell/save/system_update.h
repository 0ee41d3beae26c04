// What the shell does when a game asks for a save: the save-request mark,
// the system update at the game's end-of-play point (which turns the mark into
// the end-of-play save, the system-data save or the thank-you scene after a
// game-sharing copy's play), the checkpoint-save request, the further save
// scenes, the shell's termination, and the system data's play-state words.
#pragma once
#include <cstdint>

void shell_request_save();
void shell_clear_save_request();
// The save-request mark: 1 from shell_request_save until the system update.
int32_t shell_save_requested();
void shell_system_update();
// Scene 11 (checkpoint save) when the auto-save switch is on.
void shell_request_save_scene();
void shell_request_scene13();
void shell_request_scene14();
void shell_request_scene15();
void shell_request_scene16();
void shell_terminate();
// The system data's game-sharing flag (1: the module runs as a game-sharing copy).
int32_t system_session_mode();
// The system data's play-state words by index: 0 localPlayer, 1-3 playerState,
// 4 playMode, 5 gameSharing, 6 gameLevel, 7 fromFrontEnd. Another index reads
// 0 and changes nothing.
int32_t system_word_get(int32_t index);
void system_word_set(int32_t index, int32_t value);
