/*
 * Turns the events of play into signed changes of one points counter and derives the computer's
 * level from it. The adjustments go through add or, for a continue, change the points directly,
 * and cpu_level_recompute then picks the band and stores the clamped points back. What a clamp
 * cuts off is therefore lost, not remembered for a later, wider band. The round-end adjustments
 * read the tallies in round_work, so they have to run before the next round start clears that
 * block.
 */
#include "games/galvo/engine/run/difficulty.h"

#include <algorithm>
#include <cstdint>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {
namespace {

constexpr int kBandRows = 5;
struct Band {
    int16_t low, high;
};
// By difficulty option and band row; where low exceeds high, high wins.
constexpr Band kBands[8][kBandRows] = {
    {{0, 24}, {0, 64}, {0, 112}, {0, 168}, {0, 168}},
    {{24, 48}, {24, 88}, {24, 136}, {24, 184}, {24, 192}},
    {{40, 64}, {40, 104}, {40, 152}, {40, 200}, {40, 208}},
    {{56, 80}, {56, 120}, {56, 168}, {56, 216}, {56, 224}},
    {{72, 96}, {72, 136}, {72, 184}, {72, 232}, {72, 240}},
    {{88, 112}, {88, 152}, {88, 200}, {88, 248}, {88, 255}},
    {{104, 112}, {104, 168}, {104, 216}, {104, 248}, {104, 255}},
    {{120, 112}, {120, 184}, {120, 216}, {120, 255}, {120, 255}},
};

constexpr int16_t kMaxPoints = 255;

constexpr uint8_t kContinuePenalty[16] = {24, 32, 40, 48, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 99};
constexpr int16_t kContinuePenaltyAfter = 84;
// By the remaining time in bands of 20 seconds.
constexpr uint8_t kClockGain[5] = {3, 1, 0, 1, 3};
constexpr uint8_t kClockLoss[5] = {0, 4, 6, 9, 15};
constexpr uint8_t kDrawGain[9] = {0, 2, 8, 16, 20, 24, 32, 40, 48};
constexpr int16_t kDrawGainAfter = 48;
// By how many of 113, 81, 49, 17 the winner's vitality is below.
constexpr int16_t kVitalityMarks[4] = {113, 81, 49, 17};
constexpr uint8_t kWonGain[5] = {4, 3, 1, 1, 3};
constexpr uint8_t kLostLoss[5] = {12, 9, 3, 3, 6};
constexpr uint8_t kChainGain[9] = {0, 2, 4, 8, 12, 16, 20, 24, 28};
constexpr int16_t kChainGainAfter = 32;
constexpr uint8_t kRelief[32] = {10, 32, 2, 0, 10, 8, 16, 8, 20, 8, 16, 10, 16, 10, 20, 16,
                                 2, 16, 10, 8, 10, 32, 10, 2, 0, 10, 8, 20, 8, 10, 16, 10};
// Bits 13 and 23: a sixteenth run start that draws them keeps the points.
constexpr uint32_t kRunResetSpared = 0x802000;
constexpr uint16_t kFastPlayFrames = 240;
constexpr uint16_t kAttackButtons = 0xFC;

// One-player play away from the special stages.
bool counted() { return players_byte != 3 && run_state.special_stage == 0; }

// The sum is formed in 32 bits and limited to the int16_t range before it is stored. The band is
// applied by the recompute, which leaves the points alone in a demonstration or at maximum
// difficulty.
void add(int32_t delta) {
    RunState& r = run_state;
    r.points = int16_t(std::clamp<int32_t>(r.points + delta, INT16_MIN, INT16_MAX));
    cpu_level_recompute();
}

// Attack presses 0-30 give 0, 31-40 1, 41-50 2, 51-59 3, 60 and more 4.
int32_t attack_press_gain(uint32_t presses) {
    if (presses >= 60) return 4;
    if (presses > 50) return 3;
    if (presses > 40) return 2;
    if (presses > 30) return 1;
    return 0;
}

}  // namespace

// Level 31 is what the top of the band gives, 255 / 8. The points stay untouched, so the normal
// calculation can resume from them.
void cpu_level_max() {
    RunState& r = run_state;
    r.band_low = 105;
    r.band_high = kMaxPoints;
    r.cpu_level_global = 31;
}

void cpu_level_recompute() {
    RunState& r = run_state;
    if (demo_flag) return;
    if (r.max_difficulty) {
        cpu_level_max();
        return;
    }
    // A no-damage fight outside the second mode block keeps its present band, points and level.
    if (!mode_block_second && no_damage) return;
    // The option block is brought into range when it is restored; an
    // out-of-range byte still reads as the top row.
    const int d = std::min<int>(engine_records.current_options.bytes[kOptionDifficulty], 7);
    const int row = std::min<int>(r.band_row, kBandRows - 1);
    const Band band = kBands[d][row];
    r.band_low = band.low;
    r.band_high = band.high;
    int16_t points = std::min(r.points, kMaxPoints);
    // The low limit is applied before the high one, which decides the crossed band: option 7, row
    // 0 lifts 50 points to 120, then cuts them to 112, giving level 14.
    points = std::max(points, band.low);
    points = std::min(points, band.high);
    r.points = points;
    r.cpu_level_global = int16_t(points / 8);
}

void cpu_level_run_start() {
    if (demo_flag) {
        cpu_level_max();
        return;
    }
    if (!counted()) return;
    run_counter = uint8_t((run_counter + 1) & 15);
    // The random byte is drawn only when the counter wraps to 0, so other run starts do not
    // advance the random sequence. Draws of 13 and 23 out of 0-31 spare the points.
    if (run_counter == 0 && !(kRunResetSpared >> (random_byte() & 31) & 1)) {
        run_state.points = run_state.band_low = run_state.cpu_level_global = 0;
    }
    // After a reset this lifts the points to the low end of the band again: with option 3 and row
    // 0 they go from 0 to 56, level 7.
    cpu_level_recompute();
}

void cpu_level_fast_play() {
    if (!counted()) return;
    RunState& r = run_state;
    const uint16_t was = r.fast_play_timer++;
    if (was >= kFastPlayFrames) {
        r.fast_play_timer = 0;
        add(3);
    }
    const FighterRecord& human = fighters[0].pad_driven ? fighters[0] : fighters[1];
    // Several buttons newly pressed in one frame count as one press, and the tally stops at 65535
    // instead of wrapping to 0.
    if ((human.buttons_new & kAttackButtons) && round_work.attack_presses != 0xFFFF) ++round_work.attack_presses;
}

void cpu_level_attack_bonus() {
    if (!counted()) return;
    add(attack_press_gain(round_work.attack_presses));
}

void cpu_level_continue() {
    if (!counted()) return;
    RunState& r = run_state;
    const uint16_t n = r.loss_count;
    // The count is read before it is raised, so the first continue costs 24 and the sixteenth 99;
    // later ones cost 84. The floor of 0 holds even when the recompute returns early.
    r.points = int16_t(std::max(r.points - (n > 15 ? kContinuePenaltyAfter : kContinuePenalty[n]), 0));
    cpu_level_recompute();
    if (r.loss_count != 0xFFFF) ++r.loss_count;
}

void cpu_level_continue_half() {
    if (!counted()) return;
    // The toggle is 0 after a run start, so the first call flips it to 1 and costs nothing, and
    // the second flips it back and applies the penalty.
    run_state.loss_toggle ^= 1;
    if ((run_state.loss_toggle & 1) == 0) cpu_level_continue();
}

void cpu_level_clock() {
    if (!counted()) return;
    // The limit of 99 keeps the index within 0-4. With 85 left the band is 4: a lost round takes
    // 15 points, any other adds 3.
    const int band = std::min<int>(round_work.round_clock, 99) / 20;
    add(run_work.lost ? -kClockLoss[band] : kClockGain[band]);
}

void cpu_level_round_result() {
    if (!counted()) return;
    if (round_work.round_winner < 0) {
        RunWork& w = run_work;
        // The gain uses the count before this draw: the first draw adds 0, the second 2. The count
        // stops at 9, where the fixed 48 applies.
        const int32_t gain = w.draw_count > 8 ? kDrawGainAfter : kDrawGain[w.draw_count];
        if (w.draw_count < 9) ++w.draw_count;
        add(gain);
        return;
    }
    // Winner 1 is odd and gives side 0; winner 2 gives side 1.
    const int winner = (round_work.round_winner & 1) ? 0 : 1;
    const int16_t vitality = fighters[winner].vitality;
    int k = 0;
    while (k < 4 && vitality < kVitalityMarks[k]) ++k;
    // The winner's vitality sets the row for both outcomes: 100 is below 113 but not 81, so k is 1
    // and the player gains 3 for winning or loses 9 for losing.
    add(run_state.player_side == winner ? kWonGain[k] : -kLostLoss[k]);
}

void cpu_level_throw() { add(2); }

void cpu_level_points_add() {
    if (!counted()) return;
    add(1);
}

void cpu_level_chain() {
    if (!counted()) return;
    const uint16_t c = round_work.chain_count;
    add(c > 8 ? kChainGainAfter : kChainGain[c]);
}

void cpu_level_relief() {
    if (!counted()) return;
    add(-kRelief[random_byte() & 31]);
}

void cpu_level_hit_ratio() {
    if (!counted()) return;
    const uint32_t a = round_work.attack_counter;
    const uint32_t h = round_work.hit_tally;
    // Without attacks the ratio is 0, which avoids the division. It is rounded down: 9 hits in 11
    // attacks give 81, a gain of 2.
    const uint32_t ratio = a == 0 ? 0 : 100 * h / a;
    add(ratio <= 60 ? 0 : ratio <= 80 ? 1 : ratio <= 90 ? 2 : 3);
}

}  // namespace galvo
