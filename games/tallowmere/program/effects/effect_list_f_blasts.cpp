// List F's blast (type 140), score figure (type 176) and chain pieces (type
// 240), with the figure's and the chain's spawners.
#include <cstdlib>

#include "games/tallowmere/data/animations/effect_animations.h"
#include "games/tallowmere/program/effects/effect_common.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "shell/save/system_data.h"

namespace tallowmere {

// Start signals for waiting blasts: entry 0 for parameter 0, entry 1 for any other. The set-up of
// a blast clears both, so a signal raised before it is lost.
uint16_t g_blast_triggers[2] = {0, 0};

namespace {

constexpr uint32_t kParameter = 54;   // byte
// Offset 100 is a word for the blast but two separate bytes, place and sound wait, for a chain
// piece.
constexpr uint32_t kBurstCount = 100; // word: the blast's countdown
// Holds a valid address just for pieces after the first; the spawner does not write it for place
// 0.
constexpr uint32_t kPrevious = 96;    // long: the chain piece before this one
constexpr uint32_t kPlace = 100;      // byte: the piece's place in its chain
constexpr uint32_t kSoundWait = 101;  // byte: frames to the piece's sound
constexpr uint16_t kBlastSound = 86, kChainSound = 114;
constexpr uint16_t kFigureAwards[2] = {18, 28};
constexpr uint16_t kCheatAwardShift = 96;
// With the random 0 to 15 added, the three sparks cover -28 to -13, -12 to 3 and 8 to 23 around
// the blast.
constexpr int16_t kSparkX[3] = {-28, -12, 8};  // by n = 0, 1, 2
constexpr int16_t kBurstX[16] = {32, 28, 24, 20, 16, 12, 8, 4, -32, -28, -24, -20, -16, -12, -8, -4};
constexpr int16_t kBurstY[8] = {16, 24, 32, 40, 44, 48, 56, 64};
// Lists 0-5 are the program's; lists 6-19, our own, are the captions of the
// ending's actors 6-19 (each actor shows the list of its number). Captions
// stay until something sends the letters off, so the twenty lists together
// hold no more letters than list F has slots (48 of 50).
constexpr int kChainLists = 20, kChainListBytes = 8;
// Ends a chain list early; a list that filled all eight bytes would need no end mark.
constexpr uint8_t kEnd = 0x80;
// A list ends at its first byte with bit 7 set.
constexpr uint8_t kChainLists8[kChainLists][kChainListBytes] = {
    {2, 7, 8, 13, kEnd}, {8, 7, 18, 14, 12, 14, 19, kEnd}, {19, 14, 11, 0, 24, 0, kEnd}, {14, 24, 6, kEnd},
    {18, 7, 8, 12, 14, 15, 8, kEnd}, {7, 10, kEnd}, {14, 23, kEnd}, {0, kEnd}, {6, 14, kEnd}, {8, kEnd},
    {20, 15, kEnd}, {14, kEnd}, {22, kEnd}, {14, 13, kEnd}, {24, kEnd}, {7, 8, kEnd}, {13, kEnd}, {21, kEnd},
    {11, kEnd}, {25, kEnd},
};
// Largest gap speed at which a piece is still re-placed. As vx is scaled by 256 into the X long,
// 4096 stands for 16 pixels.
constexpr int kGapLimit = 4096;

void remove(uint32_t o) {
    M68kRegs.A0 = o;
    obj_free_f();
}

// Passes the sound code in D0 and the object it belongs to in A0.
void sound(uint32_t o, uint16_t code) {
    M68kRegs.D0 = code;
    M68kRegs.A0 = o;
    sound_command_push();
}

uint16_t& trigger_of(uint32_t o) { return g_blast_triggers[obj_b(o, kParameter) != 0 ? 1 : 0]; }

void blast_sparks(uint32_t o) {
    // One load of A0 serves all three spawns, since spawn_f_type24 gets its slot through
    // effect_take_slot, which restores it.
    M68kRegs.A0 = o;
    for (int n = 2; n >= 0; --n) {
        const uint16_t x = obj_w(o, obj::x_pixel) + kSparkX[n] + (effect_random(0x8F1C, 17273) & 15);
        m68k_set_low_w(M68kRegs.D0, x);
        m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel) + (obj_b(o, kParameter) != 0 ? 64u : 52u));
        // One step less in depth than the blast itself.
        m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel) - 1u);
        // D3 is the scatter mask of the type 24 spark: 31 spreads it from -16 to +15 around this
        // point. D4 picks one of four rows of animations.
        M68kRegs.D3 = 31;
        M68kRegs.D4 = effect_random(0x8F18, 30265) & 3;
        spawn_f_type24();
    }
}

void blast_burst(uint32_t o) {
    M68kRegs.A0 = o;
    for (int n = 0; n < 9; ++n) {
        // Masking with 30 and halving gives an index of 0 to 15 from bits 1 to 4 of the draw; 14
        // gives 0 to 7 in the same way for the height table.
        m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel) + kBurstX[(effect_random(0x8F16, 17767) & 30) / 2]);
        m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel) + kBurstY[(effect_random(0x8F18, -30293) & 14) / 2]);
        m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
        // The OR fixes the upper bits, so D3 is 24 to 31 and D4 is 12 to 15.
        M68kRegs.D3 = (effect_random(0x8F1C, 9029) & 7) | 24;
        M68kRegs.D4 = (effect_random(0x8F1A, 291) & 3) | 12;
        spawn_f_type4();
        // A0 is loaded again after each spawn, so the loop does not depend on spawn_f_type4
        // keeping it.
        M68kRegs.A0 = o;
    }
}

// The piece before this one, when its long names a slot of list F.
bool previous_piece(uint32_t o, uint32_t& previous) {
    // The long is used as an address, so it must lie within the 50 slots and exactly on a slot
    // boundary. If it does not, the piece stays where it is and is still drawn.
    previous = obj_l(o, kPrevious);
    const uint32_t first = a5_address(kListFSlots);
    return previous >= first && previous < first + 50 * kObjectBytes && (previous - first) % kObjectBytes == 0;
}

void chain_held(uint32_t o) {
    // The sound plays once, on the call that brings the wait from 1 to 0; at 0 the block is
    // skipped from then on.
    if (obj_b(o, kSoundWait) != 0) {
        obj_set_b(o, kSoundWait, obj_b(o, kSoundWait) - 1u);
        if (obj_b(o, kSoundWait) == 0) sound(o, kChainSound);
    }
    uint32_t previous = 0;
    // vx is not a speed here but the gap to the piece before, and ax is its growth per frame. The
    // limit is tested before the growth: with ax 512 a gap of 4096 still grows to 4608, 18 pixels,
    // and then stays. The first piece has none before it and holds its X.
    if (obj_b(o, kPlace) != 0 && std::abs(obj_ws(o, obj::vx)) <= kGapLimit && previous_piece(o, previous)) {
        const int16_t vx = static_cast<int16_t>(obj_ws(o, obj::vx) + obj_ws(o, obj::ax));
        obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
        // X is taken from the previous piece's X each time, so a shift of one piece carries on to
        // those after it.
        obj_set_l(o, obj::x, obj_l(previous, obj::x) + static_cast<uint32_t>(vx * 256));
    }
    effect_draw(o);
}

void chain_break(uint32_t o, uint8_t order) {
    if (order == 4) {
        // Order 4 turns the piece into a type 160 object. Its routine long is cleared so that type
        // begins with routine 0, and the piece is not drawn in this frame.
        obj_set_w(o, obj::type, 160);
        obj_set_l(o, obj::routine, 0);
        obj_set_b(o, kParameter, 1);
        obj_set_w(o, 72, 15);
        obj_set_l(o, obj::vx, 0);
        obj_set_w(o, obj::ay, static_cast<uint16_t>(-32));
        return;
    }
    obj_set_b(o, obj::routine, 4);
    obj_set_b(o, obj::sub_state3, 2);
    // ax held the growth of the gap until now. Left in place, it would act as an acceleration once
    // routine 4 starts moving the piece.
    obj_set_w(o, obj::ax, 0);
    obj_set_w(o, obj::ay, 0);
    if (order == 1) {
        // Order 1 throws the pieces up: sideways -511 to 511, upward 1024 to 2047.
        const uint16_t vx = effect_random(0x8F16, 7081) & 511;
        obj_set_w(o, obj::vx, (effect_random(0x8F1A, -30539) & 1) != 0 ? -vx : vx);
        obj_set_w(o, obj::vy, (effect_random(0x8F18, -25667) & 1023) + 1024u);
    } else if (order == 2 || order == 3) {
        // The OR with 1024 gives a speed of 1024 to 2047, to the left for order 2 and to the right
        // for order 3, with a height speed of -511 to 511. Other orders leave vx and vy as they
        // were.
        const uint16_t vx = (effect_random(0x8F1C, -28161) & 1023) | 1024;
        obj_set_w(o, obj::vx, order == 2 ? -vx : vx);
        const uint16_t vy = effect_random(0x8F1E, 29176) & 511;
        obj_set_w(o, obj::vy, (effect_random(0x8F20, 20813) & 1) != 0 ? -vy : vy);
    }
    effect_draw(o);
}

// One shared order byte breaks all waiting pieces. Once broken, a piece is in routine 4 and no
// longer reads it.
void chain_live(uint32_t o) {
    const uint8_t order = a5_b(kChainBreakOrder);
    if (order == 0) return chain_held(o);
    chain_break(o, order);
}

}  // namespace

void spawn_f_type176() {
    const uint32_t maker = M68kRegs.A0;
    if (!effect_take_slot(obj_alloc_f, 176)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, kParameter, m68k_low_b(M68kRegs.D3));
    // The maker's hit result travels with the figure because its bits 0x300 become part of the
    // score award.
    obj_set_w(M68kRegs.A1, obj::hit_result, obj_w(maker, obj::hit_result));
}

// Takes X in D0, height in D1, the list number in D2 and the growth of the gap in D3. All pieces
// start at the same place and spread out in chain_held. List 0 makes four pieces, 2, 7, 8 and 13,
// at places 0 to 3.
void spawn_f_type240_chain() {
    const int32_t d[4] = {M68kRegs.D0, M68kRegs.D1, M68kRegs.D2, M68kRegs.D3};
    const uint32_t a0 = M68kRegs.A0;
    // A list number past the twenty lists (a damaged parameter) makes no chain.
    const uint16_t list = m68k_low_w(M68kRegs.D2);
    uint32_t previous = 0;
    for (int i = 0; list < kChainLists && i < kChainListBytes; ++i) {
        const uint8_t piece = kChainLists8[list][i];
        if ((piece & 0x80) != 0) break;
        // When the pool runs out the pieces already made stay, as a shorter chain.
        if (!effect_take_slot(obj_alloc_f, 240)) break;
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, kParameter, piece);
        obj_set_w(o, obj::x_pixel, m68k_low_w(d[0]));
        obj_set_w(o, obj::y_pixel, m68k_low_w(d[1]));
        obj_set_w(o, obj::ax, m68k_low_w(d[3]));
        obj_set_b(o, kPlace, static_cast<uint8_t>(i));
        if (i != 0) obj_set_l(o, kPrevious, previous);
        previous = o;
    }
    M68kRegs.D0 = d[0], M68kRegs.D1 = d[1], M68kRegs.D2 = d[2], M68kRegs.D3 = d[3];
    M68kRegs.A0 = a0;
}

void blast_update_140() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        // Clears both entries, so the set-up of one blast also cancels a signal meant for the
        // other kind.
        g_blast_triggers[0] = g_blast_triggers[1] = 0;
        effect_anim_set(o, effect_anim_table(kAnimBlast140), obj_b(o, kParameter));
        break;
    case 2:
        if (trigger_of(o) != 0) {
            obj_set_b(o, obj::routine, 4);
            obj_set_w(o, kBurstCount, 7);
            sound(o, kBlastSound);
        }
        effect_draw(o);
        break;
    case 4: {
        // From 7 the count runs 6, 5, 4, 3, 2, 1: sparks at 5, the burst at 3, removal at 1. The
        // removal test must precede the spark test, because 1 would pass that one too.
        const uint16_t left = obj_w(o, kBurstCount) - 1u;
        obj_set_w(o, kBurstCount, left);
        if (left == 3) {
            blast_burst(o);
        } else if (left == 1) {
            return remove(o);
        } else if (((left - 1u) & 3) == 0) {
            blast_sparks(o);
        }
        effect_draw(o);
        break;
    }
    default: remove(o); break;
    }
}

void score_figure_update_176() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        // Set-up runs once, so the award is queued once. The figure itself is first moved and
        // drawn on the next call.
        obj_set_b(o, obj::routine, 2);
        obj_set_w(o, obj::vy, 256);
        obj_set_w(o, obj::ay, 0);
        // A figure past the two award codes (a damaged parameter) awards nothing.
        const uint8_t figure = obj_b(o, kParameter);
        if (figure < 2) {
            // Figure 0 with hit result 0x200 gives 0x12 | 0x200 = 0x212, and 0x272 with the
            // cheat's shift of 96 added.
            uint16_t award = kFigureAwards[figure] | (obj_w(o, obj::hit_result) & 0x300);
            if (cheat_is_on(0) != 0) award = static_cast<uint16_t>(award + kCheatAwardShift);
            M68kRegs.D0 = award;
            M68kRegs.A0 = o;
            score_award_queue_push();
        }
        effect_anim_set(o, effect_anim_table(kAnimScoreFigure), figure);
        break;
    }
    case 2:
        effect_run(o, obj_move_xy);
        if (effect_anim_step(o)) return remove(o);
        effect_draw(o);
        break;
    default: remove(o); break;
    }
}

void chain_piece_update_240() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::draw_flags, 2);
        // chain_live runs in this same call and counts down at once, so an unbroken piece sounds
        // on its tenth call, this one included.
        obj_set_b(o, kSoundWait, 10);
        effect_anim_set(o, effect_anim_table(kAnimChainPiece), obj_b(o, kParameter));
        chain_live(o);
        break;
    case 2: chain_live(o); break;
    case 4:
        // A broken piece flies on its own speeds, with a new random mirroring in each frame.
        effect_run(o, obj_move_xy);
        effect_run(o, obj_offscreen_check);
        obj_set_b(o, obj::flip, effect_random(0x8F22, 29112) & 0x60);
        effect_draw(o);
        break;
    default: remove(o); break;
    }
}

}  // namespace tallowmere
