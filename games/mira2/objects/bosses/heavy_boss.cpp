// The heavy tank boss: its slots and start, the hull's frame, colours and
// plane B, the hits and the three phases, the pattern chooser and the hull's
// signal calls.
#include "games/mira2/objects/bosses/heavy_boss.h"

#include <cstring>

#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/heavy_boss_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/launchers/family_helpers.h"

namespace mira2 {

namespace {

constexpr int kHintSlot = 9;
constexpr int kBossMusic = 9;
constexpr int kHitSound = 47;
constexpr int kRearScore = 16;
constexpr int16_t kFrontMapX = 3232, kRearMapX = 3168;
constexpr int kRearBlastDx = -16;

// The hull's palettes: plane B's palettes 12 and 13 (bank 3), the sprites'
// palette 28 (bank 0).
constexpr int kPaletteColours = 16;
constexpr int kHullBank = 3, kHullPalette = 12, kSpriteBank = 0, kSpritePalette = 28;
constexpr int kBank3Table = 14;  // stage_palette_table's first bank-3 image


// None or one player gives row 0, two give row 1, three or more give row 2, so the result fits a
// table of three rows.
int player_row() {
    const int n = game_state.flow.players_in_game;
    return n < 1 ? 0 : n > 3 ? 2 : n - 1;
}

// Writes 32 hull colours over palettes 12 and 13, and 16 sprite colours over palette 28. A null
// source leaves its colours as they are; both banks are marked changed either way.
void colours_put(const uint16_t* hull32, const uint16_t* sprites16) {
    uint16_t* hull = &palette_memory[kHullBank][kHullPalette * kPaletteColours];
    if (hull32) {
        palette_colours_put(hull32, hull);
        palette_colours_put(hull32 + kPaletteColours, hull + kPaletteColours);
    }
    if (sprites16) palette_colours_put(sprites16, &palette_memory[kSpriteBank][kSpritePalette * kPaletteColours]);
    palette_changed[kHullBank] = palette_changed[kSpriteBank] = 1;
}

// The phase must be 1 to 3, since phase - 1 picks the column. The gauge's last hit points get the
// same value as hp, so a refill leaves no difference between the two.
void phase_hp(GameObject& m, int phase) {
    Boss1MainWork& w = boss1_main_work(m);
    const int16_t hp = boss1_phase_hp[w.players_row < 3 ? w.players_row : 2][phase - 1];
    m.hp = static_cast<uint16_t>(hp);
    boss_gauge_work(m).gauge_last_hp = hp;
    w.phase = static_cast<uint8_t>(phase);
}

// The stage colours come back first, which ends a flash from the frame before. The plane is placed
// last so that it takes the hull's position after the script step.
void body(GameObject& m) {
    boss1_colours_back();
    obj_anim_step(m);
    boss1_place_plane(m);
}

void damage_block(GameObject& m, int16_t map_x, int block) {
    obj_home_set(m, map_x, 0);
    map_b_stamp_at_home(0, m, boss1_damage_blocks[block]);
}

// The hull lives on with phase 2's hit points and an active state. With front_destroyed set and
// the index at 0, the next pattern is read from entry 16 of the sequence.
void phase1_fall(GameObject& m) {
    Boss1MainWork& w = boss1_main_work(m);
    w.front_destroyed = kBoss1Front;
    w.pattern_index = 0;
    phase_hp(m, 2);
    blast_pair_here3(m);
    damage_block(m, kFrontMapX, 0);
    m.head.state = kObjActive;
    body(m);
}

// Unlike the first fall, this one keeps pattern_index, so the pattern sequence goes on from where
// it was.
void phase2_fall(GameObject& m) {
    Boss1MainWork& w = boss1_main_work(m);
    w.rear_destroyed = kBoss1Rear;
    m.score_kind = kRearScore;
    phase_hp(m, 3);
    // The blast 16 px behind the hull's anchor: the emitters take the host's
    // point as they are made.
    m.head.x += fixed_pixels(kRearBlastDx);
    blast_pair_here3(m);
    // Undone before body(), which places plane B from head.x; otherwise the hull's picture would
    // jump by 16 px.
    m.head.x -= fixed_pixels(kRearBlastDx);
    damage_block(m, kRearMapX, 1);
    m.head.state = kObjActive;
    body(m);
}

// There is no refill and no return to the active state. body() is not run here, so the colours are
// restored directly, and both handlers become the plain script step that plays the death script.
void phase3_fall(GameObject& m) {
    Boss1MainWork& w = boss1_main_work(m);
    boss_gauge_erase(m);
    boss1_colours_back();
    w.guns_hold = kBoss1Hold;
    w.phase = 4;
    m.handler_active = m.handler_other = kHandlerAnimStep;
    m.touch_w = m.touch_h = 0;
    game_state.flow.collisions_off = kGameTrue;
    boss_destroyed_start(m, 64, 64);
    obj_script_exec(m, boss1_scripts.death);
}

}  // namespace

Boss1MainWork& boss1_main_work(GameObject& main) { return family_work<Boss1MainWork>(main); }
Boss1PartWork& boss1_part_work(GameObject& part) { return family_work<Boss1PartWork>(part); }

GameObject* boss1_find_slots() {
    return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, kBoss1Slots, kBoss1SlotLimit);
}

int boss1_start(const uint8_t*) {
    GameObject* first = boss1_find_slots();
    // Nothing has been changed up to here, so the event can be tried again later.
    if (!first) return 0;
    // The hull stands where plane B showed its picture: 480 when plane B
    // was at 2688.
    const int plane_x = whole_pixels(game_state.world.plane_b.x);
    frame_state.plane_b_redraw = 1;
    task_kill(kHintSlot);
    sound_request(kBossMusic);
    ev_bg_mode_7();
    // The old x had to be read before this reset, because the hull's start is worked out from it.
    game_state.world.plane_b = PlanePosition{};
    game_state.world.plane_b.y = fixed_pixels(kBoss1PlaneY);

    GameObject& m = first[kBoss1Main];
    for (int k = 0; k < kBoss1Slots; ++k) {
        GameObject& o = first[k];
        game_state.objects.spawn_tag = 0;
        obj_init(o, boss1_kinds[k], static_cast<int16_t>(kParamBoss1Main + k));
        // Cleared before the work fields below are filled in. The phase, pattern index and
        // destroyed bytes are not set in this function and rely on starting at 0, the entrance.
        std::memset(o.area, 0, sizeof o.area);
    }
    m.head.x = fixed_pixels(kBoss1StartX + kBoss1PlaneOriginX - plane_x);
    m.head.y = fixed_pixels(kBoss1StartY);
    Boss1MainWork& w = boss1_main_work(m);
    // The row is stored once, and phase_hp reads it for each phase instead of counting the players
    // again.
    w.players_row = static_cast<uint8_t>(player_row());
    boss_gauge_init(m, kGaugeSetHeavyBoss, game_state.flow.players_in_game);
    boss_gauge_step(m);
    // Slot 0 is the hull itself, so the parts begin at 1. The hull's position must already be set,
    // as each part is placed from it.
    for (int k = 1; k < kBoss1Slots; ++k) {
        GameObject& o = first[k];
        Boss1PartWork& pw = boss1_part_work(o);
        pw.main = &m;
        pw.dx = boss1_part_offsets[k].x;
        pw.dy = boss1_part_offsets[k].y;
        place_at_offset(o, m.head, pw.dx, pw.dy);
    }
    for (int k : {kBoss1FrontGun, kBoss1TurretA, kBoss1TurretB, kBoss1RearGun}) {
        first[k].direction = 16;
        boss1_part_work(first[k]).target = pick_target_player();
    }
    boss1_part_work(first[kBoss1RearGun]).cooldown = 90;
    return 1;
}

void boss1_run(GameObject& m) { body(m); }

void boss1_hit(GameObject& m) {
    // Runs before the phase falls, which overwrite hp with the next phase's hit points.
    boss_gauge_update(m);
    if (m.head.state == kObjDestroyed) {
        switch (boss1_main_work(m).phase) {
        case 1: phase1_fall(m); return;
        case 2: phase2_fall(m); return;
        case 3: phase3_fall(m); return;
        default:  // the entrance's hit points cannot run out: taken back
            m.hp = kBoss1EntranceHp;
            m.head.state = kObjActive;
            body(m);
            return;
        }
    }
    if (m.head.state == kObjHit) {
        sound_request(kHitSound);
        m.head.state = kObjActive;
    }
    body(m);
    // Must follow body(), which puts the stage colours back; the next body() then removes the
    // flash.
    boss1_flash_colours();
}

// An index outside the stages falls back to stage 0. Stage index 2, for example, takes its sprite
// colours from image 2 and its hull colours from image 14 + 2 = 16.
void boss1_colours_back() {
    const int s = stage_index();
    const int at = s >= 0 && s < kStages ? s : 0;
    const uint16_t* hull = stage_palette_table[kBank3Table + at];
    const uint16_t* sprites = stage_palette_table[at];
    colours_put(hull ? hull + kHullPalette * kPaletteColours : nullptr,
                sprites ? sprites + kSpritePalette * kPaletteColours : nullptr);
}

void boss1_flash_colours() { colours_put(boss1_flash_table, boss1_flash_table + 2 * kPaletteColours); }

// Plane B moves against the hull's x: 480 gives 3168 - 480 = 2688, and 400 gives 2768. As 3168 is
// also 480 + 2688, the first placing at the start position gives back the plane x that boss1_start
// read.
void boss1_place_plane(GameObject& m) {
    game_state.world.plane_b.x = fixed_pixels(kBoss1PlaneX - whole_pixels(m.head.x));
    game_state.world.plane_b.y = fixed_pixels(kBoss1PlaneY);
}

// Leaves phase 0, so from here on running out of hit points brings a phase's fall instead of being
// taken back by boss1_hit.
void boss1_phase1_start(GameObject& m, ScriptPos pos) {
    phase_hp(m, 1);
    boss_gauge_work(m).gauge_total = 0;
    obj_script_after(m, pos);
}

// The sequence holds 16 entries for the intact front and 16 for the destroyed one. With the front
// gone, index 15 reads entry 31 and wraps to 0, so entry 16 follows. The chosen pattern replaces
// the running script, so the position passed in is not used.
void boss1_next_pattern(GameObject& m, ScriptPos) {
    Boss1MainWork& w = boss1_main_work(m);
    const int at = (w.pattern_index & 15) + (w.front_destroyed != 0 ? 16 : 0);
    w.pattern_index = static_cast<uint8_t>((w.pattern_index + 1) & 15);
    obj_script_exec(m, boss1_scripts.patterns[boss1_pattern_sequence[at] % kBoss1Patterns]);
}

// The hold bytes stay set until their matching off signal. An unknown signal changes no byte, but
// the script still goes on from pos.
void boss1_signal_call(int which, GameObject& m, ScriptPos pos) {
    Boss1MainWork& w = boss1_main_work(m);
    switch (which) {
    case kSbBoss1GunsHoldOn: w.guns_hold = kBoss1Hold; break;
    case kSbBoss1GunsHoldOff: w.guns_hold = 0; break;
    case kSbBoss1HatchLaunchSignal: w.hatch_launch = kBoss1Launch; break;
    case kSbBoss1SideHoldOn: w.side_hold = kBoss1Front; break;
    case kSbBoss1SideHoldOff: w.side_hold = 0; break;
    default: break;
    }
    obj_script_after(m, pos);
}

}  // namespace mira2
