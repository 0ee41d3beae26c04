/*
 * Prepares the shared state at three depths: a whole run, one game and one round. The game set-up
 * settles who plays, and the round set-up reads that to choose the fighters' levels, so it has to
 * come later. The positions depend on the camera and the current stage, which must both be settled
 * before they are computed. Fighter records are changed in place, and fields not written here keep
 * their values.
 */
#include "games/galvo/engine/run/round_start.h"

#include <algorithm>
#include <cstdint>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"

namespace galvo {
namespace {

constexpr int16_t kTopLevel = 31;
constexpr int16_t kHumanLevel = 16;

// Added to one side's level in two-player rounds whose level choices differ.
constexpr uint8_t kLevelSpread[32] = {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4,
                                      4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 8};

// Edge half widths by character, and on stages 12 and 14.
constexpr int16_t kEdgeHalfWidth[kCharacters] = {40, 56, 53, 40, 40, 36, 46, 40, 40, 44, 40, 40};
constexpr int16_t kEdgeHalfWidthNarrow[kCharacters] = {24, 43, 33, 28, 24, 32, 32, 28, 32, 32, 30, 35};

constexpr int16_t kStartX[2] = {104, 280};
constexpr int16_t kStartHeight = 40;

// The pixel half of a 16.16 position, keeping the fraction.
int32_t with_pixel(int32_t position, int32_t pixel) {
    // The pixel is shifted as unsigned, so a negative one is not shifted as a signed value. Pixel
    // 104 with fraction 0x8000 gives 0x00688000.
    return int32_t(uint32_t(pixel) << 16 | (uint32_t(position) & 0xFFFF));
}

bool two_players() { return players_byte == 3; }

}  // namespace

void run_start_clear() {
    // The difficulty counter carries over from run to run: every sixteenth
    // run start may reset it (cpu_level_run_start).
    const RunState kept = run_state;
    // Everything else starts at zero, including the band row, the loss count and the penalty
    // toggle, so the progress and the continue penalties begin afresh.
    run_state = RunState{};
    run_state.points = kept.points;
    run_state.band_low = kept.band_low;
    run_state.band_high = kept.band_high;
    run_state.cpu_level_global = kept.cpu_level_global;
    run_work = RunWork{};
    round_work = RoundWork{};
    win_pose_flag = 0;
    // This comes last because it reads the special-stage flag and the band row cleared above.
    cpu_level_run_start();
}

void game_start_setup() {
    RunState& r = run_state;
    // Carried choices survive only if all three conditions hold. run_start_clear zeroes carry, so
    // it has to be set again after a run start for them to be kept.
    const bool keep_levels = engine_records.current_options.bytes[kOptionScreenStyle] == 1 &&
                             play_kind == 0 && r.carry != 0;
    if (!keep_levels) {
        for (SideRunBytes& s : side_run) s.carry_over = s.level_choice = 0;
    }
    FighterRecord& f0 = fighters[0];
    FighterRecord& f1 = fighters[1];
    const bool plays0 = f0.pad_driven || fighters[0].joined;
    const bool plays1 = f1.pad_driven || fighters[1].joined;
    players_byte = uint8_t((plays0 ? 1 : 0) + 2 * (plays1 ? 1 : 0));

    // The call needs the players byte set above and may change a character, so the mirror test and
    // the recorded opponents below have to follow it.
    opponent_assign();
    if (!r.special_stage && !two_players() && f0.character == f1.character) {
        if (players_byte & 1) {
            // Flipping the lowest bit always gives a different colour, such as 4 to 5 or 5 to 4.
            // When side 0 plays it keeps its own colour and side 1 changes.
            fighters[1].colour = fighters[0].colour ^ 1;
        } else {
            fighters[0].colour = fighters[1].colour ^ 1;
        }
    }
    side_run[0].other_character = f1.character;
    side_run[1].other_character = f0.character;
    run_work = RunWork{};
    game_start_byte = 0;
    // Set last, so the opponent and colour choices above still see the sides that really play,
    // while round_start_setup then takes the two-player branch.
    if (play_kind != 0) players_byte = 3;
}

void round_start_setup() {
    FighterRecord* const f = fighters;
    if (demo_flag) {
        f[0].cpu_level = f[1].cpu_level = kTopLevel;
    } else if (two_players()) {
        f[0].cpu_level = f[1].cpu_level = kHumanLevel;
        if (side_run[0].level_choice != side_run[1].level_choice) {
            // A nonzero choice by side 0 raises side 1; otherwise side 0 is raised. The spread
            // adds 0-8 to 16, so the result lies between 16 and 24.
            FighterRecord& raised = side_run[0].level_choice != 0 ? f[1] : f[0];
            raised.cpu_level = int16_t(std::min<int>(raised.cpu_level + kLevelSpread[random_byte() & 31], kTopLevel));
        }
    } else {
        for (FighterRecord& side : fighters) {
            // The computer side's own level word is left as it is here.
            if (side.pad_driven) side.cpu_level = kHumanLevel;
        }
    }
    for (int s = 0; s < 2; ++s) {
        f[s].vitality = f[s].vitality_seen = kFullVitality;
        fighters[s].vitality_bar = kFullVitality;
    }
    f[0].palette = 1;
    f[1].palette = 16;
    for (uint8_t& b : round_bytes) b = 0;
    // The last possible round of the match scores nothing (versus by its
    // rounds to win, the other play kinds by their two).
    const int32_t wins = play_kind == 1 ? rounds_to_win : 2;
    // With two rounds to win, the match can last four rounds, so round index 3 sets the flag: 3 +
    // 1 = 2 * 2.
    score_off = match_state.round_index + 1 == 2 * wins ? 1 : 0;
    // This wipes the winner, clock and tallies that the round-end difficulty adjustments read, so
    // those must already have run.
    round_work = RoundWork{};
    win_pose_flag = 0;
    special_state_clear();
    // Applies the present band row and option to the points before the round is played.
    cpu_level_recompute();
    stage_scroll_start();
}

void round_start_positions() {
    const bool narrow = run_state.stage == 12 || run_state.stage == 14;
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        // The start is relative to the scroll: with the camera at 64 the sides stand at 168 and
        // 344. The old fraction stays in the position and in the saved start_x.
        f.x = with_pixel(f.x, camera.x_px() + kStartX[s]);
        f.y = with_pixel(f.y, camera.y_px() + kStartHeight);
        side_run[s].start_x = f.x;
        side_run[s].start_y = f.y;
        f.side = uint8_t(s);
        f.facing = f.facing_wanted = s == 0 ? 1 : 0;
        // A character outside the tables keeps the width it has.
        if (f.character < kCharacters) {
            f.half_width = narrow ? kEdgeHalfWidthNarrow[f.character] : kEdgeHalfWidth[f.character];
        }
    }
}

}  // namespace galvo
