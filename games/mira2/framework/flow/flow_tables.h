// The game flow's constant tables: the stage bonuses and tally steps, the
// stage cameras and time limits, the players' start positions, the
// interlude pictures and the demonstrations' recorded input.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kStages = 7;  // stage_number 0-6

extern const uint8_t stage_bonus_table[kStages][8];
extern const uint8_t stage_tally_step[8];   // 200
extern const uint8_t crash_bonus[8];        // 3000 a mega crash
extern const uint8_t crash_tally_step[8];   // 200

struct PlanePoint {
    int16_t x, y;
};
extern const PlanePoint stage_camera_start[kStages];
extern const uint8_t stage_time_table[kStages][4];

// Entry k = (player 1 alive) + 3 (player 2 alive) + 5 (player 3 alive):
// (x, y) of players 1, 2, 3. Table 1 is the fourth stage's.
extern const PlanePoint player_start_table[2][10][3];

// An interlude picture's record: the spawn point and the spawner (an id of
// the game's routine tables); x = -1 ends a list.
struct InterludeRecord {
    int16_t x, y;
    uint32_t spawner;
};
extern const InterludeRecord* const interlude_scene_lists[3];

// Recorded input: 2-byte entries (frames, control byte); 0xFF 0xFF ends.
extern const uint8_t* const demo_input_table[3][3];

}  // namespace mira2
