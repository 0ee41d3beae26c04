/*
 * Fires, flies and ends the enemies' projectiles. A fire function takes a slot, or gives up if
 * none is free, then sets the object up from its kind, the world's spawn point and a direction.
 * After that the rifle and turret bullets are driven by a call in their own script, the pellet by
 * a velocity set once at launch, and the shell by its active handler. The life byte in the work
 * area counts down the bullets and the shell; the pellet has no such count.
 */
#include "games/mira2/objects/bullets/bullets.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor bullet_kind(uint8_t attack, uint8_t layer, uint8_t speed, int16_t box, int16_t shot,
                                       uint8_t flags, uint8_t class_b, uint32_t active, uint32_t other,
                                       ScriptPos script) {
    return ObjectKind(layer, flags, active, other, script).attack(attack).speed(speed).touch(box, box).shot(shot, shot)
        .class_b(class_b);
}

BulletWork& work(GameObject& o) { return family_work<BulletWork>(o); }

// The spawn point as a 16.16 position.
void place_at_spawn(GameObject& o) {
    // Only the low 16 bits count, and the shift is done unsigned so that a negative coordinate
    // keeps its sign: -1 becomes 0xFFFF0000, which is -1 in 16.16.
    o.head.x = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(game_state.world.spawn_x)) << 16);
    o.head.y = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(game_state.world.spawn_y)) << 16);
    o.probe_dx = o.probe_dy = 0;  // the wall test looks at the bullet itself
}

// |v - centre| < half on unsigned 16-bit whole pixels.
bool inside(int32_t v, int centre, int half) {
    // The bounds are strict. With centre 192 and half 192, pixels 1 to 383 are inside, while 0 and
    // 384 give a distance of 192 and are outside.
    const uint16_t d = static_cast<uint16_t>(whole_pixels(v) - centre);
    const uint16_t a = static_cast<int16_t>(d) < 0 ? static_cast<uint16_t>(-d) : d;
    return a < half;
}

// The common step: one frame less to live; the end when it was the last
// (or none was left) or a wall is met, else the frame of the flight.
void flight_step(GameObject& o, ScriptPos pos, void (*end)(GameObject&)) {
    uint8_t& life = work(o).life;
    const uint8_t was = life;
    life = was == 0 ? 0 : static_cast<uint8_t>(was - 1);
    uint8_t out;
    // The old count decides, so a life of 24 gives 23 moves and the burst on the 24th call; 0 and
    // 1 both end at once. The map is not looked up when the life has run out. After `end` the
    // script must not be put back to `pos`, or the burst would be lost.
    if (was <= 1 || map_block_at_low(o, out) != 0) {
        end(o);
        return;
    }
    obj_script_exec(o, pos + kScriptCommandBytes);
    o.script = pos;  // the next frame starts with the step again
}

// Both handlers play the script; the spent bullet no longer touches players.
void burst(GameObject& o) {
    // Both are replaced because a burst can start from either side: from the flight's script call
    // or from the other handler after a hit. If the old other handler stayed, it would restart the
    // burst at every step.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.flags |= kObjNoContact;
    obj_script_exec(o, bullet_scripts.small_burst);
}

constexpr uint32_t kAnim = kHandlerAnimStep;

}  // namespace

// Direction 0's flight is only a placeholder here; rifle_bullet_init sets the script for the real
// direction.
const ObjectDescriptor rifle_bullet_kind =
    bullet_kind(5, 1, 9, 2, 0, 0x39, 1, kAnim, enemy_handler(kHandlerRifleBulletEnd), bullet_scripts.rifle_flight[0]);
const ObjectDescriptor turret_bullet_kind =
    bullet_kind(5, 1, 5, 2, 0, 0x59, 1, kAnim, enemy_handler(kHandlerBulletEnd), bullet_scripts.turret_flight[0]);
const ObjectDescriptor pellet_kind =
    bullet_kind(10, 2, 6, 6, 6, 0x58, 1, kAnim, enemy_handler(kHandlerBulletEnd), bullet_scripts.pellet);
const ObjectDescriptor shell_kind = bullet_kind(15, 2, 8, 4, 4, 0x59, 2, enemy_handler(kHandlerShellStep),
                                                enemy_handler(kHandlerShellHit), bullet_scripts.shell_start);
const ObjectDescriptor shell_puff_kind = bullet_kind(0, 3, 0, 0, 0, 0x1F, 0, kAnim, kAnim, bullet_scripts.shell_puff);
const ObjectDescriptor puff_kind = bullet_kind(0, 1, 6, 0, 0, 0x1C, 0, kAnim, kAnim, bullet_scripts.puff);

void rifle_bullet_fire_a(int direction) {
    if (GameObject* o = bullet_alloc_a()) rifle_bullet_init(*o, direction);
}

void rifle_bullet_fire(int direction) {
    GameObject* o = pool_b_alloc();
    if (!o) return;
    // Counted as the class-A bullet it is, so that its free leaves the count
    // where it found it.
    ++game_state.objects.bullet_count_a;
    rifle_bullet_init(*o, direction);
}

// obj_init has to come first, since it loads the kind's script, which the last line then replaces.
// The mask keeps the direction within the 32 flight scripts.
void rifle_bullet_init(GameObject& o, int direction) {
    obj_init(o, rifle_bullet_kind, kParamRifleBullet);
    place_at_spawn(o);
    o.direction = static_cast<uint8_t>(direction & 31);
    work(o).life = kRifleBulletLife;
    o.script = bullet_scripts.rifle_flight[o.direction];
}

// The sound and the shooter's mark come only after a slot is found, so a shooter without a bullet
// stays unmarked.
void enemy_bullet_fire(int direction, int range, GameObject& shooter) {
    GameObject* o = pool_b_alloc();
    if (!o) return;
    sound_request(kSoundTurretBullet);
    shooter_fired(shooter) = kShooterFiredMark;
    obj_init(*o, turret_bullet_kind, kParamTurretBullet);
    place_at_spawn(*o);
    o->direction = static_cast<uint8_t>(direction & 31);
    // A range of 100 gives a life of 25. The mask wraps at 64, so a range of 256 gives 0, and such
    // a bullet bursts on its first step.
    work(*o).life = static_cast<uint8_t>((range / 4) & 63);
    o->script = bullet_scripts.turret_flight[o->direction];
}

// Only the direction is stored here; the pellet stands still for one frame until
// pellet_launch_call turns it into a velocity.
void enemy_pellet_fire(int direction, int) {
    GameObject* o = pool_b_alloc();
    if (!o) return;
    sound_request(kSoundPellet);
    obj_init(*o, pellet_kind, kParamPellet);
    place_at_spawn(*o);
    o->direction = static_cast<uint8_t>(direction & 31);
}

void enemy_shell_fire(int direction, GameObject& shooter, const ObjectHead* target) {
    GameObject* o = pool_b_alloc();
    if (!o) return;
    sound_request(kSoundShell);
    place_at_spawn(*o);
    // Accepts x from 1 to 383 and y from 1 to 255.
    if (!inside(o->head.x, 192, 192) || !inside(o->head.y, 128, 128)) return;
    // The shell leaves at most one step off the shooter's own direction, however far the wanted
    // one is: facing 8 and aiming at 12 gives 9.
    int d = shooter.direction;
    if (direction < d) --d;
    else if (direction > d) ++d;
    o->direction = static_cast<uint8_t>(d & 31);
    obj_init(*o, shell_kind, kParamShell);
    // Must follow obj_init, which loads the kind's attack of 15.
    if (game_state.flow.stage_number > 3) o->attack = kShellAttackLate;
    work(*o).life = kShellLife;
    work(*o).target = target;
    shell_puff_spawn();
}

// Falls back to pool A when pool B is full, so null means that neither had a slot.
GameObject* puff_spawn() {
    GameObject* o = pool_b_alloc();
    if (!o) return puff_spawn_a();
    puff_init(*o);
    return o;
}

GameObject* puff_spawn_a() {
    GameObject* o = obj_alloc();
    if (o) puff_init(*o);
    return o;
}

void puff_init(GameObject& o) {
    game_state.objects.spawn_tag = 0;
    obj_init(o, puff_kind, kParamPuff);
    place_at_spawn(o);
}

void shell_puff_spawn() {
    GameObject* o = obj_alloc();
    if (!o) return;
    game_state.objects.spawn_tag = 0;
    obj_init(*o, shell_puff_kind, kParamShellPuff);
    place_at_spawn(*o);
}

// The two calls share flight_step and differ only in the end function they pass.
void rifle_bullet_step_call(GameObject& o, ScriptPos pos) { flight_step(o, pos, rifle_bullet_end); }
void bullet_step_call(GameObject& o, ScriptPos pos) { flight_step(o, pos, bullet_end); }

void rifle_bullet_end(GameObject& o) { burst(o); }
void bullet_end(GameObject& o) { burst(o); }

// The one place where the pellet gets its velocity: the frames after it keep what is set, and
// their loop does not come back to this call.
void pellet_launch_call(GameObject& o, ScriptPos pos) {
    obj_dir_velocity(o);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

// Leaves `pos` unused because the script does not go on behind the call but jumps to the loop of
// the shell's direction.
void shell_launch_call(GameObject& o, ScriptPos) { obj_script_exec(o, bullet_scripts.shell_flight[o.direction & 31]); }

// Counts 51 animated steps and bursts on the 52nd. The burst reuses the same object: its boxes
// grow from 4 to 16 and its attack is left as it was. With both handlers replaced, neither the
// life count nor shell_hit plays a part any more.
void shell_step(GameObject& o) {
    uint8_t& life = work(o).life;
    if (life != 0) {
        --life;
        obj_anim_step(o);
        return;
    }
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.touch_w = o.touch_h = o.shot_w = o.shot_h = 16;
    obj_script_exec(o, bullet_scripts.explosion);
}

// A hit does not stop the shell: the state goes back to active and shell_step carries on with the
// life unchanged.
void shell_hit(GameObject& o) { o.head.state = kObjActive; }

void explosion_sound_call(GameObject& o, ScriptPos pos) {
    // One counter for all explosions, so sounds A and B alternate across objects. Its wrap from
    // 255 to 0 keeps the alternation, as 255 is odd and 0 even.
    uint8_t& turn = game_state.enemies.explosion_sound_turn;
    sound_request(turn % 2 == 0 ? kSoundExplosionA : kSoundExplosionB);
    ++turn;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
