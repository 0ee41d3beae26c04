/*
 * Runs two kinds of object that meet in the cell kTurnsLeft. The switch writes the turn cells,
 * then waits for that count to reach 0; the scenery controller watches the same count to learn
 * that a turn has begun and ended. The switch takes over the player by rewriting the address its
 * task resumes at, and hands it back after the turn. Both run as frame-by-frame tasks, and the
 * four scenery routines chain into one another.
 */
#include "games/morevant/program/machinery/rotation_switch.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/upload_requests.h"

namespace morevant {

namespace {

constexpr uint32_t kPlayerResumeRef = 0x043E, kPlayerState = 0x14BA, kPlayerHitPoints = 0x044A;
constexpr uint32_t kSpecialCells = 0x0326;

struct Turn {
    uint8_t direction, eighths;
    int16_t vibration;
};
// Indexed by order number: entries 0 and 1 turn 1 + 3 = 4 eighths in direction 0, entries 2 and 3
// turn 2 + 1 = 3 eighths in direction 1.
constexpr Turn kTurns[4] = {{0, 1, 0x2E}, {0, 3, 0x1E}, {1, 2, 0x26}, {1, 1, 0x2E}};

void switch_look(uint8_t low) { enemy::set_params(0x21, low); }

void block_test() {
    *reg_a.w = kSwitchBox;
    xr_obj_block_player_if_collidable();
}

// Comparing with the shared counter makes the switches work strictly in the order 0, 1, 2, 3. The
// range test comes last and answers in the carry, where clear means near.
bool triggers() {
    if ((obj::f(obj::kRunFlags) & 0x40) == 0) return false;
    const uint8_t order = obj::f(obj::kParameter);
    // Order numbers beyond the table never match (our stages hold 0-3).
    if (order != cells::b(kSwitchCounter) || order >= 4) return false;
    if ((cells::b(kPlayerHitPoints) & 0x80) != 0) return false;
    if (cells::b(kPlayerAirborne) != 0) return false;
    if (cells::b(kPlayerSupports) == 0) return false;
    *reg_a.w = kSwitchRange;
    xr_obj_near_target_x();
    return !cells::flag(kFlagC);
}

void send_player_to(TranslatedRoutine routine) { cells::set_l(kPlayerResumeRef, code_address_of(routine)); }

// The state must be below 9, since the table is read unchecked; run_switch tests this before
// calling. States 0-4 share the ground routine.
TranslatedRoutine routine_of_state(uint8_t state) {
    static constexpr TranslatedRoutine kStates[9] = {
        xr_player_state_ground, xr_player_state_ground, xr_player_state_ground, xr_player_state_ground,
        xr_player_state_ground, xr_player_state_5,      xr_player_state_6,      xr_player_state_7,
        xr_player_state_8};
    return kStates[state];
}

void run_switch() {
    // Marked before the first wait, so the start loop stops testing and the hook takes over the
    // blocking.
    obj::f(kSwitchUsed) = static_cast<uint8_t>(obj::f(kSwitchUsed) + 1);
    send_player_to(xr_player_hold_for_rotation);
    ++cells::b(kSwitchHolds);
    cells::b(kGameFlags) |= 4;
    cells::b(kPlayerFlags) |= 0x80;
    switch_look(0xC6);
    // The player is first lined up with the switch; during the turn it is the other way round and
    // the switch copies the player's position.
    cells::set_w(kPlayerX, obj::w(obj::kX));
    enemy::wait_frames(31);
    const uint8_t order = obj::f(obj::kParameter);
    const Turn& turn = kTurns[order & 3];
    cells::b(kTurnKind) = order == 1 ? 2 : 3;
    cells::b(kTurnDirection) = turn.direction;
    cells::b(kTurnsLeft) = turn.eighths;
    cells::b(kTurnDivider) = 2;
    sound_command(0x5B);
    rumble_request(turn.vibration);
    do {
        enemy::next_frame();
        obj::set_w(obj::kX, cells::w(kPlayerX));
        obj::set_w(obj::kY, cells::w(kPlayerY) + 0x18);
    } while (cells::b(kTurnsLeft) != 0);
    // Stepped after the turn has ended, so the next switch cannot trigger in the middle of this
    // one.
    ++cells::b(kSwitchCounter);
    sound_command(0x5C);
    switch_look(0xC8);
    enemy::wait_frames(31);
    const uint8_t state = cells::b(kPlayerState);
    // With bit 7 of the hit points set, or a state past the table, the resume address is left as
    // it is, so a player who is down is not put back on their feet.
    if ((cells::b(kPlayerHitPoints) & 0x80) == 0 && state < 9) send_player_to(routine_of_state(state));
    cells::b(kGameFlags) &= 0xFB;
    cells::b(kSwitchHolds) = 0;
}

// One tile-graphics request, then `frames` frames.
void request_and_wait(uint8_t request, uint32_t frames) {
    cells::b(kGfxRequests) = request;
    enemy::wait_frames(frames);
}

// The opening takes 8 x (7 + 7) = 112 frames before the colours change. The closing part restores
// palette set 3 and the range cells 0x10 and 3, then leaves request 0x8D without waiting on it.
void scenery_sequence() {
    ++cells::b(kSceneryRunning);
    obj::f(kScenerySeen) = 0;
    obj::f(kSceneryFlashes) = 8;
    do {
        request_and_wait(0x8D, 7);
        request_and_wait(0x8A, 7);
    } while (--obj::f(kSceneryFlashes) != 0);
    xr_load_turn_scenery_colours();
    cells::b(kSpecialCells) = 0;
    cells::b(kSpecialCells + 1) = 0x13;
    for (;;) {
        request_and_wait(0x8B, 7);
        request_and_wait(0x8C, 7);
        const bool turning = cells::b(kTurnsLeft) != 0;
        // A two-step latch: kScenerySeen stays 0 until a turn is running, and then the loop leaves
        // once none is. Without it the loop would end at once, before the turn. The count is
        // sampled once per 14-frame round.
        if (obj::f(kScenerySeen) == 0) {
            if (turning) obj::f(kScenerySeen) = 1;
        } else if (!turning) {
            break;
        }
    }
    *reg_a.w = 0;
    xr_load_palette_set(3);
    cells::b(kSpecialCells) = 0x10;
    cells::b(kSpecialCells + 1) = 3;
    request_and_wait(0x8B, 7);
    request_and_wait(0x8A, 7);
    cells::b(kGfxRequests) = 0x8D;
    cells::b(kSceneryRunning) = 0;
}

uint16_t player_x() { return cells::w(kPlayerX); }

// Both conditions must hold in the same frame, and the x limit is exclusive: 0x02FF passes a limit
// of 0x0300.
void wait_for_angle_and_x(uint8_t angle, uint16_t below) {
    do enemy::next_frame();
    while (!(cells::b(kStageAngle) == angle && player_x() < below));
}

}  // namespace

void xr_obj_turn_switch_start() {
    obj::f(obj::kDrawFlags) = 1;
    obj::f(obj::kRunFlags) = 0x80;
    obj::f(kSwitchUsed) = 0;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kSwitchGraphics));
    obj::set_w(obj::kTileSlot, 0x01D8);
    obj::f(obj::kGfxLoaded) = 0xFF;
    for (;;) {
        switch_look(0xC4);
        for (;;) {
            enemy::next_frame();
            // kSwitchUsed is not cleared again, so after its one turn the task idles here under
            // look 0xC4.
            if (obj::f(kSwitchUsed) != 0) continue;
            block_test();
            if (triggers()) break;
        }
        run_switch();
    }
}

void xr_obj_turn_switch_hook() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    // Complements the start loop, which blocks while the switch is unused. During the turn neither
    // blocks, because the switch is then moved along with the player.
    if (cells::b(kTurnsLeft) == 0 && obj::f(kSwitchUsed) != 0) block_test();
}

// This first wait is for an x of at least 0x01C0, with no angle test; the later three wait for an
// x below their limit.
void xr_obj_turn_scenery_first() {
    obj::f(obj::kDrawFlags) = 0x80;
    do enemy::next_frame();
    while (player_x() < 0x01C0);
    scenery_sequence();
    xr_obj_turn_scenery_second();
}

void xr_obj_turn_scenery_second() {
    wait_for_angle_and_x(0x20, 0x0300);
    scenery_sequence();
    xr_obj_turn_scenery_third();
}

void xr_obj_turn_scenery_third() {
    wait_for_angle_and_x(0x80, 0x0100);
    scenery_sequence();
    xr_obj_turn_scenery_fourth();
}

void xr_obj_turn_scenery_fourth() {
    wait_for_angle_and_x(0x40, 0x0100);
    scenery_sequence();
    xr_obj_delete_and_exit();
}

// Copies 16 colour words to each of two palette blocks. The sources lie 30 bytes apart, so they
// overlap by a word: the last of A, at 0x84EC + 30 = 0x850A, is also the first of B.
void xr_load_turn_scenery_colours() {
    for (int i = 15; i >= 0; --i) {
        const auto o = static_cast<uint32_t>(2 * i);
        cells::set_w(0xF462 + o, cells::rom_w(3, kSceneryColoursA + o));
        cells::set_w(0xF4E2 + o, cells::rom_w(3, kSceneryColoursB + o));
    }
    ++cells::b(0x0331);
}

}  // namespace morevant
