// The invisible list-D controllers that feed enemies into a stretch of a
// stage: the wave controller (type 40: list-A type 88 at the screen's edges,
// then a quota of them with the camera locked, and list-A type-32 ambushers
// from the right; it turns into a section transition when the quota is
// beaten), the timed wave controller (type 76: list-A type 100 until the
// background layer reaches 1440, then list-A type 16 from a pattern), and the
// side spawner (type 72: list-A type 12, one at a time, 31 in all). Handlers
// take A0 = the slot and keep A0 and D7.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace wave {
constexpr uint32_t phase = 5;        // byte: 0, then 2
constexpr uint32_t alive = 92;       // word
constexpr uint32_t to_make = 96;     // word
constexpr uint32_t quota = 98;       // word (type 40); player count byte (type 76)
constexpr uint32_t most = 100;       // word: most alive at once
constexpr uint32_t delay = 102;      // word: frames to the next enemy
constexpr uint32_t defeated = 106;   // word (type 40); pattern start byte (type 76)
constexpr uint32_t pattern_step = 107;  // byte (type 76)
constexpr uint32_t players = 108;    // word (type 40)
constexpr uint32_t ambush_wait = 110;  // word (type 40)
constexpr uint32_t ambush_time = 112;  // word (type 40); frames before the removal (type 76)
constexpr uint32_t ambushers = 114;  // word (type 40)
constexpr uint32_t chooser = 124;    // long (type 72): its +46 non-zero, the enemies come from the left
constexpr int16_t kQuotaCameraX = 768;
constexpr uint16_t kLayerPatternX = 1440;
constexpr uint16_t kAmbushFrames = 1800;
constexpr uint16_t kSideSpawnerEnd = 32;
}  // namespace wave

void wave_controller_update();  // list-D type 40
void timed_wave_update();       // list-D type 76
void side_spawner_update();     // list-D type 72

// The tables, by difficulty level d (0-3) and player count n (1-3).
extern const uint8_t kWaveQuota[3][4];                 // [n - 1][d]
extern const uint8_t kTimedPacing[4][3][2];            // [d][n - 1]: most alive, frames between
extern const uint8_t kTimedPatternSet[3][2];           // [n - 1]: most alive, count
extern const int16_t kTimedPatternX[8];
extern const int16_t kSideDepths[8];

}  // namespace tallowmere
