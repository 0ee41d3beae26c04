// The up-cannon: turns within directions 20-28 toward its target, and when
// aimed lobs a shell now and then; and the plain block.
#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hazards/hazard_kinds.h"
#include "games/mira2/objects/hazards/hazard_scripts.h"
#include "games/mira2/objects/hazards/hazards.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

// The cooldown and the fire count run only while the cannon's x is under this pixel column; from
// 384 on, up_cannon_step plays the script and nothing more.
constexpr int kActiveLine = 384;
constexpr int kCollapseLine = 64;
constexpr uint8_t kCooldown = 30;
// Counted in steps with ready set, so a shot is considered on the eighth such step.
constexpr uint8_t kFireCount = 8;

// The muzzle by direction 20-28: the barrel's end, 16 pixels out.
constexpr int8_t kMuzzle[kCannonAims][2] = {{-15, -6}, {-13, -9}, {-11, -11}, {-9, -13}, {-6, -15},
                                            {-3, -16}, {0, -16},   {3, -16},    {6, -15}};

bool in_game(const PlayerState& p) { return p.head.state >= 64; }

// Clamps the direction to 20-28 and returns 0-8, the range that the muzzle table and both script
// tables are indexed by. Direction 24 gives index 4, muzzle (-6, -15).
int aim_index(const GameObject& c) {
    const int d = c.direction < kUpCannonFirst ? kUpCannonFirst : c.direction > kUpCannonLast ? kUpCannonLast : c.direction;
    return d - kUpCannonFirst;
}

// With pool B full there is neither shell nor sound, and the caller resets its counters all the
// same.
void shell_fire(GameObject& cannon) {
    GameObject* s = pool_b_alloc();
    if (!s) return;
    const int i = aim_index(cannon);
    obj_init(*s, cannon_shell_kind, kCannonShellParam);
    s->head.x = cannon.head.x + fixed_pixels(kMuzzle[i][0]);
    s->head.y = cannon.head.y + fixed_pixels(kMuzzle[i][1]);
    s->direction = cannon.direction;
    // Replaces the descriptor's script, which is that of index 4, by the one for the cannon's
    // present direction.
    obj_script_exec(*s, hazard_scripts.shell[i]);
    sound_request(59);
}

}  // namespace

const ObjectDescriptor up_cannon_kind = hazard_kind(0, 3, 3, 100, 16, 16, 0x05, 1, scenery_handler(kSceneryUpCannonStep),
                                                    scenery_handler(kSceneryUpCannonHit), hazard_scripts.cannon[4]);
const ObjectDescriptor cannon_shell_kind = hazard_kind(8, 1, 0, 0, 2, 2, 0x38, 1, kHandlerAnimStep, kHandlerAnimStep,
                                                       hazard_scripts.shell[4]).speed(24);
const ObjectDescriptor block_kind = hazard_kind(0, 3, 8, 100, 16, 16, 0x05, 1, scenery_handler(kSceneryBlockStep),
                                                scenery_handler(kSceneryBlockHit), hazard_scripts.hold);

UpCannonWork& up_cannon_work(GameObject& cannon) { return family_work<UpCannonWork>(cannon); }

void up_cannon_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, up_cannon_kind, kUpCannonParam);
    scenery_place(*o);
    // Direction 24 is index 4, the script that the descriptor starts with, so picture and
    // direction agree from the first frame.
    o->direction = 24;
    UpCannonWork& w = up_cannon_work(*o);
    // The work area is cleared before the retarget, which writes w.target; the other way round the
    // new target would be lost.
    w = UpCannonWork{};
    up_cannon_retarget(*o);
}

// Low random bits 12-15, 4 values of 16, try for the farthest player on the left. The other 12,
// and a try that finds nobody, leave the choice to pick_target_player.
void up_cannon_retarget(GameObject& cannon) {
    UpCannonWork& w = up_cannon_work(cannon);
    rand_next();
    if ((game_state.random & 15) > 11) {
        // The player farthest to the cannon's left; on equal distances the
        // later player.
        const PlayerState* best = nullptr;
        int farthest = 0;
        for (const PlayerState& p : game_state.players) {
            // Positive when the player stands to the left. With the cannon at 200 and players in
            // the game at 150, 90 and 230, d is 50, 110 and 0, so the second is taken. The 0 also
            // stands for a player not in the game and can't win, as d must be above 0.
            int d = whole_pixels(cannon.head.x) - whole_pixels(p.head.x);
            if (d < 0 || !in_game(p)) d = 0;
            if (d >= farthest && d > 0) farthest = d, best = &p;
        }
        if (best) {
            w.target = &best->head;
            return;
        }
        // No player in the game stands to its left: aim at one in the game,
        // or hold fire while none is.
    }
    bool any = false;
    for (const PlayerState& p : game_state.players) any = any || in_game(p);
    // A null target keeps up_cannon_aim from turning the cannon or setting ready.
    w.target = any ? pick_target_player() : nullptr;
}

int up_cannon_step(GameObject& cannon) {
    if (scenery_collapse_due(cannon, kCollapseLine, true)) return up_cannon_hit(cannon);
    UpCannonWork& w = up_cannon_work(cannon);
    if (whole_pixels(cannon.head.x) < kActiveLine) {
        if (w.cooldown != 0) --w.cooldown;
        // Once up_cannon_aim has set ready it stays set until the count is full, even if the
        // target moves out of line meanwhile.
        if (w.ready != 0 && ++w.fire_count >= kFireCount) {
            w.fire_count = 0;
            rand_next();
            // Bits 8-11 of the random word: values 0-2 of 16 fire. Whether or not a shell leaves,
            // ready is cleared, the cooldown starts and a new target is picked.
            if ((game_state.random >> 8 & 15) < 3) shell_fire(cannon);
            w.ready = 0;
            w.cooldown = kCooldown;
            up_cannon_retarget(cannon);
        }
    }
    obj_anim_step(cannon);
    return 1;
}

void up_cannon_aim(GameObject& cannon, ScriptPos) {
    UpCannonWork& w = up_cannon_work(cannon);
    const ObjectHead* target = w.target.get();
    if (w.cooldown == 0 && target) {
        const int a = direction_to(&cannon.head, target);
        int d = cannon.direction;
        if (a != d) {
            // Bit 4 of the difference tells the shorter way round a circle of 32 directions. From
            // 24 to 10 the difference is -14, the bit is set and d falls; from 24 to 2 it is -22,
            // the bit is clear and d rises, to be stopped at 28 by the clamp.
            d += ((a - d) & 16) ? -1 : 1;
            d = d < kUpCannonFirst ? kUpCannonFirst : d > kUpCannonLast ? kUpCannonLast : d;
            cannon.direction = static_cast<uint8_t>(d);
        }
        // Measured after the turn, so one step of error is accepted: aim 26 from direction 24
        // turns to 25 and is ready at once.
        if (std::abs(a - d) < 2) w.ready = kGameTrue;
    }
    obj_script_exec(cannon, hazard_scripts.cannon[aim_index(cannon)]);
}

int up_cannon_hit(GameObject& cannon) {
    if (cannon.head.state == kObjDestroyed) {
        cannon.handler_active = cannon.handler_other = kHandlerAnimStep;
        obj_script_exec(cannon, bullet_scripts.explosion);
        return 1;
    }
    sound_request(47);
    // Back to active, because obj_shot_tests skips the shot tests in any other state.
    cannon.head.state = kObjActive;
    return scenery_run_active(cannon);
}

void block_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, block_kind, kBlockParam);
    scenery_place(*o);
}

int block_step(GameObject& block) {
    if (scenery_collapse_due(block, kCollapseLine, false)) return block_hit(block);
    obj_anim_step(block);
    return 1;
}

// up_cannon_hit reads no UpCannonWork field itself, so it serves the block as well.
int block_hit(GameObject& block) { return up_cannon_hit(block); }

}  // namespace mira2
