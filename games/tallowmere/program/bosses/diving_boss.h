// List-A type 48, the diving boss: it flies in from the top right, shows its
// vitality on the boss gauge and keeps a list-B companion that takes hits for
// it. In flight it drifts, strikes, dives at a player (seizing him, carrying
// him up to height 96 and dropping him) or leaves and dives back in from a
// top corner; on the ground it walks, holds poses, pauses or hovers low and
// blows the players along. The vitality thresholds at 3/4, 1/2, 3/8 and 1/8
// switch it between the two phases; it dies only in flight, and its removal
// frees the camera.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// The type handler (A0 = the slot).
void diving_boss_run();

namespace diver {
constexpr uint16_t kType = 48;
constexpr uint32_t variant = 54;        // byte: 0 or non-zero
constexpr uint32_t hit_count = 90;      // byte: hits in the window
constexpr uint32_t hit_window = 91;     // byte: frames since the window opened
constexpr uint32_t wave_object = 92;    // long: the list-D type-72 object of stage 13
constexpr uint32_t target = 100;        // long: a player record
constexpr uint32_t kill_hit = 104;      // word: the hit word of the killing hit
constexpr uint32_t mode = 108;          // byte: 0 flight, 2 ground
constexpr uint32_t pose = 109;          // byte: the companion's pose 0, 2, 4, 6
constexpr uint32_t paused = 110;        // byte: 1 in the hit pause and the death
constexpr uint32_t holding = 111;       // byte: 1 while a player is held
constexpr uint32_t action = 112;        // byte: the mode's action 0-6
constexpr uint32_t hover_running = 113; // byte
constexpr uint32_t timer = 114;         // byte
constexpr uint32_t flash = 115;         // byte: hit-flash frames
constexpr uint32_t bob_phase = 116;     // byte 0-15
constexpr uint32_t bob_count = 117;     // byte 0-3
constexpr uint32_t side = 119;          // byte: 0 or 32
constexpr uint32_t threshold = 120;     // word
constexpr uint32_t threshold_at = 122;  // word: byte offset in the threshold list
constexpr uint32_t companion = 124;     // long: the list-B companion

constexpr uint16_t kWaveType = 72, kHandOverType = 64;
}  // namespace diver

enum DiverFlightAction : uint8_t { kDiverDrift, kDiverStrike, kDiverDive, kDiverDive2, kDiverHover, kDiverNoPlayer, kDiverCornerDive };
enum DiverGroundAction : uint8_t { kDiverWalk, kDiverPose2, kDiverPose4, kDiverPause, kDiverBlow, kDiverGroundNoPlayer, kDiverWalk2 };

// The tables of its data.
struct DiverPair {
    uint8_t timer, code;
};
struct DiverRow {
    DiverPair pairs[16];
};
struct DiverThreshold {
    int16_t threshold;
    uint8_t zero, side;
};
constexpr int kDiverGroups = 48;  // (variant, players, difficulty / 2)
extern const int16_t (&kDiverVitality)[2][3][8];
extern const std::array<DiverThreshold, kDiverGroups * 5> kDiverThresholds;
extern const uint16_t kDiverGroupOffset[2][3][8];
extern const DiverRow kDiverFlight[2][12];
extern const DiverRow kDiverGround[12];
extern const int16_t kDiverDriftSpeed[8][2];
extern const uint8_t kDiverFlightAnswer[16];
extern const uint8_t kDiverGroundAnswer[16];
extern const int16_t kDiverBob[16];
extern const int16_t kDiverCarryHeight[6];
extern const uint8_t kDiverEdgeAnswer[16];
extern const uint8_t kDiverEdgeWalk[8];
extern const uint8_t kDiverBlowFrames[8];
extern const int16_t kDiverRunDust[4];
extern const int16_t kDiverBlowDustX[4];
extern const int16_t kDiverBlowDustZ[8];
// The corner dive's X speed for a target in column 0-23 (clamped) and the
// side it comes in from.
int16_t diver_corner_speed(int column, bool from_left);

}  // namespace tallowmere
