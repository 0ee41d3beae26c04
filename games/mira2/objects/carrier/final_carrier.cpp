// The final carrier: its stage event, the climb that drives the main plane,
// the two hulls' hits, the palette flash, the script calls of the body and
// the debris bursts.
#include "games/mira2/objects/carrier/final_carrier.h"

#include <algorithm>
#include <cstring>

#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/carrier/final_carrier_scripts.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/segments/carrier_ids.h"

namespace mira2 {

namespace {

constexpr int kHitSound = 47;
constexpr uint8_t kCarrierCountLimit = 4;
constexpr int16_t kHintSlot = 9;
// In 16.16 fixed point, while kPlaneEndY is in whole pixels: the climb has 512 pixels of plane A
// to use up.
constexpr int32_t kPlaneStartY = 256 * 65536;
constexpr int16_t kPlaneEndY = -256;
constexpr uint8_t kScoreSecondHull = 20;
constexpr uint32_t kWreckMask = 0xFFFF03FF;
constexpr int kFlashFirstPalette = 24;  // bank 0, the objects' palettes 24-28
constexpr uint8_t kFlashEvery = 2;


bool anyone_in_play() {
    return std::any_of(std::begin(game_state.players), std::end(game_state.players),
                       [](const PlayerState& p) { return (p.head.state & 0xC0) != 0; });
}

GameObject* owner_of(GameObject& o) { return final_carrier_work(o).owner.get(); }

// Every part of the carrier that is still one of its parts, and whether to
// skip the front turret (thrown off with the first hull).
template <typename F>
void each_part(GameObject& body, bool skip_lost_front, F f) {
    for (int k = 0; k < kFinalCarrierSlots; ++k) {
        if (skip_lost_front && k == kFcPartFrontTurret) continue;
        // The slots are looked up anew on each walk, so one that was freed or reused drops out by
        // itself. Slot 0 passes too, as carrier_event makes the body its own owner, so the body
        // moves with its parts.
        if (GameObject* p = final_carrier_part(body, k)) f(*p);
    }
}

void plane_place(PlanePosition& p) {
    p.x = p.prev_x = 0;
    p.y = p.prev_y = kPlaneStartY;
}

// The flash rule of a hull's hit: a counter above 0 counts down, else it is
// set again and the palettes flash (the first hit, then every third).
void flash_rule(int hull) {
    // With kFlashEvery at 2 the counter goes 2, 1, 0 over three hits and the fourth flashes again.
    // carrier_event does not reset it, so a new carrier goes on from the count the last one left.
    uint8_t& n = carrier_flash_counts[hull];
    if (n > 0) {
        --n;
        return;
    }
    n = kFlashEvery;
    carrier_palette_flash();
}

int hull_hit(GameObject& body, int hull) {
    sound_request(kHitSound);
    body.head.state = kObjActive;
    flash_rule(hull);
    // The hit handler finishes the frame through the climb, so being shot does not slow the
    // carrier, and the 0 for the plane's end is passed on.
    return carrier_climb(body);
}

// What both hulls do when destroyed: the climb stops for the frame, the
// palettes are restored, the wreck is stamped at its home and a blast pair
// goes off at its offset from the body.
void hull_end(GameObject& body, int hull, int16_t home_x, int16_t home_y, int16_t dx, int16_t dy) {
    game_state.world.scroll_speed = 0;
    carrier_palette_restore();
    // The body outlives both hulls, so the destroyed state is taken back here. The home is then
    // set before the stamp that is placed by it.
    body.head.state = kObjActive;
    obj_home_set(body, home_x, home_y);
    map_stamp_masked_at_home(kWreckMask, 0, body, carrier_wreck_stamps[hull]);
    game_state.world.spawn_x = static_cast<int16_t>((body.head.x >> 16) + dx);
    game_state.world.spawn_y = static_cast<int16_t>((body.head.y >> 16) + dy);
    blast_pair_here3(body);
}

void debris_at(const GameObject& body, int dx, int dy) {
    game_state.world.spawn_x = static_cast<int16_t>((body.head.x >> 16) + dx);
    game_state.world.spawn_y = static_cast<int16_t>((body.head.y >> 16) + dy);
    carrier_debris_spawn();
}

}  // namespace

FinalCarrierWork& final_carrier_work(GameObject& o) { return family_work<FinalCarrierWork>(o); }

uint16_t carrier_hull_hp() {
    static constexpr uint16_t kHullHp[3] = {600, 700, 800};
    return kHullHp[std::clamp<int>(game_state.flow.players_in_game, 1, 3) - 1];
}

GameObject* final_carrier_part(GameObject& body, int k) {
    GameObject* run = game_state.objects.pool_b_run;
    // The parts are found by their distance from the body, so the body must be an element of
    // pool_b_run. A k outside 0-8 or an index past the run's end gives null.
    const ptrdiff_t at = &body - run;
    if (at < 0 || k < 0 || k >= kFinalCarrierSlots || at + k >= kPoolBRunSlots) return nullptr;
    GameObject& p = run[at + k];
    // The param ties the slot to one part, 770 to 778, and the owner ties it to this body rather
    // than another carrier. Debris uses 779, so a burst that takes over a freed slot is not
    // mistaken for a part.
    if (p.head.state == kObjFree || p.head.param != kParamFinalCarrier + k) return nullptr;
    return owner_of(p) == &body ? &p : nullptr;
}

int carrier_event(const uint8_t*) {
    GameObject* first = pool_free_run_find(pool_c(game_state.objects), kFinalCarrierPlaces, kFinalCarrierSlots,
                                           kFinalCarrierPlaces);
    if (!first) return 0;
    uint8_t& count = game_state.carrier.carrier_count;
    if (count < kCarrierCountLimit) ++count;
    task_kill(kHintSlot);
    ev_scroll_lock_right();
    ev_bg_scroll_follow();
    ev_ambient_off();
    WorldWords& w = game_state.world;
    w.scroll_speed = 0;
    plane_place(w.plane_a);
    plane_place(w.plane_b);
    GameObject& body = first[0];
    for (int k = 0; k < kFinalCarrierSlots; ++k) {
        GameObject& p = first[k];
        game_state.objects.spawn_tag = 0;
        obj_init(p, final_carrier_kinds[k], static_cast<int16_t>(kParamFinalCarrier + k));
        p.head.x = fixed_pixels(final_carrier_places[k].x);
        p.head.y = fixed_pixels(final_carrier_places[k].y);
        // The wipe has to come before the owner is written and the gauge is set up, as both live
        // in the work bytes. It also puts speed_level, front_lost and rear_lost at 0.
        std::memset(p.area, 0, sizeof p.area);
        FinalCarrierWork& pw = final_carrier_work(p);
        pw.owner = &body;
        pw.turret_copy = 0xFF;  // the first frame starts the body's turret script
    }
    // Replaces the 10000 hit points of the body's kind, and has to come before gauge_last_hp
    // copies the value.
    body.hp = carrier_hull_hp();
    boss_gauge_init(body, kGaugeSetFinalCarrier, game_state.flow.players_in_game);
    boss_gauge_work(body).gauge_last_hp = static_cast<int16_t>(body.hp);
    boss_gauge_step(body);
    return 1;
}

int carrier_climb(GameObject& body) {
    if (!anyone_in_play()) {
        obj_anim_step(body);
        return 1;
    }
    WorldWords& w = game_state.world;
    // Tested before the move, so a step that crosses -256 is still carried out and the failure
    // comes on a later call.
    if (whole_pixels(w.plane_a.y) <= kPlaneEndY) {
        carrier_palette_restore();
        game_state.flow.collisions_off = kCarrierFailedMark;
        return 0;
    }
    const FinalCarrierWork& cw = final_carrier_work(body);
    // The parts' y gains what plane A's y loses: at level 4 both change by 0x10000, one pixel. A
    // lost front turret is left out of the walk, and once the second hull is gone only plane B's
    // movement is followed.
    if (cw.rear_lost == 0) {
        const int32_t s = carrier_climb_table[cw.speed_level & (kCarrierClimbLevels - 1)];
        w.scroll_speed = s;
        each_part(body, cw.front_lost != 0, [s](GameObject& p) { p.head.y += s; });
        w.plane_a.y -= s;
    }
    carrier_follow_bg(body);
    return 1;
}

int carrier_climb_plain(GameObject& body) {
    // This is what ends a flash: hull_hit paints the palettes, and the next frame without a hit
    // puts the stage's colours back.
    carrier_palette_restore();
    carrier_follow_bg(body);
    return 1;
}

int carrier_climb_restore(GameObject& body) {
    carrier_palette_restore();
    return carrier_climb(body);
}

void carrier_follow_bg(GameObject& body) {
    const int32_t dy = game_state.world.plane_b.step_y();
    // The false keeps a lost front turret in this walk: it no longer climbs but must still move
    // with plane B. Plane A takes the opposite sign, as in the climb.
    each_part(body, false, [dy](GameObject& p) { p.head.y = fixed_sub(p.head.y, dy); });
    game_state.world.plane_a.y = fixed_add(game_state.world.plane_a.y, dy);
    obj_anim_step(body);
}

int carrier_first_hull_hit(GameObject& body) {
    // The gauge is brought up to date while hp still belongs to the old hull. Further down
    // gauge_last_hp takes the refilled hp, so that the refill is not read as a change.
    boss_gauge_update(body);
    if (body.head.state != kObjDestroyed) return hull_hit(body, 0);
    final_carrier_work(body).front_lost = kCarrierPartLost;
    body.handler_other = carrier_id(kFcSecondHullHit);
    body.score_kind = kScoreSecondHull;
    body.hp = carrier_hull_hp();
    boss_gauge_work(body).gauge_last_hp = static_cast<int16_t>(body.hp);
    hull_end(body, 0, 224, 352, -72, -16);
    obj_anim_step(body);
    return 1;
}

int carrier_second_hull_hit(GameObject& body) {
    boss_gauge_update(body);
    if (body.head.state != kObjDestroyed) return hull_hit(body, 1);
    boss_gauge_erase(body);
    final_carrier_work(body).rear_lost = kCarrierPartLost;
    // The wreck takes no more shot or crash tests, and handler_other no longer leads back here, so
    // the second hull ends once.
    body.flags |= kObjNoShotTest | kObjNoCrashTest;
    body.handler_other = kHandlerAnimStep;
    body.touch_w = body.touch_h = 0;
    hull_end(body, 1, 272, 416, -24, 40);
    obj_script_exec(body, final_carrier_scripts.death);
    return 1;
}

void carrier_palette_flash() {
    for (int i = 0; i < kCarrierFlashPalettes; ++i)
        palette_colours_put(carrier_flash_colours, &palette_memory[0][(kFlashFirstPalette + i) * kPaletteColours]);
    palette_changed[0] = 1;
}

void carrier_palette_restore() {
    const uint16_t* source = stage_palette_table[stage_index()];
    if (source)
        for (int i = 0; i < kCarrierFlashPalettes; ++i) {
            // One offset serves both sides, so a stage's colours must be laid out like bank 0. A
            // stage with a null entry keeps the colours it has.
            const int at = (kFlashFirstPalette + i) * kPaletteColours;
            palette_colours_put(source + at, &palette_memory[0][at]);
        }
    palette_changed[0] = 1;
}

void carrier_start_climb(GameObject& body, ScriptPos pos) {
    // Replaces the handler the body's kind starts with. The speed is still level 0, whose table
    // entry is 0, so the climb itself begins with the first speed-up, 90 frames later.
    body.handler_active = carrier_id(kFcClimbRestore);
    obj_script_after(body, pos);
}

void carrier_speed_up(GameObject& body, ScriptPos pos) {
    uint8_t& level = final_carrier_work(body).speed_level;
    // The mask wraps 7 back to 0. The body's script makes four speed-up calls, which end at level
    // 4, one pixel a frame.
    level = static_cast<uint8_t>((level + 1) & (kCarrierClimbLevels - 1));
    obj_script_after(body, pos);
}

void carrier_speed_up_b(GameObject& body, ScriptPos pos) { carrier_speed_up(body, pos); }

void carrier_death_scene(GameObject& body, ScriptPos pos) {
    body.handler_active = carrier_id(kFcClimb);
    WorldWords& w = game_state.world;
    // Equal previous and current positions leave no difference to be read as movement. The
    // collisions_off set below also keeps mega_crash_check from starting a crash during the scene.
    w.plane_a.prev_y = w.plane_a.y;
    w.plane_b.prev_y = w.plane_b.y;
    w.scroll_vel_x = w.scroll_vel_y = w.bg_vel_x = w.bg_vel_y = 0;
    game_state.flow.collisions_off = kGameTrue;
    boss_destroyed_start(body, 64, 128);
    obj_script_after(body, pos);
}

void carrier_debris(GameObject& body, ScriptPos pos) {
    const FinalCarrierWork& cw = final_carrier_work(body);
    if (cw.front_lost) debris_at(body, -64, 0);
    if (cw.rear_lost) debris_at(body, -16, 32);
    obj_script_after(body, pos);
}

void carrier_moving_branch(GameObject& part, ScriptPos pos) {
    GameObject* body = owner_of(part);
    // The level is kept in the body's work bytes, so a part asks its owner. The jump sets a new
    // script position, hence the return before obj_script_after.
    if (body && final_carrier_work(*body).speed_level != 0) {
        obj_script_exec(part, final_carrier_scripts.moving);
        return;
    }
    obj_script_after(part, pos);
}

GameObject* carrier_debris_spawn() {
    GameObject* o = pool_b_alloc();
    if (!o) return carrier_debris_spawn_pool_a();
    carrier_debris_init(*o);
    return o;
}

GameObject* carrier_debris_spawn_pool_a() {
    GameObject* o = obj_alloc();
    if (o) carrier_debris_init(*o);
    return o;
}

void carrier_debris_init(GameObject& o) {
    game_state.objects.spawn_tag = 0;
    obj_init(o, final_carrier_debris_kind, kParamCarrierDebris);
    o.head.x = fixed_pixels(game_state.world.spawn_x);
    o.head.y = fixed_pixels(game_state.world.spawn_y);
}

void debris_follow_bg(GameObject& o) {
    // The same step with plane B as the parts take, but without the climb, so bursts fall behind a
    // moving carrier.
    o.head.y = fixed_sub(o.head.y, game_state.world.plane_b.step_y());
    obj_anim_step(o);
}

}  // namespace mira2
