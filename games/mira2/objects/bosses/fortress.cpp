// The fortress: its slots and start, the main object's frame (palette cycle,
// flash, steering, the x list, plane B and the parts), its phases and the
// pattern calls of its scripts.
#include "games/mira2/objects/bosses/fortress.h"

#include <cstring>

#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/fortress_data.h"
#include "games/mira2/objects/bosses/fortress_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

namespace {

constexpr int kHintSlot = 9;
constexpr int kBossMusic = 9;
constexpr int kHitSound = 47;
constexpr uint8_t kFlashFrames = 3;
// The steering and x counters are decremented before their test, so they act every 10 and 15
// calls; the cycle counter is tested before its decrement, so 12 gives a step every 13 calls.
constexpr uint8_t kCyclePeriod = 12, kSteerPeriod = 10, kXPeriod = 15;
constexpr int16_t kSteerStep = 64, kSteerLimit = 256;
constexpr int kSteerNear = 24;
constexpr uint8_t kSequenceHalf = 32, kSequenceBack = 16, kPhase2Pattern = 32;
constexpr uint8_t kScoreKindPhase2 = 18, kScoreKindDead = 0;
constexpr uint8_t kNoFrame = 255;



// The row for tables by players: 0 or 1 player gives row 0, 2 gives 1, and 3 or more gives 2, so
// the index stays inside three rows.
int player_row() {
    const int n = game_state.flow.players_in_game;
    return n < 1 ? 0 : n > 3 ? 2 : n - 1;
}

uint16_t* flash_palette() { return &palette_memory[kFortressPaletteBank][kFortressFlashPalette * 16]; }

// Undoes the flash from the stage's own palette image. An index outside the stages falls back to
// the first image, and a null image leaves the colours as they are.
void stage_colours_back() {
    const int s = stage_index();
    const uint16_t* source = stage_palette_table[kFortressStagePaletteImages + (s >= 0 && s < kStages ? s : 0)];
    if (source) palette_colours_put(source + kFortressFlashPalette * 16, flash_palette());
    palette_changed[kFortressPaletteBank] = 1;
}

// The next entry of the phase list: the hit points, also the gauge's last.
void next_phase_hp(GameObject& main) {
    FortressWork& w = fortress_work(main);
    // The cursor stops at 3, whose entry is 0. With one player the calls give 700, 200, 200 and
    // from then on 0.
    const int entry = w.phase_cursor < kFortressPhases ? w.phase_cursor : kFortressPhases;
    const int16_t hp = fortress_phase_hp[w.phase_row < 3 ? w.phase_row : 2][entry];
    if (w.phase_cursor < kFortressPhases) ++w.phase_cursor;
    main.hp = static_cast<uint16_t>(hp);
    // Without this the change from the old phase's last hit points to the new phase's full ones
    // would enter the gauge as a difference in damage.
    boss_gauge_work(main).gauge_last_hp = hp;
}

// The pattern at sequence index `index`.
void pattern_start(GameObject& main, uint8_t index) {
    // The stored index is what boss3_next_pattern counts on from; the mask keeps it inside the 64
    // entries of the sequence.
    fortress_work(main).pattern = static_cast<uint8_t>(index & 63);
    obj_script_exec(main, fortress_scripts.patterns[fortress_pattern_sequence[index & 63] % kFortressPatterns]);
}

// Changes the vertical speed by 64 at most, towards 0 or towards a limit of 256 either way.
// Braking from 100 gives 36, then 0, without passing through to the other sign; climbing from rest
// reaches -256 after four steps. With kSteerNone the speed stays as it is.
void steer_step(GameObject& main) {
    FortressWork& w = fortress_work(main);
    int vy = main.vy;
    switch (w.steer_mode) {
    case kSteerBrake: vy = vy > 0 ? (vy > kSteerStep ? vy - kSteerStep : 0) : (vy < -kSteerStep ? vy + kSteerStep : 0); break;
    case kSteerClimb: vy = vy - kSteerStep < -kSteerLimit ? -kSteerLimit : vy - kSteerStep; break;
    case kSteerSink: vy = vy + kSteerStep > kSteerLimit ? kSteerLimit : vy + kSteerStep; break;
    default: break;
    }
    main.vy = static_cast<int16_t>(vy);
}

// The two guns have their own tables and the other parts share the turret's, so the base, started
// at frame 0, takes its first entry. An index past the end takes the last pose.
const FortressPose* pose_of(int k, uint8_t frame_index) {
    const FortressPose* table = k == kFortressGun1   ? fortress_scripts.gun1.data()
                                : k == kFortressGun2 ? fortress_scripts.gun2.data()
                                                     : fortress_scripts.turret.data();
    const int size = k == kFortressGun1 || k == kFortressGun2 ? kGunPoses : kTurretPoses;
    return &table[frame_index < size ? frame_index : size - 1];
}

// Plane B and the parts follow the main object.
void place_all(GameObject& main) {
    // The scroll is the picture's place in the map less the main object's place: at the start 2976
    // - 288 = 2688 and 632 - 384 = 248. When the object moves right the scroll falls, and the
    // picture moves right with it.
    game_state.world.plane_b.x = fixed_pixels(kFortressMapX - whole_pixels(main.head.x));
    game_state.world.plane_b.y = fixed_pixels(kFortressMapY - whole_pixels(main.head.y));
    for (int k = kFortressGun1; k < kFortressSlots; ++k) {
        GameObject& part = fortress_part(main, k);
        FortressPartWork& pw = fortress_part_work(part);
        const FortressPose& p = *pose_of(k, pw.frame_index);
        // The script is started only when the frame index changes; starting it on each call would
        // hold the part's animation at its beginning.
        if (pw.shown != pw.frame_index) {
            pw.shown = pw.frame_index;
            obj_script_exec(part, p.script);
        }
        // Positions hold whole pixels in their upper 16 bits, so a pixel offset is multiplied by
        // 65536.
        part.head.x = main.head.x + p.dx * 65536;
        part.head.y = main.head.y + p.dy * 65536;
        part.flash_timer = main.flash_timer;
    }
}

void part_init(GameObject& main, int k, uint8_t frame_index) {
    GameObject& part = fortress_part(main, k);
    game_state.objects.spawn_tag = 0;
    // The kinds table has no entry for the main object, hence k - 1; the parameter still counts
    // from the main, so gun 1 gets 511.
    obj_init(part, fortress_part_kinds[k - 1], static_cast<int16_t>(kParamFortressMain + k));
    std::memset(part.area, 0, sizeof part.area);
    FortressPartWork& pw = fortress_part_work(part);
    pw.main = &main;
    pw.frame_index = frame_index;
    // 255 matches no frame index in use, so the first place_all starts the part's script.
    pw.shown = kNoFrame;
}

// The explosion sets of a fallen phase, `first` to `last`: each stamps its
// damage block and drops its debris once, then asks for its pair of blasts
// until both are placed. True once every set is done.
bool explosion_sets(GameObject& main, int first, int last) {
    FortressWork& w = fortress_work(main);
    for (;;) {
        // An even fall_step means the set's stamp is due, an odd one that its blasts are awaited.
        // For sets 0 to 1 it runs from 0 to 4, where set 2 lies past the last; the caller then has
        // to zero it for the next phase.
        const int set = first + w.fall_step / 2;
        if (set > last) return true;
        if (w.fall_step % 2 == 0) {
            if (set == first) boss3_flash_start(main);
            map_b_stamp_at_home(fortress_damage_offsets[set], main, fortress_damage_stamps[set]);
            game_state.world.map_b_lock = kGameTrue;
            fortress_debris_fall(set, main);
            ++w.fall_step;
        }
        // The step stays odd on failure, so the next frame asks for the blasts again without a
        // second stamp or more debris.
        if (!fortress_blast_pair(set, main)) return false;
        ++w.fall_step;
    }
}

// Called on each frame while the state stays kObjDestroyed. Only when both sets are done do the
// hit handler, the state, the hit points and the pattern change together, so phase 2 starts with
// everything in place.
void phase1_fall(GameObject& main) {
    if (!explosion_sets(main, 0, 1)) return;
    FortressWork& w = fortress_work(main);
    w.fall_step = 0;
    main.handler_other = fortress_id(kFtBoss3Phase2Hit);
    main.head.state = kObjActive;
    next_phase_hp(main);
    pattern_start(main, kPhase2Pattern);
    GameObject& turret = fortress_part(main, kFortressTurret);
    // The turret goes from timing the guns to the beam cycle, and the guns go to frame 0 and only
    // animate from here on. The new frame is shown by the place_all at the end of this same call
    // of phase_hit.
    turret.handler_active = fortress_id(kFtBoss3BeamStart);
    for (int k : {kFortressGun1, kFortressGun2}) {
        GameObject& gun = fortress_part(main, k);
        fortress_part_work(gun).frame_index = 0;
        gun.handler_active = kHandlerAnimStep;
    }
}

void phase2_fall(GameObject& main) {
    // Both this and the beam's length are written on each frame of the fall, because steering goes
    // on in boss3_move and the turret's handlers, left running, can ask for 16 segments again.
    main.vx = main.vy = 0;
    beam_work(fortress_part(main, kFortressBase)).length = 0;
    if (!explosion_sets(main, 2, 2)) return;
    fortress_work(main).fall_step = 0;
    main.score_kind = kScoreKindPhase2;
    main.handler_other = fortress_id(kFtBoss3FinalHit);
    main.head.state = kObjActive;
    next_phase_hp(main);
}

// Unlike the other two falls this one finishes in a single call: no explosion sets are awaited,
// and the boss-destroyed task and the death script take over.
void final_fall(GameObject& main) {
    FortressWork& w = fortress_work(main);
    sound_cmd_246();
    main.score_kind = kScoreKindDead;
    // The colours go back here because phase_hit skips boss3_move after this, so a flash in
    // progress would otherwise stay on the screen.
    stage_colours_back();
    w.flash = 0;
    w.flash_back = 0;
    // This value also tells phase_hit that the boss has ended, and keeps it from being entered
    // again through either handler.
    main.handler_active = main.handler_other = kHandlerAnimStep;
    for (int k = kFortressGun1; k < kFortressSlots; ++k) {
        GameObject& part = fortress_part(main, k);
        part.handler_active = part.handler_other = kHandlerAnimStep;
    }
    // The base no longer runs, but the first segment still reads this length from it; 0 makes the
    // chain retract from its tip.
    beam_work(fortress_part(main, kFortressBase)).length = 0;
    main.vx = main.vy = 0;
    main.touch_w = main.touch_h = main.shot_w = main.shot_h = 0;
    boss_gauge_erase(main);
    w.dead = kGameTrue;
    game_state.flow.collisions_off = kGameTrue;
    boss_destroyed_start(main, 64, 128);
    obj_script_exec(main, fortress_scripts.death);
}

// The hit handlers' common steps: the gauge, a hit's sound and flash, the
// phase's fall, the move.
void phase_hit(GameObject& main, void (*fall)(GameObject&)) {
    // The gauge has to look first: a fall may load the next phase's hit points, and the damage
    // that ended the old phase would be lost.
    boss_gauge_update(main);
    if (main.head.state == kObjHit) {
        sound_request(kHitSound);
        main.head.state = kObjActive;
        boss3_flash_start(main);
    } else if (main.head.state == kObjDestroyed) {
        fall(main);
        if (main.handler_active == kHandlerAnimStep) return;  // the end: the death script runs
    }
    boss3_move(main);
}

}  // namespace

FortressWork& fortress_work(GameObject& main) { return family_work<FortressWork>(main); }
FortressPartWork& fortress_part_work(GameObject& part) { return family_work<FortressPartWork>(part); }
BeamWork& beam_work(GameObject& o) { return family_work<BeamWork>(o); }
FortressShellWork& fortress_shell_work(GameObject& shell) { return family_work<FortressShellWork>(shell); }
// Plain indexing from the main object, so `main` must be the first of the five consecutive slots
// that boss3_find_slots looks for; 0 gives the main itself.
GameObject& fortress_part(GameObject& main, int k) { return (&main)[k]; }

GameObject* boss3_find_slots() {
    return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, kFortressSlots, kFortressSlotLimit);
}

// 0 while pool A has no five consecutive free slots among its first 36, so
// that the event list tries again next frame: a 1 with no boss placed would
// leave the stage without a way to be cleared.
int boss3_start(const uint8_t*) {
    // The search comes before any side effect, so a failed try leaves the hint task, the music and
    // the background alone and can be repeated.
    GameObject* main_slot = boss3_find_slots();
    if (!main_slot) return 0;
    task_kill(kHintSlot);
    sound_request(kBossMusic);
    ev_bg_mode_7();

    GameObject& main = *main_slot;
    game_state.objects.spawn_tag = 0;
    obj_init(main, fortress_main_kind, kParamFortressMain);
    main.head.x = fixed_pixels(kFortressStartX);
    main.head.y = fixed_pixels(kFortressStartY);
    // The area is cleared before the home position, the counters and the gauge are written, since
    // they live in it. The cleared pattern index 0 matches the script the main's kind starts with.
    std::memset(main.area, 0, sizeof main.area);
    obj_home_set(main, kFortressMapX, kFortressMapY);
    FortressWork& w = fortress_work(main);
    w.cycle_count = kCyclePeriod;
    w.steer_count = kSteerPeriod;
    w.x_count = kXPeriod;
    w.phase_row = static_cast<uint8_t>(player_row());
    boss_gauge_init(main, kGaugeSetFortress, game_state.flow.players_in_game);
    boss_gauge_step(main);

    part_init(main, kFortressGun1, 1);
    part_init(main, kFortressGun2, 1);
    part_init(main, kFortressTurret, 3);
    part_init(main, kFortressBase, 0);
    place_all(main);
    return 1;
}

void boss3_run(GameObject& main) { boss3_move(main); }

void boss3_move(GameObject& main) {
    FortressWork& w = fortress_work(main);
    if (!w.dead) boss3_palette_cycle(main);
    // Restoring comes before the flash test. The other way round, the flash colours would be
    // overwritten in the very call that sets them. From a hit, flash runs 2, 1, 0 over three
    // calls, the colours show on the third, and the fourth puts the stage's back.
    if (w.flash_back) {
        stage_colours_back();
        w.flash_back = 0;
    }
    if (w.flash != 0 && --w.flash == 0) {
        palette_colours_put(fortress_flash_colours, flash_palette());
        palette_changed[kFortressPaletteBank] = 1;
        w.flash_back = 1;
    }
    if (--w.steer_count == 0) {
        w.steer_count = kSteerPeriod;
        steer_step(main);
    }
    obj_anim_step(main);
    if (--w.x_count == 0) {
        w.x_count = kXPeriod;
        // The 0 after the sixteen values ends the list and is never used as a position. A full
        // sway from 288 to 296 and back takes 16 x 15 = 240 calls.
        if (fortress_x_list[w.x_cursor] == 0) w.x_cursor = 0;
        main.head.x = fixed_pixels(fortress_x_list[w.x_cursor++]);
    }
    // Last, so that the picture and the parts take the position reached in this call.
    place_all(main);
}

void boss3_palette_cycle(GameObject& main) {
    FortressWork& w = fortress_work(main);
    if (w.cycle_count-- != 0) return;
    w.cycle_count = kCyclePeriod;
    w.cycle_step = static_cast<uint8_t>((w.cycle_step + 1) % kFortressCycleSteps);
    uint16_t* colours = &palette_memory[kFortressPaletteBank][kFortressCyclePalette * 16 + kFortressCycleFirstColour];
    std::memcpy(colours, fortress_cycle_colours[w.cycle_step], sizeof fortress_cycle_colours[0]);
    palette_changed[kFortressPaletteBank] = 1;
}

void boss3_flash_start(GameObject& main) {
    uint8_t& flash = fortress_work(main).flash;
    // A running countdown is not restarted; otherwise hits in quick succession would keep it from
    // reaching 0 and no flash would show.
    if (flash == 0) flash = kFlashFrames;
}

void boss3_phase1_hit(GameObject& main) { phase_hit(main, phase1_fall); }
void boss3_phase2_hit(GameObject& main) { phase_hit(main, phase2_fall); }
void boss3_final_hit(GameObject& main) { phase_hit(main, final_fall); }

void boss3_phase1_start(GameObject& main, ScriptPos pos) {
    next_phase_hp(main);
    // Drops the damage counted against the idle 9999 hit points, so the thresholds measure the
    // three phases only.
    boss_gauge_work(main).gauge_total = 0;
    GameObject& turret = fortress_part(main, kFortressTurret);
    turret.handler_active = fortress_id(kFtBoss3GunTimer);
    fortress_part_work(turret).countdown = 1;
    obj_script_after(main, pos);
}

void boss3_next_pattern(GameObject& main, ScriptPos) {
    // Each half plays once and then repeats its second part: after 31 comes 32 - 16 = 16, after 63
    // comes 64 - 16 = 48. The first half therefore never runs into the second; phase1_fall makes
    // that jump. The new pattern replaces the calling script, so `pos` is not resumed.
    int next = fortress_work(main).pattern + 1;
    if (next % kSequenceHalf == 0) next -= kSequenceBack;
    pattern_start(main, static_cast<uint8_t>(next));
}

// The four steering calls only set the mode, which works at the next steering step, up to 10
// frames later. Turning steering off keeps the present speed; stopping needs boss3_brake.
void boss3_steer_off(GameObject& main, ScriptPos pos) {
    fortress_work(main).steer_mode = kSteerNone;
    obj_script_after(main, pos);
}
void boss3_brake(GameObject& main, ScriptPos pos) {
    fortress_work(main).steer_mode = kSteerBrake;
    obj_script_after(main, pos);
}
void boss3_climb(GameObject& main, ScriptPos pos) {
    fortress_work(main).steer_mode = kSteerClimb;
    obj_script_after(main, pos);
}
void boss3_sink(GameObject& main, ScriptPos pos) {
    fortress_work(main).steer_mode = kSteerSink;
    obj_script_after(main, pos);
}

void boss3_steer_to_target(GameObject& main, ScriptPos pos) {
    GameObject& turret = fortress_part(main, kFortressTurret);
    FortressPartWork& tw = fortress_part_work(turret);
    // A target already held is kept; the beam cycle writes the same field when it picks a new one.
    if (!tw.target) tw.target = pick_target_player();
    // Measured from the turret, not the main object. A target 30 pixels below makes the boss sink,
    // one 30 above makes it climb, and within 24 either way it brakes.
    const int dy = whole_pixels(tw.target->y) - whole_pixels(turret.head.y);
    fortress_work(main).steer_mode = dy >= -kSteerNear && dy <= kSteerNear ? kSteerBrake
                                     : dy > 0                              ? kSteerSink
                                                                           : kSteerClimb;
    obj_script_after(main, pos);
}

}  // namespace mira2
