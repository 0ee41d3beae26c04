// The token and the sweep.
#include "games/fennimor/program/play/sweep.h"

#include "games/fennimor/port/music.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/play_access.h"

namespace fennimor {

namespace {

// Runs the token and then an eight-phase movement of two sprites. sweep_step calls token_step
// first; touching the landed token sets the phase to 1, and from then on each phase moves the pair
// until it meets its limit and calls sweep_next_phase, until sweep_end sets the phase back to 0.
// The helpers reach their data through IX and IY, so these must point at the right record and
// sprite before a call.
constexpr uint8_t kSweepWaitSteps = 0x40;
constexpr uint8_t kHopTime = 0x40;
constexpr uint8_t kTokenScoreIndex = 5;  // 500 points, never doubled
constexpr uint8_t kTokenTaken = 0x3F;

uint8_t& first(int field) { return spr(field); }
uint8_t& second(int field) { return spr(4 + field); }

// Phases 1 and 5: the sprites part until the first reaches Y 0.
void sweep_part() {
    // The limit is tested before moving, so the step that finds it only changes the phase and both
    // sprites stay put.
    if (first(kSpriteY) == 0x00) {
        sweep_next_phase();
        return;
    }
    --first(kSpriteY);
    ++second(kSpriteY);
}

// Phases 3 and 7: the sprites close until the first reaches `y`.
void sweep_close(uint8_t y) {
    if (first(kSpriteY) == y) {
        sweep_next_phase();
        return;
    }
    ++first(kSpriteY);
    --second(kSpriteY);
}

// Phases 2 and 6: both cross the deck until the first reaches `x`.
void sweep_cross(uint8_t x, int step) {
    // The test is for equality, so `step` has to land exactly on `x`; with 1 or -1 it cannot jump
    // over it.
    if (first(kSpriteX) == x) {
        sweep_next_phase();
        return;
    }
    first(kSpriteX) = static_cast<uint8_t>(first(kSpriteX) + step);
    second(kSpriteX) = static_cast<uint8_t>(second(kSpriteX) + step);
}

}  // namespace

void sweep_phase_1() { sweep_part(); }
void sweep_phase_2() { sweep_cross(0xE0, 1); }
void sweep_phase_3() { sweep_close(0x70); }
void sweep_phase_4() {
    // sweep_next_phase loaded 0x40 on entry to this phase, which gives 64 steps, or about 96
    // frames at two steps in three frames.
    if (--mem(kSweepWait) == 0) sweep_next_phase();
}
void sweep_phase_5() { sweep_part(); }
void sweep_phase_6() { sweep_cross(0x18, -1); }
void sweep_phase_7() { sweep_close(0x38); }

void sweep_end() {
    mem(kSweepPhase) = 0;
    mem(kTokenSprite, kSpriteX) = 0;
}

void sweep_next_phase() {
    ++mem(kSweepPhase);
    mem(kSweepWait) = kSweepWaitSteps;
}

void token_release(uint8_t cell) {
    mem(kTokenReleased) = 1;
    Z80Regs.IX = kTokenRecord;
    rec(kTokenActive) = 1;
    rec(kTokenHopTimer) = kHopTime;
    // Read as 8.8 fixed point these are -2 and +1/16: 32 steps of 1/16 cancel the 2, and 64, the
    // value of kHopTime, turn it into +2.
    set_rec_hi_lo(kHopXSpeed, 0xFE00);
    set_rec_hi_lo(kHopXAccel, 0x0010);
    rec(kHopXFraction) = 0;
    const uint8_t picture[4] = {kTokenCode, 0, cell_x(cell), cell_y(cell)};
    for (int i = 0; i < 4; ++i) mem(kTokenSprite, i) = picture[i];
}

void token_step() {
    Z80Regs.IX = kTokenRecord;
    Z80Regs.IY = kTokenSprite;
    if (rec(kTokenActive) == 0) return;
    // While the hop lasts the function returns here, so the token cannot be picked up before it
    // lands.
    if (rec(kTokenHopTimer) != 0) {
        --rec(kTokenHopTimer);
        hop_motion();
        return;
    }
    if (!sprites_within(kHeroSprite, kTokenSprite, 15, 31)) return;
    mem(kSweepPhase) = 1;
    Z80Regs.A = kTokenScoreIndex;
    score_popup();
    rec(kTokenActive) = kTokenTaken;
    spr(kSpriteX) = 0;
    music_hook_k();
}

void sweep_step() {
    token_step();
    if (mem(kSweepPhase) == 0) return;
    uint8_t& divider = mem(kSweepDivider);
    // The divider runs 1, 2, 0 and the sweep skips the frame on 0. It advances only during a
    // sweep.
    divider = divider >= 2 ? 0 : static_cast<uint8_t>(divider + 1);
    if (divider == 0) return;
    // token_step left both registers on the token, so they are set again for the phases.
    Z80Regs.IX = kSweepPhase;
    Z80Regs.IY = kSweepSprite1;
    switch (mem(kSweepPhase)) {
        case 1: sweep_phase_1(); break;
        case 2: sweep_phase_2(); break;
        case 3: sweep_phase_3(); break;
        case 4: sweep_phase_4(); break;
        case 5: sweep_phase_5(); break;
        case 6: sweep_phase_6(); break;
        case 7: sweep_phase_7(); break;
        case 8: sweep_end(); break;
        default: break;  // no phase of that number
    }
}

}  // namespace fennimor
