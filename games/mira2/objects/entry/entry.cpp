/*
 * Brings players into the game. Each entry task waits in player_wait_start for a join request,
 * then runs entry_flow, which places the player, sets up its shadow, score, panel and clock, and
 * hands over to the player's join routine. player_place holds the task frame by frame until there
 * is a spot, either the entry point or one beside another player. The entry also sets off a blast
 * that clears bullets and damages objects. The tasks share the flow words, the player records and
 * the object area's blockers.
 */
#include "games/mira2/objects/entry/entry.h"

#include <algorithm>
#include <cstring>

#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/players/shadows.h"
#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/shell/save_block.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {

constexpr int32_t kPixel = 1 << 16;
constexpr int32_t kCheatCrashes = 7;
constexpr int32_t kPadRequestStart = 2048;
constexpr uint8_t kBossDying = 136;  // collisions_off while a boss dies


// Stages past 6 use the tables' entry 6.
int stage_index() { return std::min<int>(game_state.flow.stage_number, 6); }

bool cheat_crashes() { return cheat_is_on(kCheatCrashes) != 0 && game_state.flow.play_state != 0; }

bool rides_exposed(const PlayerState& p) { return p.riding == kPlayerRiding && p.ride_exposed != 0; }

// Reads byte 66 of the slot directly, so it depends on the record's layout. A non-zero value makes
// probe_blocked_which skip pool A for the probing object, and lets player_place_near accept a
// blocker that has it.
uint8_t pass_through(const GameObject& o) { return reinterpret_cast<const uint8_t*>(&o)[66]; }

// The two players other than index, lowest first: 0 gives 1 and 2, 1 gives 0 and 2, 2 gives 0 and
// 1.
PlayerState& other_a(int index) { return game_state.players[index == 0 ? 1 : 0]; }
PlayerState& other_b(int index) { return game_state.players[index == 2 ? 1 : 2]; }

// The panels' texts and places are the flow's (flow_texts.h).
constexpr uint16_t kScoreAttribute = 1;

void (*const kShadowInits[3])(PlayerState&) = {player_shadow_init_1, player_shadow_init_2, player_shadow_init_3};
int32_t (*const kJoins[3])() = {player1_join, player2_join, player3_join};

// Runs one player's whole stay. A join routine that returns 1 sends the player through placement
// again with a fresh score, without spending another entry credit; any other result ends the flow.
void entry_flow(int index) {
    uint8_t& credits = game_state.player_words.entry_credits[index];
    if (credits) --credits;
    PlayerState& p = game_state.players[index];
    do {
        GameFlowWords& flow = game_state.flow;
        flow.continue_state[index] = kContinueJoining;
        if (!game_state.flow.start_fade) text_erase(join_prompts[index]);
        // Read before player_place waits for stage_phase to reach 0, so an entry begun during a
        // phase still carries its protection into entry_blast.
        p.blast_proof = flow.stage_phase ? kBlastProof : 0;
        player_place(p, player_templates[index], other_a(index), other_b(index), &flow.continue_state[index]);
        kShadowInits[index](p);
        std::memset(game_state.scores.score[index], 0, sizeof game_state.scores.score[index]);
        // Only the first player can resume a checkpoint. The restore follows the placement and the
        // score reset, so neither overwrites what it brings back; the stage clock is set after it.
        if (index == 0 && checkpoint_to_resume()) {
            save_content_restore_block();
            difficulty_apply();
            save_content_clear();
        }
        difficulty_apply();
        player_panel_draw(index);
        std::memcpy(flow.stage_time, stage_start_time[stage_index()], sizeof flow.stage_time);
    } while (kJoins[index]() == 1);
}

}  // namespace

// The scores of all three players are redrawn, each in three cells, whichever player joined. Only
// the join prompt, item status and crash count follow index, which must be 0 to 2.
void player_panel_draw(int32_t index) {
    text_print(item_score_caption);
    for (int q = 0; q < 3; ++q) {
        TextCursor cells[3];
        cells_at(place_score[q], cells);
        for (const TextCursor& cell : cells) put_number8(kScoreAttribute, cell, game_state.scores.score[q]);
    }
    text16_erase(press_start_prompt);
    text_erase(join_prompts[index]);
    text_print(item_status[index]);
    crash_count_show(game_state.players[index]);
}

// When a flow ends, player_wait_start returns and the loop waits for the next join. The way out is
// task_exit inside that wait.
void player1_entry_task() {
    for (;;) player_wait_start(kStartMask[0], 0, player1_entry);
}
void player2_entry_task() {
    for (;;) player_wait_start(kStartMask[1], 1, player2_entry);
}
void player3_entry_task() {
    for (;;) player_wait_start(kStartMask[2], 2, player3_entry);
}

void player1_entry() { entry_flow(0); }
void player2_entry() { entry_flow(1); }
void player3_entry() { entry_flow(2); }

void player_wait_start(uint8_t mask, int32_t index, void (*flow)()) {
    const int i = std::clamp<int32_t>(index, 0, 2);
    for (;;) {
        // With joining switched off, a player can still enter while an entry credit is left;
        // entry_flow spends it.
        if (join_switch_on() == 0 && game_state.player_words.entry_credits[i] == 0) task_exit();
        if (game_state.flow.stage_number == 6 && game_state.flow.collisions_off == kBossDying) task_exit();
        // A player's START mark is its join request: the START that began the
        // game (and the wireless start's marks) brings the player in without
        // another press.
        const bool key = (game_state.sound_pads.start_presses & mask) != 0;
        if (key || start_marks[i] != 0) {
            if (key) pad_request_stub(kPadRequestStart, i);
            start_marks[i] = 0;
            if (pad_layer_ready()) break;
        }
        wait_frame();
    }
    if (game_state.flow.start_fade) sound_request_b(0);
    wait_frame();
    flow();
}

// Expects the record as the previous life left it, since riding, placed and the kept values are
// read before or after the template overwrites the rest. If placed is already set, the search is
// skipped and the present position stands.
void player_place(PlayerState& p, const PlayerTemplate& tmpl, PlayerState& a, PlayerState& b,
                  uint8_t* continue_state) {
    while (game_state.flow.stage_phase != 0) wait_frame();
    entry_blast(p);
    PlayerWords& words = game_state.player_words;
    while (!p.placed) {
        p.blast_proof = 0;
        // With both others out there is nobody to stand beside, so the shared entry point is used,
        // or the vehicle this player was still riding exposed. This must come before the template
        // clears the riding fields.
        if (a.head.state == kPlayerOut && b.head.state == kPlayerOut) {
            int16_t x = words.entry_x, y = words.entry_y;
            if (rides_exposed(p)) ridden_vehicle_position(p, &x, &y);
            p.head.x = x * kPixel;
            p.head.y = y * kPixel;
            break;
        }
        bool found = false;
        for (PlayerState* other : {&a, &b}) {
            // Only a player in the normal state can be a neighbour. If the others are neither
            // normal nor both out, the loop waits a frame and looks again.
            if (other->head.state != kPlayerNormal) continue;
            // probe_blocked_which reads these two entries, so they must be set before
            // player_place_near is called.
            game_state.objects.blockers[0] = &player_object(p);
            game_state.objects.blockers[1] = &player_object(*other);
            int16_t x, y;
            if (player_place_near(&x, &y, *other) == 0) {
                if (!p.placed) {
                    p.head.x = x * kPixel;
                    p.head.y = y * kPixel;
                }
                found = true;
                break;
            }
        }
        if (found) break;
        wait_frame();
    }
    *continue_state = kContinueInPlay;
    // The world held while no player was alive (the continue count) goes on
    // with a player in play again; nothing else lets it go.
    game_state.world.world_hold = 0;
    // Resets crashes, health, weapon and speed to starting values, so the kept values can only be
    // merged in afterwards.
    player_init_from_template(p, tmpl);
    // What the player kept of its previous life is not lost by the continue,
    // held to its ranges: mega crashes at most 99, maximum health 48, weapon
    // level 9, speed class 3.
    const uint8_t kept_crashes = std::min<uint8_t>(p.kept_crash_count, 0x99);
    // The count holds decimal digits in hex, so byte order is still number order: kept 0x10 beats
    // 0x09. A lower kept count leaves the starting one.
    if (kept_crashes >= p.crash_count) p.crash_count = cheat_crashes() ? 0x03 : kept_crashes;
    const uint8_t kept_max = std::min<uint8_t>(p.kept_max_health, 48);
    // Also fills the health: a kept maximum of 60 is held to 48, and both fields become 48 if the
    // starting maximum is not higher.
    if (kept_max >= p.max_health) p.max_health = p.health = kept_max;
    p.weapon_level = std::max<uint8_t>(p.weapon_level, std::min<uint8_t>(p.kept_weapon_level, 9));
    p.speed_class = std::max<uint8_t>(p.speed_class, std::min<uint8_t>(p.kept_speed_class, 3));
}

// The template's first script has no field in the player's record (its place
// in an object is the player's firing and riding bytes, cleared here): it is
// not copied. A stage number past 6 takes stage 6's start values. The player
// placed counts in players_in_game, which every table by players reads.
void player_init_from_template(PlayerState& p, const PlayerTemplate& t) {
    const int stage = stage_index();
    p.head.state = t.state;
    p.anim_timer = t.anim_timer;
    p.layer = t.layer;
    p.ride_work[0] = t.ride_work;
    p.speed_class = t.speed_class;
    p.player_index = t.player_index;
    player_boxes_from_template(p, t);
    p.anim_set[0] = t.frame_set;
    p.anim_set[1] = t.hurt_set;
    p.anim_set[2] = 0;
    // Health and weapon level come from the stage's start tables, not from the template.
    p.health = p.max_health = stage_start_health[stage];
    p.crash_count = cheat_crashes() ? 0x03 : t.crash_count;
    p.direction = p.state_timer = p.hurt_kind = 0;
    p.anim_step = 0;
    p.crash_pose = p.in_water = p.last_direction = p.bar_health = p.aim = p.shield = p.fire_timer = 0;
    p.riding = p.seat = p.ride_kind = 0;
    p.ride_work[1] = 0;
    p.vehicle = 0;
    p.vehicle_hp = p.ride_accel = p.ride_turn = 0;
    p.rider_frames = 0;
    p.ride_moving = p.ride_hold = p.ride_bounce = p.ride_exposed = 0;
    p.board_touch = p.board_count = 0;
    // Must read placed before the next line clears it: a player already placed gets no protection
    // time, one placed by the search gets kProtectFrames. Clearing it makes the next entry search
    // again.
    p.invuln_timer = p.placed ? 0 : kProtectFrames;
    p.placed = 0;
    p.weapon_level = stage_start_weapon_level[stage];
    game_state.flow.after_stage_number = 0;
    ++game_state.flow.players_in_game;
}

void player_boxes_from_template(PlayerState& p, const PlayerTemplate& t) {
    p.touch_w = t.touch_w;
    p.touch_h = t.touch_h;
    p.touch_dx = t.touch_dx;
    p.touch_dy = t.touch_dy;
    p.shot_w = t.shot_w;
    p.shot_h = t.shot_h;
}

// Tries four spots 16 pixels diagonally from the other player, in the order below right, below
// left, above left, above right, and takes the first that passes. Returns 0 with x and y set, or 1
// with both left unwritten.
int32_t player_place_near(int16_t* x, int16_t* y, PlayerState& other) {
    struct Candidate {
        int16_t probe_dx, probe_dy, dx, dy;
    };
    // Each probe lies 14 pixels left of its spot and level with it: 2 for 16, -30 for -16.
    constexpr Candidate kCandidates[4] = {{2, 16, 16, 16}, {-30, 16, -16, 16}, {-30, -16, -16, -16}, {2, -16, 16, -16}};
    GameObject& o = player_object(other);
    const bool exposed = rides_exposed(other);
    for (const Candidate& c : kCandidates) {
        // The tests take the other player's object, so the probe offset is written into that
        // player's record and stays there after the call.
        other.probe_dx = c.probe_dx;
        other.probe_dy = c.probe_dy;
        uint8_t out = 0;
        const bool open = map_block_at(o, out) != kGameTrue || exposed;
        GameObject* which = nullptr;
        // An exposed rider turns the rule round. The map test is waived, but the probe must then
        // hit something whose byte 66 is set, and empty ground is refused. Beside any other
        // player, empty ground passes, and so does such a blocker.
        const bool clear = probe_blocked_which(o, &which) ? pass_through(*which) != 0 : !exposed;
        const int32_t cx = whole_pixels(other.head.x) + c.dx, cy = whole_pixels(other.head.y) + c.dy;
        // With the other player at x 340, the right-hand spot is 356 and is refused; the left-hand
        // one, 324, can pass.
        if (open && clear && !outside_placement_area(cx, cy)) {
            *x = static_cast<int16_t>(cx);
            *y = static_cast<int16_t>(cy);
            return 0;
        }
    }
    return 1;
}

void entry_blast(PlayerState& player) {
    if (game_state.flow.play_state == 0 || crash_flash_active() || player.blast_proof) return;
    ObjectArea& a = game_state.objects;
    // The slots are freed by state alone, without obj_free, so the bullet and missile counts are
    // zeroed as a whole below.
    for (int i = 0; i < kPoolBSlots; ++i) pool_b(a)[i].head.state = kObjFree;
    a.bullet_count_a = a.bullet_count_b = 0;
    missile_count = 0;
    for (GameObject& o : a.pool_a) {
        if (o.head.state != kObjActive) continue;
        if (o.flags & (kObjCountedBullet | kObjUncountedBullet)) {
            o.head.state = kObjFree;
            continue;
        }
        // Both flags together exempt an object; one alone does not.
        if ((o.flags & (kObjNoShotTest | kObjNoCrashTest)) == (kObjNoShotTest | kObjNoCrashTest)) continue;
        // An object is left out when either box has no size at all; a box with just one zero side
        // still counts.
        if ((o.touch_w == 0 && o.touch_h == 0) || (o.shot_w == 0 && o.shot_h == 0)) continue;
        const uint16_t old = o.hp;
        // Health equal to the damage destroys. The object keeps its slot, and since its state is
        // no longer active, obj_run gives it to handler_other on its next frame.
        if (old <= kBlastDamage) {
            o.head.state = kObjDestroyed;
            o.killer = 1;
            o.hp = 0;
        } else {
            o.hp = static_cast<uint16_t>(old - kBlastDamage);
            o.head.state = kObjHit;
            o.hit_timer = 4;
        }
        o.hit_x = kBlastHitX;
        o.hit_y = kBlastHitY;
    }
    crash_flash_start();
    game_flags_clear(0x0c);
    sound_request(52);
    line_offsets_select(1);
    line_offsets_choose(1, 1, 1);
}

// Looks through the blockers first, by body box, then pool A by block box, and reports the first
// hit. States below 64, such as free (0) and destroyed (32), block nothing. On a result of 0,
// which is not written, so the caller must preset it.
int32_t probe_blocked_which(GameObject& o, GameObject** which) {
    ObjectArea& a = game_state.objects;
    for (GameObject* b : a.blockers)
        if (b && b->head.state >= 64 && probe_in_body_box(o, *b)) {
            *which = b;
            return 1;
        }
    if (pass_through(o) == 0)
        for (GameObject& slot : a.pool_a)
            if (slot.head.state >= 64 && probe_in_block_box(o, slot)) {
                *which = &slot;
                return 1;
            }
    return 0;
}

// Inside means x from 40 to 351 and y from 36 to 219.
int32_t outside_placement_area(int32_t x, int32_t y) { return x >= 352 || x < 40 || y >= 220 || y < 36; }

}  // namespace mira2
