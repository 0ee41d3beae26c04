// List-A type 92, the floating arena boss. It raises the boss-fight byte,
// shows its gauge and materialises while its title banner (list-F type 100's
// message window) runs; then it floats at about height 32 inside the arena of
// X 1560 to 1896, always kept on the screen, walking or standing for set
// times in one of nine directions and starting one of four attacks between
// walks (a close attack with two orbiting list-C objects once it is below
// half its vitality, a volley of four, a single shot, a ring of nine), each
// drawn from one of nine tables by where the nearest player stands. Hits
// flash it; a hit while it walks makes it leap away from the attacker, a wall
// makes it leap back in. At no vitality it flies to the arena's side, shows
// the stage-clear panel, sinks to the floor in sparks and leaves a reward
// crate, an item and a shower of list-F objects behind.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void arena_boss92_update();

namespace arena {
constexpr uint16_t kType = 92;
constexpr uint32_t pattern = 5;        // byte: 0 walk, 2 close attack, 4 volley, 6 single shot, 8 entrance,
                                       // 10 recoil leap, 12 wall leap, 14 ring shot; in routine 4 the defeat's step
constexpr uint32_t step = 6;           // byte: the step of the pattern
constexpr uint32_t timer = 96;         // word: the pattern's timer
constexpr uint32_t mirrored = 98;      // byte: 1 when the nearest player stood right of it at the draw
constexpr uint32_t close_ready = 99;   // byte: 1 once below half vitality
constexpr uint32_t wind_up = 100;      // word: the wind-up's countdown
constexpr uint32_t flash = 102;        // word
constexpr uint32_t close_signal = 104; // byte: the close attack's objects strike when non-zero
constexpr uint32_t saved_flags = 105;  // byte: the hit flags kept through a freeze (non-zero = kept)
constexpr uint32_t half = 106;         // word: half the starting vitality
constexpr uint32_t spark_wait = 108;   // word
constexpr uint32_t star_wait = 110;    // word
constexpr uint32_t cue_wait = 112;     // word: frames an attack has waited for its release cue
constexpr uint32_t banner_wait = 114;  // word: frames the entrance has waited for its banner
constexpr uint32_t starter_made = 116; // byte: 1 once the banner's starter is made
constexpr int16_t kArenaLeft = 1560, kArenaRight = 1896;
// An attack's sequence that never gives its cue releases after this many
// frames; an entrance whose banner never ends goes on after this many.
constexpr uint16_t kCueBound = 240, kBannerBound = 1800;
constexpr uint16_t kBannerStarterType = 100;
constexpr uint16_t kCloseType = 76, kShotType = 56;
}  // namespace arena

// The pattern tables A to I (near, middle, far by three depth rows), 16
// entries of (timer, direction) each (arena_boss92_tables.cpp).
struct ArenaEntry {
    int8_t timer, direction;
};
extern const std::array<std::array<ArenaEntry, 16>, 9> kArenaPatternTables;
extern const std::array<int16_t, 8> kArenaRecoilDepthSpeeds;

}  // namespace tallowmere
