// The bastion: its slots and set-up, the core's frame, hits, flash and
// phases, the parts' placing and poses, the armour zone, and the core's
// script calls.
#include "games/mira2/objects/bosses/bastion.h"

#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/bastion_data.h"
#include "games/mira2/objects/bosses/bastion_scripts.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

namespace {

constexpr int kHintSlot = 9;
constexpr int kBossMusic = 15;
constexpr int kHitSound = 47;
constexpr int16_t kCoreStartX = 464, kCoreStartY = 304;
constexpr int16_t kPlaneBOriginX = 3568, kPlaneBOriginY = 144;
// The comparison in bastion_place_parts is unsigned, so a part left of x 0 also counts as past
// this limit: -1 reads as 65535 and is hidden, while 439 is the last column shown.
constexpr uint16_t kHiddenFromX = 440;
constexpr uint8_t kFlashFrames = 3;
constexpr uint16_t kArmourDeadHp = 9999;
constexpr uint8_t kLayerNone = 255;
constexpr int kPaletteColours = 16;

// x goes in the upper half and y in the lower. The casts through uint16_t keep the sign bits of a
// negative y out of x's half; pack(3648, 128) gives 0x0E400080.
constexpr uint32_t pack(int x, int y) {
    return static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16 | static_cast<uint16_t>(y);
}


// Clamps to the three rows of the per-player tables: 0 or 1 players give row 0, 2 give row 1, 3 or
// more give row 2.
int player_row() {
    const int n = game_state.flow.players_in_game;
    return n < 1 ? 0 : n > 3 ? 2 : n - 1;
}

GameObject* core() { return bastion_slot(kBastionCore); }

// The next hit points of the phase list; the gauge's last hit points follow.
void next_phase_hp(GameObject& c) {
    // phase_hp holds the row and the next entry together. With two players it starts as 0x0100:
    // the first call loads bastion_phase_hp[1][0], 240, and leaves 0x0101; the second loads 320.
    // Each call uses up an entry, so it must run once per phase. Past the table it gives 0 hit
    // points.
    BastionCoreWork& w = bastion_core_work(c);
    const uint32_t row = w.phase_hp >> 8 & 0xFF, entry = w.phase_hp & 0xFF;
    const int16_t hp = row < 3 && entry < 5 ? bastion_phase_hp[row][entry] : 0;
    w.phase_hp = row << 8 | (entry + 1);
    c.hp = static_cast<uint16_t>(hp);
    boss_gauge_work(c).gauge_last_hp = hp;
}

// The flash palettes: bank 3 palettes 14 and 15, bank 0 palette 29.
struct FlashPalette {
    int bank, palette, stage_table;  // stage_palette_table's bank offset
};
constexpr FlashPalette kFlashPalettes[3] = {{3, 14, 14}, {3, 15, 14}, {0, 29, 0}};

// The changed flags cover banks 0 and 3, the banks named in kFlashPalettes; an entry in another
// bank would need its flag set here and in flash_colours_restore.
void flash_colours_in() {
    for (const FlashPalette& f : kFlashPalettes)
        palette_colours_put(bastion_flash_colours, &palette_memory[f.bank][f.palette * kPaletteColours]);
    palette_changed[0] = palette_changed[3] = 1;
}

// Nothing is saved when the flash goes in. The colours are copied again from the stage's own
// tables, so any other change made to these three palettes is lost here.
void flash_colours_restore() {
    const int s = stage_index();
    for (const FlashPalette& f : kFlashPalettes) {
        // The table has the seven stages of a bank side by side: for stage 2, bank 3 reads entry
        // 14 + 2 = 16, and palette 14 starts 224 colours into it. A stage outside 0-6 falls back
        // to stage 0.
        const uint16_t* source = stage_palette_table[f.stage_table + (s >= 0 && s < 7 ? s : 0)];
        if (source) palette_colours_put(source + f.palette * kPaletteColours, &palette_memory[f.bank][f.palette * kPaletteColours]);
    }
    palette_changed[0] = palette_changed[3] = 1;
}

// The animation step comes first, so that plane B and the parts follow the position it leaves in
// the same frame.
void core_body(GameObject& c) {
    obj_anim_step(c);
    bastion_place_parts(c);
}

// Needs filled slots and a core that already has its position, because the pose at the end is
// placed relative to the core.
void part_init(int entry, const ObjectDescriptor& d, int16_t param) {
    GameObject& o = *bastion_slot(entry);
    game_state.objects.spawn_tag = 0;
    obj_init(o, d, param);
    BastionPartWork& w = bastion_part_work(o);
    // All zero is the work's start, a null turret target among it.
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    w.pose_table = static_cast<uint16_t>(entry);
    // Kept now because bastion_place_parts overwrites the layer with kLayerNone while the part is
    // off to the right, and needs the original to show it again.
    w.saved_layer = o.layer;
    w.pose = bastion_initial_poses[entry];
    bastion_part_pose(o);
}

// The home position is set before the stamp that is placed by it. The core then gets its next hit
// points and goes from destroyed back to active, so the same object fights on; next_end picks the
// routine that bastion_core_hit calls when these run out.
void phase_end_common(GameObject& c, int offset_y, int stamp, uint32_t next_end) {
    obj_home_set(c, 0, 0);
    map_b_stamp_at_home(pack(3648, offset_y), c, bastion_damage_stamps[stamp]);
    blast_pair_tall5_mixed(c);
    game_state.world.map_b_lock = kGameTrue;
    next_phase_hp(c);
    bastion_core_work(c).phase_end = next_end;
    c.head.state = kObjActive;
}

void set_pose(GameObject& part, int pose) {
    bastion_part_work(part).pose = static_cast<uint16_t>(pose);
    bastion_part_pose(part);
}

}  // namespace

BastionCoreWork& bastion_core_work(GameObject& c) { return family_work<BastionCoreWork>(c); }
BastionPartWork& bastion_part_work(GameObject& part) { return family_work<BastionPartWork>(part); }
BastionShotWork& bastion_shot_work(GameObject& shot) { return family_work<BastionShotWork>(shot); }
// Null for an entry out of range as well as for a slot not filled yet, so callers that may run
// without the boss test the result.
GameObject* bastion_slot(int entry) {
    return entry >= 0 && entry < kBastionSlots ? game_state.bosses.bastion_slots[entry].get() : nullptr;
}

// Collects the free objects first and writes bastion_slots only when there are enough, so a
// failure leaves the old slots untouched. The objects need not be adjacent. Their state is not
// changed here, so they still count as free until bastion_spawn initialises them.
bool bastion_find_slots() {
    GameObject* found[kBastionSlots];
    int n = 0;
    for (GameObject& slot : game_state.objects.pool_a) {
        if (slot.head.state != kObjFree) continue;
        found[n++] = &slot;
        if (n == kBastionSlots) break;
    }
    if (n < kBastionSlots) return false;
    for (int i = 0; i < kBastionSlots; ++i) game_state.bosses.bastion_slots[i] = found[i];
    return true;
}

int bastion_spawn(const uint8_t*) {
    // Tested before anything else is touched: with too few free objects the event returns 0 and
    // the music, the hint task and the map stay as they were.
    if (!bastion_find_slots()) return 0;
    task_kill(kHintSlot);
    sound_request(kBossMusic);
    scroll_map_b_clear();

    GameObject& c = *core();
    game_state.objects.spawn_tag = 0;
    obj_init(c, bastion_core_kind, kParamBastionCore);
    ev_bg_mode_0();
    c.head.x = fixed_pixels(kCoreStartX);
    c.head.y = fixed_pixels(kCoreStartY);
    game_state.world.plane_b.y = 0;
    BastionCoreWork& w = bastion_core_work(c);
    // Clears only the core's own fields; those of the gauge lie beyond them in the same work area
    // and are left to boss_gauge_init.
    std::memset(&w, 0, sizeof w);
    w.one = 1;
    // Only the row is chosen here. The core keeps the 0 hit points of its kind until a script
    // calls bastion_arm_phase.
    w.phase_hp = static_cast<uint32_t>(player_row()) << 8;
    w.phase_end = 1;
    boss_gauge_init(c, kGaugeSetBastion, game_state.flow.players_in_game);
    boss_gauge_step(c);
    w.move_step = 0;
    c.script = bastion_scripts.moves[bastion_move_sequence[0]];  // read at the core's first frame
    c.anim_timer = 1;

    for (int k = kBastionFirstPlating; k < kBastionFirstPlating + kBastionPlatings; ++k)
        part_init(k, bastion_plating_kind, kParamBastionPlating);
    part_init(kBastionArmour, bastion_armour_kind, kParamBastionArmour);
    for (int t = 0; t < kBastionTurrets; ++t) {
        part_init(kBastionFirstTurret + t, bastion_turret_kinds[t], static_cast<int16_t>(kParamBastionTurret0 + t));
        BastionPartWork& tw = bastion_part_work(*bastion_slot(kBastionFirstTurret + t));
        tw.aim_timer = 0;
        tw.fire_wait = 1;
        // Turret 2 is the exception both ways: it alone starts with fire_enable set, and it alone
        // keeps enabled at 0 from the cleared work.
        tw.fire_enable = t == 2 ? 1 : 0;
        if (t != 2) tw.enabled = 1;
    }
    part_init(kBastionContact, bastion_contact_kind, kParamBastionContact);
    // Puts the core's start into effect for the rest: with the core at 464, 304 plane B goes to
    // 3104, -160, and parts too far right are hidden before the first frame.
    bastion_place_parts(c);
    return 1;
}

// A request sets flash_delay to 3; the third run after it brings the count to 0 and hands the next
// frame to bastion_flash_on. Frames that go through bastion_core_hit call core_body instead and do
// not count.
void bastion_core_run(GameObject& c) {
    uint8_t& delay = bastion_core_work(c).flash_delay;
    if (delay != 0 && --delay == 0) c.handler_active = waves_bosses_id(kWbBastionFlashOn);
    core_body(c);
}

// The gauge is updated first, before a phase end can load new hit points. A hit must be set back
// to active here, while a destroyed core is left to the phase-end routine, of which the first two
// revive it.
void bastion_core_hit(GameObject& c) {
    boss_gauge_update(c);
    if (c.head.state == kObjHit) {
        sound_request(kHitSound);
        c.head.state = kObjActive;
        bastion_flash_request();
        core_body(c);
    } else if (c.head.state == kObjDestroyed) {
        switch (bastion_core_work(c).phase_end) {
        case 1: bastion_phase_1_end(c); break;
        case 2: bastion_phase_2_end(c); break;
        case 3: bastion_phase_3_end(c); break;
        default: core_body(c); break;
        }
    } else {
        core_body(c);
    }
}

void bastion_flash_on(GameObject& c) {
    flash_colours_in();
    // The handler is set before bastion_core_run, which may replace it when the countdown ends. A
    // request made just before this frame goes from 3 to 2 here and to 1 in bastion_flash_off, so
    // the colours are restored before the next flash; a count of 1 would skip that.
    c.handler_active = waves_bosses_id(kWbBastionFlashOff);
    bastion_core_run(c);
}

void bastion_flash_off(GameObject& c) {
    flash_colours_restore();
    c.handler_active = waves_bosses_id(kWbBastionCoreRun);
    bastion_core_run(c);
}

void bastion_flash_request() {
    GameObject* c = core();
    if (!c) return;
    uint8_t& delay = bastion_core_work(*c).flash_delay;
    // A request during the countdown does not restart it, so steady fire still makes the boss
    // flash. The armour zone uses the same counter through the core.
    if (delay == 0) delay = kFlashFrames;
}

void bastion_place_parts(GameObject& c) {
    const int16_t cx = whole_pixels(c.head.x), cy = whole_pixels(c.head.y);
    // The scroll runs against the core: when the core moves 10 pixels left, plane B's x grows by
    // 10 and the picture moves left with it.
    game_state.world.plane_b.x = fixed_pixels(kPlaneBOriginX - cx);
    game_state.world.plane_b.y = fixed_pixels(kPlaneBOriginY - cy);
    for (int e = 1; e < kBastionSlots; ++e) {
        GameObject* part = bastion_slot(e);
        if (!part) continue;
        const BastionPartWork& w = bastion_part_work(*part);
        // 16.16 positions wrap as the console's 32-bit sums do.
        part->head.x = static_cast<int32_t>(static_cast<uint32_t>(c.head.x) + static_cast<uint32_t>(w.offset_x * 65536));
        part->head.y = static_cast<int32_t>(static_cast<uint32_t>(c.head.y) + static_cast<uint32_t>(w.offset_y * 65536));
        // With the core at 464, a part at offset -48 lands on 416 and is shown, while one at -16
        // lands on 448 and is hidden.
        part->layer = static_cast<uint16_t>(whole_pixels(part->head.x)) < kHiddenFromX ? w.saved_layer : kLayerNone;
    }
}

// A table or pose number out of range leaves the part as it was. The core's own table is empty, so
// even pose 0 is refused there. The offsets are stored for bastion_place_parts, and the position
// is set here too so that the part is right before the next placing.
void bastion_part_pose(GameObject& part) {
    BastionPartWork& w = bastion_part_work(part);
    if (w.pose_table >= kBastionSlots) return;
    const std::span<const BastionPose> table = bastion_pose_tables[w.pose_table];
    if (w.pose >= table.size()) return;
    const BastionPose& p = table[w.pose];
    w.offset_x = p.dx;
    w.offset_y = p.dy;
    if (GameObject* c = core()) {
        part.head.x = c->head.x + p.dx * 65536;
        part.head.y = c->head.y + p.dy * 65536;
    }
    obj_script_exec(part, p.script);
    part.anim_timer = 1;
}

void bastion_phase_1_end(GameObject& c) {
    phase_end_common(c, 128, 0, 2);
    debris_rain_1(c);
    core_body(c);
}

void bastion_phase_2_end(GameObject& c) {
    phase_end_common(c, 96, 1, 3);
    c.score_kind = 17;
    debris_rain_2(c);
    core_body(c);
}

void bastion_phase_3_end(GameObject& c) {
    // Done first because the handlers are replaced below: a flash in progress would otherwise lose
    // the bastion_flash_off that takes its colours out.
    flash_colours_restore();
    c.handler_active = kHandlerAnimStep;
    // Takes the place of bastion_core_hit, so this end is not started again, while plane B and the
    // parts are still placed from the core.
    c.handler_other = waves_bosses_id(kWbBastionCoreRun);
    c.touch_w = 0;
    boss_gauge_erase(c);
    for (int t = 0; t < kBastionTurrets; ++t) {
        GameObject* turret = bastion_slot(kBastionFirstTurret + t);
        if (!turret) continue;
        turret->handler_active = kHandlerAnimStep;
        bastion_part_work(*turret).enabled = 0;
    }
    game_state.flow.collisions_off = kGameTrue;
    boss_destroyed_start(c, 64, 128);
    obj_script_exec(c, bastion_scripts.death);
}

void bastion_armour_hit(GameObject& zone) {
    if (zone.head.state == kObjDestroyed) {
        obj_home_set(zone, 0, 0);
        map_b_stamp_at_home(pack(3616, 256), zone, bastion_damage_stamps[2]);
        blast_pair_tall4_mixed(zone);
        game_state.world.map_b_lock = kGameTrue;
        // Turrets 3 and 4 go out with the zone. They take pose 0, which the aim tables never give,
        // as those yield 1 and up.
        for (int t : {3, 4}) {
            GameObject* turret = bastion_slot(kBastionFirstTurret + t);
            if (!turret) continue;
            bastion_part_work(*turret).enabled = 0;
            set_pose(*turret, 0);
        }
        // From now on hits go to bastion_armour_dead, so the stamp and the blasts happen once. It
        // refills the hit points each time, and gives neither sound nor flash.
        zone.handler_other = waves_bosses_id(kWbBastionArmourDead);
        debris_rain_3(zone);
        zone.head.state = kObjActive;
    } else {
        sound_request(kHitSound);
        zone.head.state = kObjActive;
        bastion_flash_request();
    }
    obj_anim_step(zone);
}

void bastion_armour_dead(GameObject& zone) {
    zone.head.state = kObjActive;
    zone.hp = kArmourDeadHp;
    obj_anim_step(zone);
}

// Undoes the hit, so the part takes shots but is never used up. The 100 matches the kind of turret
// 1 in the data file, as the 500 below matches the contact part's.
void bastion_part_restore(GameObject& part) {
    part.head.state = kObjActive;
    part.hp = 100;
    obj_anim_step(part);
}

void bastion_contact_restore(GameObject& part) {
    part.head.state = kObjActive;
    part.hp = 500;
    obj_anim_step(part);
}

void part_still(GameObject& o) {
    o.handler_active = kHandlerAnimStep;
    obj_anim_step(o);
}

void bastion_next_move(GameObject& c, ScriptPos) {
    uint8_t& step = bastion_core_work(c).move_step;
    // Entries 0-15 play once and 16-31 repeat: after 31 the step becomes 32 and falls back to 16.
    // bastion_spawn has already started entry 0, so the first call plays entry 1.
    if (++step >= 32) step = 16;
    obj_script_exec(c, bastion_scripts.moves[bastion_move_sequence[step] % kBastionMoves]);
}

// Loads the first entry of the phase list. A second call would use up another entry and set the
// phase back to 1.
void bastion_arm_phase(GameObject& c, ScriptPos pos) {
    next_phase_hp(c);
    boss_gauge_work(c).gauge_total = 0;
    bastion_core_work(c).phase_end = 1;
    obj_script_after(c, pos);
}

// Whole pixels only, so bastion_restore_pos drops any fraction. Without an earlier save it would
// put the core at 0, 0, the cleared work's values.
void bastion_save_pos(GameObject& c, ScriptPos pos) {
    BastionCoreWork& w = bastion_core_work(c);
    w.saved_x = whole_pixels(c.head.x);
    w.saved_y = whole_pixels(c.head.y);
    obj_script_after(c, pos);
}

void bastion_restore_pos(GameObject& c, ScriptPos pos) {
    const BastionCoreWork& w = bastion_core_work(c);
    c.head.x = fixed_pixels(w.saved_x);
    c.head.y = fixed_pixels(w.saved_y);
    obj_script_after(c, pos);
}

void bastion_speed_call(int which, GameObject& c, ScriptPos pos) {
    if (which >= 0 && which < kBastionSpeedCalls) c.speed_class = bastion_speed_values[which];
    obj_script_after(c, pos);
}

// Unlike bastion_part_pose this starts no script: the call comes from the part's running script,
// which goes on at pos. The cast to size_t turns a negative pose into a huge number, so one test
// covers both ends of the table.
void bastion_pose_call(int pose, GameObject& part, ScriptPos pos) {
    BastionPartWork& w = bastion_part_work(part);
    if (w.pose_table < kBastionSlots && static_cast<size_t>(pose) < bastion_pose_tables[w.pose_table].size()) {
        const BastionPose& p = bastion_pose_tables[w.pose_table][pose];
        w.offset_x = p.dx;
        w.offset_y = p.dy;
        w.pose = static_cast<uint16_t>(pose);
        if (GameObject* c = core()) {
            part.head.x = c->head.x + p.dx * 65536;
            part.head.y = c->head.y + p.dy * 65536;
        }
    }
    obj_script_after(part, pos);
}

void bastion_smoke_up(GameObject& o, ScriptPos pos) {
    // With pool C full the puff is simply left out.
    if (GameObject* s = pool_c_alloc()) {
        obj_init(*s, bastion_smoke_kind, kParamBastionSmoke);
        s->head.x = o.head.x;
        s->head.y = o.head.y - 16 * 65536;
    }
    (void)pos;
    obj_anim_step(o);
}

void bastion_shove(GameObject& o, ScriptPos pos) {
    if (GameObject* c = core()) {
        // The sideways speed is replaced but the vertical one is added to. With the core at vx
        // 256, vy -100 and the object's vy 0, the object gets -256 and 462.
        o.vx = static_cast<int16_t>(-c->vx);
        o.vy = static_cast<int16_t>(o.vy + c->vy / 2 + 512);
    }
    obj_script_after(o, pos);
}

// The script-call form of part_still: the handler changes in the same way, but the script goes on
// at pos.
void bastion_script_still(GameObject& o, ScriptPos pos) {
    o.handler_active = kHandlerAnimStep;
    obj_script_after(o, pos);
}

}  // namespace mira2
