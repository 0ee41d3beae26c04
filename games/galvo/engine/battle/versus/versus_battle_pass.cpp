// One fight pass of the versus mode: the round's judgement, the battle work
// and the hit check. The task's unit calls it from another unit, so the test
// programs can run a body of their own around it (tests/support/).
#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/judge.h"

namespace galvo {

void versus_battle_pass() {
    round_judge();
    round_frame();
    players_hit_check();
}

}  // namespace galvo
