// The three editions of the game on one code base (0 GALVO, 1 WEXA, 2 QZ3),
// their set-up and reload, the boot task that opens every game cycle, the
// edition screen set and the way out to the edition program.
#pragma once
#include <cstdint>

namespace galvo {

// 0 GALVO, 1 WEXA, 2 QZ3; a value outside 0-2 selects nothing.
extern uint8_t edition_byte;
// The two bytes after the edition byte; engine_reset clears them with it.
extern uint8_t edition_tail[2];
// The battle engine's rules switch: 2 GALVO, 1 WEXA, 0 QZ3 (side 0, side 1,
// the third kept by edition_reload).
extern uint8_t rules_edition[3];
// 0 on the first boot; 1 or 2 after the boot task; 16 once edition_setup has
// seen 2.
extern int8_t front_mode;
// 1 when the start-up found the hand-over block's mark word equal to 32.
extern uint8_t return_mark;
extern uint8_t booted_once;
// 1 after engine_reset, 2 while the boot task applies the saved edition
// settings, 0 afterwards.
extern uint8_t first_reset_flag;
// Set by game_state_clear: the boot task reloads the edition's backup file.
extern uint8_t backup_reload_flag;

constexpr int kRunStateBytes = 388;
constexpr int kBootPauseFrames = 30;
constexpr uint16_t kBootLayerOrder = 0x3012;
constexpr uint16_t kBootLayerMask = 8;  // the text layer only
constexpr uint8_t kAllPalettesToBlack = 0xE1;
constexpr const char* kEditionProgram = "disc0:/PSP_GAME/USRDIR/QV2/DELUXE.PRX";

void edition_backup_load();
void edition_setup();
void edition_reload();
// The boot task; each edition's program gives it (GALVO's plays edition 0,
// games/galvo/program/startup/).
void boot_task();
// The boot task's body with the edition byte it sets just before the edition
// set-up (the module's boot_task names its edition).
void boot_task_for(uint8_t edition);
// The game flow's restart of the boot task: the edition's game files again
// and a new boot task in place of the calling one (each edition's program
// gives it).
void boot_task_restart();
// The same with the overlay rows of the edition's two game files.
void boot_task_restart_loading(int32_t game_row, int32_t second_game_row);
void edition_screens_load();
// The three data pointers of the edition screen set.
extern const uint8_t* edition_screen_data[3];
void palette_defaults_set();
// Leaves for the edition program; returns only when the start is refused.
void switch_to_deluxe();
void deluxe_exit();

}  // namespace galvo
