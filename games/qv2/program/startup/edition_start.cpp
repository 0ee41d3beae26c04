// QV2's forms of the engine's start-up routines. Each is linked in place of
// the engine's routine of the same name and differs from it only in the
// edition it fixes: the reset loads overlay rows 9, 5 and 15, a cycle that
// starts again after a restart reloads rows 5 and 15, the game flow's restart
// loads 5 and 15 before the new boot task, and the boot task sets the edition
// byte to 2 just before the edition set-up, so that every set-up loads the
// QZ3 colours and program files.
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/qv2/program/startup/edition_start.h"

namespace galvo {

void engine_reset() {
    const int32_t rows[] = {qv2::kTestFileRow, qv2::kGameFileRow, qv2::kSecondGameFileRow};
    engine_reset_loading(rows, 3);
}

// The piece of engine_main that starts each game cycle: the restart reload
// and the boot task put into slot 0.
void engine_cycle_begin() { engine_cycle_begin_reloading(qv2::kGameFileRow, qv2::kSecondGameFileRow); }

// The engine's game_restart.
void boot_task_restart() { boot_task_restart_loading(qv2::kGameFileRow, qv2::kSecondGameFileRow); }

void boot_task() { boot_task_for(qv2::kQz3Edition); }

}  // namespace galvo
