// The game's task as the attract cycle's stand-in (game_task_seam.h).
#include "games/galvo/engine/modes/game_task_seam.h"

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/title_menu_seam.h"
#include "games/galvo/engine/pending_g-objects.h"

namespace galvo {

void game_task() {
    if (pending::game_task_body != nullptr) return pending::game_task_body();
    // As the title shows itself: a quit chosen in the shell's menus leaves
    // the module.
    exit_request = 1;
    title_menu_start(0);
}

}  // namespace galvo
