// The players' frame tables and scripts (our own values, in the formats the
// display step reads): the standing, walking, mega-crash pose, hurt and
// knock-back frames, the splash lists, and the death scripts in the players'
// script block.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A frame without a duration: sprite and attribute.
struct FrameCell {
    int16_t sprite;
    uint16_t attr;
};
// A timed frame (6 bytes): shown for `duration` frames; a duration of -1 ends
// the list (cycles restart there, the pose ends there).
struct TimedFrame {
    int16_t duration;
    int16_t sprite;
    uint16_t attr;
};
static_assert(sizeof(TimedFrame) == 6);
constexpr int16_t kFramesEnd = -1;

// One step of the walk cycle: the frames of the eight directions (48 bytes).
struct WalkStep {
    TimedFrame by_direction[8];
};
static_assert(sizeof(WalkStep) == 48);

// A player's on-foot set (anim_set[0] names one).
struct PlayerFrameSet {
    FrameCell standing[2][8];    // land, water; by direction / 4
    const WalkStep* walk;        // a step whose first duration is -1 restarts the cycle
    const TimedFrame* crash_pose;
    ScriptPos death_light[2][8];  // light hit: by in_water (land, water), direction / 4
    ScriptPos death_side[4];      // other hits: by the side of the source (as the knock-back)
};
// A player's hurt set (anim_set[1] names one).
struct PlayerHurtSet {
    FrameCell light[8];  // by direction / 4
    const TimedFrame* knockback;
};

extern const PlayerFrameSet player_frame_sets[3];
extern const PlayerHurtSet player_hurt_sets[3];
const PlayerFrameSet* player_frame_set(uint32_t id);
const PlayerHurtSet* player_hurt_set(uint32_t id);

// The splash record's lists (ids 0 standing, 1 walking).
constexpr uint32_t kSplashStanding = 0, kSplashWalking = 1;
const TimedFrame* splash_frames(uint32_t id);

// The players' script block and the scripts in it.
extern const int16_t* const player_script_words;
extern const uint32_t player_script_word_count;
// The length in frames of every death script (the dying state's frames).
constexpr int kDeathFrames = 66;

}  // namespace mira2
