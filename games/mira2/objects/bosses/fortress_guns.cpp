// The fortress's guns: the turret's timer that gives the two guns their
// targets, the guns' firing cycle and the shells they lob, with their
// shadows, run-up and landing blast.
#include <cstdlib>
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/fortress_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/props/props_scripts.h"

namespace mira2 {

namespace {

constexpr uint8_t kGunTimerPeriod = 90;
constexpr uint8_t kGun1Delay = 4, kGun2Delay = 8;
constexpr uint8_t kCycleSteps = 9, kStepFrames = 4;
constexpr uint8_t kFiringFrame = 1;
constexpr int kShellSound = 35;
constexpr int16_t kShellMuzzleX = 25;
constexpr int kMaxRange = 255;
constexpr uint8_t kNoRange = 255;
constexpr uint8_t kRunUpRange = 200;
constexpr int kPicksForADifferentTarget = 64;
constexpr uint8_t kBlastLayer = 4, kBlastFlags = 0x5b;


int players_in_play() {
    int n = 0;
    for (const PlayerState& p : game_state.players) n += p.head.state != 0;
    return n;
}

GameObject& main_of(GameObject& part) { return *fortress_part_work(part).main; }

// The shell's shadow while it is still the shell's own.
GameObject* own_shadow(GameObject& shell) {
    GameObject* s = fortress_shell_work(shell).shadow.get();
    if (!s || s->head.state == kObjFree || s->head.param != kParamGrenadeMark) return nullptr;
    return family_work<ShadowWork>(*s).owner.get() == &shell ? s : nullptr;
}

}  // namespace

void boss3_gun_timer(GameObject& turret) {
    FortressPartWork& tw = fortress_part_work(turret);
    if (tw.countdown != 0 && --tw.countdown == 0) {
        tw.countdown = kGunTimerPeriod;
        GameObject& main = main_of(turret);
        GameObject& gun1 = fortress_part(main, kFortressGun1);
        GameObject& gun2 = fortress_part(main, kFortressGun2);
        FortressPartWork& w1 = fortress_part_work(gun1);
        FortressPartWork& w2 = fortress_part_work(gun2);
        w1.target = pick_target_player();
        w1.countdown = kGun1Delay;
        w2.target = pick_target_player();
        // Two different targets while two players or more are there to choose
        // from; a game of two with one of them out keeps the one target.
        if (game_state.flow.players_in_game > 1 && players_in_play() > 1)
            for (int k = 0; k < kPicksForADifferentTarget && w2.target.get() == w1.target.get(); ++k)
                w2.target = pick_target_player();
        w2.countdown = kGun2Delay;
        gun1.handler_active = gun2.handler_active = fortress_id(kFtBoss3GunFireStart);
    }
    obj_anim_step(turret);
}

void boss3_gun_fire_start(GameObject& gun) {
    FortressPartWork& w = fortress_part_work(gun);
    if (w.countdown == 0 || --w.countdown == 0) {
        // The delay's last frame is the cycle's first step.
        w.steps = kCycleSteps;
        w.countdown = 1;
        gun.handler_active = fortress_id(kFtBoss3GunCycle);
        boss3_gun_cycle(gun);
        return;
    }
    obj_anim_step(gun);
}

void boss3_gun_cycle(GameObject& gun) {
    FortressPartWork& w = fortress_part_work(gun);
    if (--w.countdown == 0) {
        w.countdown = kStepFrames;
        // 3, 2, 1, 3, 2, 1, ...: a shell each time the cycle reaches 1.
        w.frame_index = static_cast<uint8_t>(3 - (kCycleSteps - w.steps) % 3);
        if (w.frame_index == kFiringFrame) boss3_gun_fire(gun);
        if (--w.steps == 0) gun.handler_active = kHandlerAnimStep;
    }
    obj_anim_step(gun);
}

GameObject* boss3_gun_fire(GameObject& gun) {
    rand_next();
    const ObjectHead* target = fortress_part_work(gun).target.get();
    if (!target) return nullptr;
    const int dy = std::abs(whole_pixels(target->y) - whole_pixels(gun.head.y));
    const int dx = whole_pixels(gun.head.x) - whole_pixels(target->x);
    // No table entry for a target right of the gun or 256 px or more to its left.
    if (dy > kMaxRange || dx < 0 || dx > kMaxRange) return nullptr;
    const uint8_t range = fortress_range_table[dy / 32][dx / 32];
    if (range == kNoRange) return nullptr;
    const int direction = direction_to(&gun.head, target) & 31;
    if (direction == 0) return nullptr;
    GameObject* shell = pool_b_alloc();
    if (!shell) return nullptr;
    obj_init(*shell, fortress_shell_kind, kParamFortressShell);
    shell->head.x = gun.head.x + kShellMuzzleX * 65536;
    shell->head.y = gun.head.y;
    shell->direction = static_cast<uint8_t>(direction);
    std::memset(shell->area, 0, sizeof shell->area);
    FortressShellWork& sw = fortress_shell_work(*shell);
    const int range_class = range >= kRunUpRange ? 3 : range / 4 < kShellRangeClasses ? range / 4 : kShellRangeClasses - 1;
    sw.arc = fortress_scripts.arcs[direction][range_class];
    sw.run_up = range >= kRunUpRange ? static_cast<uint16_t>((range & 7) * 32) : 0;
    if (sw.run_up != 0) {
        // The arc waits for the run-up; the first frame of the run-up is the next.
        shell->script = sw.arc;
        shell->anim_timer = 2;
        shell->vx = shell->vy = 0;
        shell->handler_active = fortress_id(kFtBoss3ShellRunUp);
    } else {
        obj_script_exec(*shell, sw.arc);
    }
    game_state.world.spawn_x = whole_pixels(shell->head.x);
    game_state.world.spawn_y = whole_pixels(shell->head.y);
    sw.shadow = obj_attach_guard(*shell);
    sound_request(kShellSound);
    return shell;
}

void boss3_shell_run_up(GameObject& shell) {
    FortressShellWork& sw = fortress_shell_work(shell);
    if (sw.run_up == 0) {
        shell.handler_active = kHandlerAnimStep;
        obj_script_exec(shell, sw.arc);
        obj_anim_step(shell);
        return;
    }
    --sw.run_up;
    shell.vx = -256;
    shell.vy = 0;
    if (shell.anim_timer < 2) shell.anim_timer = 2;  // the arc waits for the run-up
    obj_anim_step(shell);
}

void boss3_shell_land(GameObject& shell, ScriptPos) {
    if (GameObject* shadow = own_shadow(shell)) obj_free(*shadow);
    fortress_shell_work(shell).shadow = nullptr;
    shell.layer = kBlastLayer;
    shell.flags = kBlastFlags;
    shell.vx = shell.vy = 0;
    obj_script_exec(shell, troop_prop_scripts.shell_blast);
}

}  // namespace mira2
