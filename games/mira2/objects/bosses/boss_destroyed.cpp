// The boss-destroyed task and its explosions.
#include "games/mira2/objects/bosses/boss_destroyed.h"

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

// Plays out a boss's end as a task that explodes debris around the focus object and then starts
// the stage clear. boss_destroyed_start stores the focus and spread that boss_debris reads for
// each explosion. The task and the stage clear meet through clear_pending, which one sets and then
// waits to see cleared.
constexpr ObjectDescriptor make_debris_kind() {
    return ObjectKind(1, 0x1d, kHandlerAnimStep, kHandlerAnimStep, bullet_scripts.explosion);
}

bool a_player_lives() {
    for (const PlayerState& p : game_state.players)
        if (p.head.state >= 64) return true;
    return false;
}

// Gives -spread to spread - 1: for 16 the mask is 31, so 0xFF gives 31 - 16 = 15. Only a power of
// two reaches every value between. Without the zero case the mask would be all ones and the whole
// byte would come back.
int32_t spread_offset(uint8_t random_byte, uint8_t spread) {
    if (spread == 0) return 0;
    return (random_byte & (2 * spread - 1)) - spread;
}

}  // namespace

const ObjectDescriptor boss_debris_kind = make_debris_kind();

void boss_destroyed_start(GameObject& focus, uint8_t spread_x, uint8_t spread_y) {
    BossWords& b = game_state.bosses;
    b.boss_focus = &focus;
    b.boss_spread_x = spread_x;
    b.boss_spread_y = spread_y;
    // Created last, since the task reads the focus and spread set above.
    task_create(kBossDestroyedSlot, boss_destroyed_task);
}

void boss_debris() {
    GameObject* focus = game_state.bosses.boss_focus.get();
    if (!focus) return;
    GameObject* o = obj_alloc();
    if (!o) return;
    game_state.objects.spawn_tag = 0;
    obj_init(*o, boss_debris_kind, kParamBossDebris);
    rand_next();
    const uint16_t r = game_state.random;
    o->head.x = focus->head.x + spread_offset(static_cast<uint8_t>(r >> 8), game_state.bosses.boss_spread_x) * 65536;
    o->head.y = focus->head.y + spread_offset(static_cast<uint8_t>(r), game_state.bosses.boss_spread_y) * 65536;
    rand_next();
    // Values 0 to 5 of 16 pick the large burst.
    const bool large = (game_state.random & 15) < 6;
    obj_script_exec(*o, large ? large_burst_descriptor.script : bullet_scripts.explosion);
}

void boss_destroyed_task() {
    for (int i = 0; i < kBossDebrisBursts; ++i) {
        boss_debris();
        wait_frames_6();
        while (!a_player_lives()) wait_frame();
    }
    while (crash_flash_active()) wait_frame();
    // Set before slot 0's task exists, so the wait below cannot pass before the stage clear has
    // begun.
    game_state.flow.clear_pending = kGameTrue;
    task_create(0, boss_stage_clear_task);
    while (game_state.flow.clear_pending != 0) wait_frame();
    for (;;) {
        boss_debris();
        wait_frames_6();
    }
}

void boss_stage_clear_task() {
    // Each routine returns the next instead of calling it, so the stack does not grow from stage
    // to stage.
    for (ChainStep routine = {stage_clear}; routine.next != nullptr;) routine = routine.next();
}

}  // namespace mira2
