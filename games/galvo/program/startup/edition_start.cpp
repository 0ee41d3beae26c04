// GALVO's forms of the engine's start-up routines, each under the engine's
// name: the reset loads overlay rows 3 and 13 (the test file of row 9 is not
// on the disc: the disc's name table has no row for it), a cycle that starts
// again after a restart reloads them, the game flow's restart loads them
// before the new boot task, and the boot task plays edition 0.
#include "games/galvo/program/startup/edition_start.h"

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/loop/engine_loop.h"

namespace galvo {

void engine_reset() {
    const int32_t rows[] = {program::kGameFileRow, program::kSecondGameFileRow};
    engine_reset_loading(rows, 2);
}

// The piece of engine_main that starts each game cycle: the restart reload
// and the boot task put into slot 0.
void engine_cycle_begin() { engine_cycle_begin_reloading(program::kGameFileRow, program::kSecondGameFileRow); }

// The engine's game_restart.
void boot_task_restart() { boot_task_restart_loading(program::kGameFileRow, program::kSecondGameFileRow); }

void boot_task() { boot_task_for(program::kGalvoEdition); }

}  // namespace galvo
