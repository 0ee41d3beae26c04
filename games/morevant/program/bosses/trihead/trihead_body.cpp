// The body of the three-headed boss: it walks the arena as a wall, carries
// the necks and the arm, marks heads to fire, switches sides, and at the end
// bursts and sends in the goal token.
#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/trihead/trihead.h"
#include "games/morevant/program/bosses/trihead/trihead_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

using namespace trihead;

// kMoveLeft counts the frames of walking left before the next attack and is not a direction. These
// offsets overlap the swing fields of the chain parts, which is harmless because the body runs no
// chain code.
constexpr uint32_t kMoveLeft = 0x36, kMarkPause = 0x37, kSwitchNext = 0x38, kPeriod = 0x39;
constexpr uint16_t kLeftEdge = 0x0040, kRightEdge = 0x01C0;

bool all_down() { return cell(kHeadsDown) == kAllHeadsDown; }

// On side 0 the player is kept to the left of the body, on side 1 to the right. With the body at
// 0x0180 on side 0, a player at 0x0190 is set back to 0x0180.
void wall() {
    const uint16_t px = cells::w(kPlayerX), bx = obj::w(obj::kX);
    if (cell(kSide) == 0 ? px >= bx : px < bx) cells::set_w(kPlayerX, bx);
}

[[noreturn]] void body_end() {
    next_frame();
    sound_command(0x10);
    obj::f(obj::kDrawFlags) |= 0x10;
    *reg_a.w = kExplosionBurstType;
    xr_spawn_object();
    obj::f(kRest) = 0x5F;
    do next_frame();
    while (--obj::f(kRest) != 0);
    obj::f(obj::kSpawnPoint) = 0x72;
    boss::send_goal_token();
    ++cells::b(boss::kBossesDefeated);
    xr_obj_delete_and_exit();
}

// A wait of the attack: the end once every head is down.
void attack_wait() {
    next_frame();
    if (all_down()) body_end();
}

// The body stands still throughout, since move is not called: 95 frames of waiting, three marked
// heads with a pause after each, then 63 more frames. Any attack_wait may leave for body_end and
// not come back.
void attack() {
    for (obj::f(kRest) = 0x5F; obj::f(kRest) != 0; --obj::f(kRest)) attack_wait();
    obj::f(kRest) = 3;
    cell(kMarkTaken) = 0;
    while (obj::f(kRest) != 0) {
        for (;;) {
            attack_wait();
            const uint8_t a = pick(kMarkPicks);
            // The pick serves as a bit mask here and is doubled for xr_trihead_mark_head: 1, 2 and
            // 4 become 2, 4 and 8, which select heads 0, 1 and 2. A refused pick costs one frame,
            // because the retry passes through attack_wait again.
            if ((a & cell(kHeadsDown)) != 0) continue;
            *reg_a.w = static_cast<uint16_t>(a * 2);
            xr_trihead_mark_head();
            if (cell(kMarkTaken) != 0) break;
        }
        cell(kMarkTaken) = 0;
        obj::f(kMarkPause) = pick(kMarkPauses);
        for (uint32_t i = obj::f(kMarkPause); i != 0; --i) {
            next_frame();
            wall();
            // This leaves just the pause; the end itself comes from the next attack_wait, either
            // for another mark or in the final wait.
            if (all_down()) break;
        }
        --obj::f(kRest);
    }
    for (obj::f(kRest) = 0x3F; obj::f(kRest) != 0; --obj::f(kRest)) attack_wait();
    // A switch needs kSwitchNext to be nonzero already when the attack ends. An attack that finds
    // it zero only picks a new value, so the earliest switch follows the second attack.
    if (obj::f(kSwitchNext) == 0) {
        obj::f(kSwitchNext) = pick(kSwitchPicks);
    } else {
        obj::f(kSwitchNext) = pick(kAnchorTargets);
        ++cell(kSwitchPhase);
        sound_command(0x65);
    }
    obj::f(obj::kDirection) ^= 0xFF;
    obj::f(kMoveLeft) = pick(kNextMoves);
}

bool period_over() {
    xr_trihead_period_tick();
    return cells::flag(kFlagZ);
}

void carry_out_switch() {
    // The hold must be up before the phase reaches 2, because chain parts turn at that phase and
    // then wait only while the hold is nonzero.
    ++cell(kSwitchHold);
    obj::f(obj::kDrawFlags) &= 0xF7;
    next_frame();
    ++cell(kSwitchPhase);
    xr_trihead_switch_side();
    obj::f(obj::kFacing) = cell(kSide);
    obj::f(kPeriod) = 0;
    // The side is already changed, so the anchors take the offsets of the new side.
    xr_trihead_place_anchors();
    // The three frames give the head copies time to count themselves in; testing the cell at once
    // could read zero and drop the hold too early. With no copies the loop below falls through.
    wait_frames(3);
    while (cell(kCopiesInFlight) != 0) next_frame();
    cell(kSwitchHold) = 0;
    obj::f(obj::kDrawFlags) |= 8;
    do next_frame();
    while (!period_over());
    obj::f(kPeriod) = 0;
    sound_command(0x66);
    cell(kSwitchPhase) = 0;
    obj::f(kSpare) = 0;
}

// The move: x by the velocity and direction, the edges, the anchors.
void move() {
    xr_obj_move_x_signed();
    const uint16_t x = obj::w(obj::kX);
    if (x < kLeftEdge) {
        obj::f(obj::kDirection) = 0;
    } else if (x >= kRightEdge) {
        ++obj::f(obj::kDirection);
    }
    // The anchors follow the new X in the same frame, so the chains hang from where the body now
    // is.
    xr_trihead_place_anchors();
    if (all_down()) body_end();
}

void place(uint32_t part, int32_t dx, int32_t dy) {
    obj::set_at_w(part, obj::kX, static_cast<uint32_t>(obj::w(obj::kX) + dx));
    obj::set_at_w(part, obj::kY, static_cast<uint32_t>(obj::w(obj::kY) + dy));
}

}  // namespace

void xr_trihead_body_init() {
    set_params(0x21, 0xB2);
    obj::set_w(obj::kX, 0x0180);
    obj::set_w(obj::kY, 0x0088);
    obj::f(obj::kDrawFlags) |= 3;
    obj::f(obj::kRunFlags) |= 0x10;
    obj::f(obj::kDirection) = 0xFF;
    obj::f(obj::kVelX) = 0x80;
    obj::f(kClass) = 6;
    cell(kHeadsDown) = 0;
    // With kMoveLeft at 0, the first decrement in xr_trihead_body_run wraps to 255, so the first
    // attack comes on the 256th walking frame.
    for (uint32_t f : {kPeriod, kSpare, kSwing, kMoveLeft, kRest, kSwitchNext}) obj::f(f) = 0;
    obj::f(obj::kVelX + 2) = 0;
    obj::f(obj::kVelX + 1) = 0;
}

void xr_trihead_body_run() {
    xr_trihead_body_init();
    for (;;) {
        next_frame();
        if (cell(kSwitchPhase) == 0) {
            wall();
            xr_obj_hit_test_class_kill_other();
            *reg_x.w = 0;
            xr_obj_touch_player();
            if (--obj::f(kMoveLeft) == 0) attack();
            move();
            continue;
        }
        // A switch begins with a full period during which the body neither walks nor blocks the
        // player. Heads lost in that time are checked before the sides change.
        if (!period_over()) continue;
        if (all_down()) body_end();
        carry_out_switch();
    }
}

void xr_trihead_period_tick() {
    // Zero means no period is running, so a call after the end starts a new one together with a
    // new palette flash. The first call goes from 0 to 0x62 to 0x61, and the 98th reaches 0 and
    // sets Z.
    if (obj::f(kPeriod) == 0) {
        *reg_a.w = 0x12;
        xr_palette_flash_set_count();
        obj::f(kPeriod) = 0x62;
    }
    --obj::f(kPeriod);
    cells::set_nz8(obj::f(kPeriod));
}

// Side 0 is the right edge and side 1 the left. wall and xr_trihead_place_anchors both read kSide,
// so this must run before the anchors are placed.
void xr_trihead_switch_side() {
    if (cell(kSide) != 0) {
        obj::set_w(obj::kX, kRightEdge);
        cell(kSide) = 0;
    } else {
        obj::set_w(obj::kX, kLeftEdge);
        cell(kSide) = 1;
    }
}

void xr_trihead_place_anchors() {
    const uint32_t table = cell(kSide) == 0 ? kAnchorOffsets : kAnchorOffsetsOther;
    // Offsets are 16-bit and the sums are stored as words, so they wrap: adding 0xFFF0 moves a
    // part 16 to the left.
    auto w = [table](uint32_t k) { return static_cast<int32_t>(cells::rom_w(0, table + 2 * k)); };
    const uint32_t piece = cells::w(kBodyPiece), root = cells::w(kArmRoot);
    place(piece, w(0), w(1));
    obj::set_at_w(piece, obj::kFrameOffset, 0x00D8);
    place(root, w(2), w(3));
    obj::set_at_w(root, obj::kFrameOffset, 0x0024);
    const uint8_t down = cell(kHeadsDown);
    // A neck deletes itself once its head dies, so its recorded slot may belong to another object;
    // the bit of a downed head keeps the body from writing there.
    if ((down & 1) == 0) place(cells::w(kNeckAnchors), -w(4), -w(5));
    if ((down & 2) == 0) place(cells::w(kNeckAnchors + 2), -w(6), -w(7));
    if ((down & 4) == 0) place(cells::w(kNeckAnchors + 4), w(8), -w(9));
}

void xr_trihead_mark_head() {
    const uint8_t a = *reg_a.b;
    const uint8_t n = a == 4 ? 1 : (a == 6 || a == 8) ? 2 : 0;
    // Both refusals leave kMarkTaken at zero, which tells attack to pick again. A mark that is
    // taken also stops that head's neck, which tests kMark each frame.
    if ((cell(kHeadsDown) & (1u << n)) != 0) return;
    const uint32_t head = head_slot(n);
    if (obj::at(head, kDying) != 0) return;
    ++obj::at(head, kMark);
    ++cell(kMarkTaken);
}

}  // namespace morevant
