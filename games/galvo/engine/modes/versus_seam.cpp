/*
 * Hands the versus choice straight to the ordinary fight task.
 */
#include "games/galvo/engine/modes/versus_seam.h"

#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

void versus_task() { game_thread_start(fight_task); }

}  // namespace galvo
