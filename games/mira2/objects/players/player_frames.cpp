/*
 * Builds with constexpr functions the tables that give the players' pictures and death scripts.
 * The builders lay out the script words, the walk cycles and the per-player sets, which the
 * lookups then hand out by number. The sets hold positions in the script block and pointers to the
 * walk and pose tables, so the script layout and kDeathScriptWords must change together. Standing,
 * walking and light-hurt sprites shift by the player's base; the death, crash and knockback ones
 * are the same for all three players.
 */
#include "games/mira2/objects/players/player_frames.h"

#include <array>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/players/player_ids.h"

namespace mira2 {

namespace {

// Sprite numbers of our object data: each player's frames lie 64 apart.
constexpr int16_t kStandSprite = 16, kWaterSprite = 24, kWalkSprite = 32, kHurtSprite = 48, kPoseSprite = 56;
constexpr int16_t kDeathSprite = 40;
constexpr uint16_t kPlayerAttr = 0x1100;  // 32 x 32 frames

// The words of the players' script block: for each of the 16 light-hit deaths
// (land 0-7, water 8-15) and the 4 side deaths, three frames of 20, 20 and 25
// frames, then the call that takes the player out of play.
constexpr int kDeathScripts = 20;
// Each frame takes five words (duration, sprite, attribute and two of drift), the call three.
constexpr int kDeathScriptWords = 3 * 5 + 3;
constexpr int16_t kSideDrift[4][2] = {{-90, -90}, {-90, 90}, {90, -90}, {90, 90}};

constexpr std::array<int16_t, kDeathScripts * kDeathScriptWords> build_player_scripts() {
    std::array<int16_t, kDeathScripts * kDeathScriptWords> w{};
    constexpr int16_t durations[3] = {20, 20, 25};
    // The sum is written out again here, so a changed duration must be entered in both places.
    static_assert(20 + 20 + 25 == kDeathFrames - 1);
    for (int s = 0; s < kDeathScripts; ++s) {
        int16_t* p = w.data() + s * kDeathScriptWords;
        const bool side = s >= 16;
        // Land and water deaths share pictures through s % 8: scripts 2 and 10 both show 42, 142
        // and 242. Drift is for side deaths only and stops in the third frame.
        for (int f = 0; f < 3; ++f) {
            *p++ = durations[f];
            *p++ = static_cast<int16_t>(kDeathSprite + (side ? 8 + (s - 16) : s % 8) + f * 100);
            *p++ = static_cast<int16_t>(kPlayerAttr);
            *p++ = side && f < 2 ? kSideDrift[s - 16][0] : 0;
            *p++ = side && f < 2 ? kSideDrift[s - 16][1] : 0;
        }
        // The 32-bit id takes two script words, the low half first.
        const uint32_t out = player_call_id(kCallPlayerOut);
        *p++ = kScriptCall;
        *p++ = script_low(out);
        *p++ = script_high(out);
    }
    return w;
}
constexpr auto kPlayerScripts = build_player_scripts();

// The offset is in bytes: script 16, the first side death, starts at 16 * 18 * 2 = 576.
constexpr ScriptPos death_script(int s) {
    return script_pos(player_block_id(kBlockPlayerScripts), static_cast<uint32_t>(s * kDeathScriptWords * 2));
}

// The walk cycle: four steps of 6 frames, then the restart.
constexpr std::array<WalkStep, 5> build_walk(int16_t base) {
    // Steps alternate between two pictures per direction: for base 64, direction 3 gives 102, 103,
    // 102, 103.
    std::array<WalkStep, 5> steps{};
    for (int s = 0; s < 4; ++s)
        for (int d = 0; d < 8; ++d)
            steps[s].by_direction[d] = {6, static_cast<int16_t>(base + kWalkSprite + d * 2 + (s & 1)), kPlayerAttr};
    // The end mark stands in all eight directions, so the restart is met whichever way the player
    // faces.
    for (int d = 0; d < 8; ++d) steps[4].by_direction[d] = {kFramesEnd, 0, 0};
    return steps;
}
// These need static storage, since the frame sets keep pointers into them.
constexpr auto kWalk0 = build_walk(0);
constexpr auto kWalk1 = build_walk(64);
constexpr auto kWalk2 = build_walk(128);

constexpr TimedFrame kCrashPose[] = {{8, kPoseSprite, kPlayerAttr}, {8, kPoseSprite + 1, kPlayerAttr},
                                     {8, kPoseSprite + 2, kPlayerAttr}, {kFramesEnd, 0, 0}};
constexpr TimedFrame kKnockback[] = {{4, kHurtSprite + 8, kPlayerAttr}, {4, kHurtSprite + 9, kPlayerAttr},
                                     {kFramesEnd, 0, 0}};

constexpr PlayerFrameSet build_frame_set(int16_t base, const WalkStep* walk) {
    PlayerFrameSet set{};
    for (int d = 0; d < 8; ++d) {
        set.standing[0][d] = {static_cast<int16_t>(base + kStandSprite + d), kPlayerAttr};
        set.standing[1][d] = {static_cast<int16_t>(base + kWaterSprite + d), kPlayerAttr};
        set.death_light[0][d] = death_script(d);
        set.death_light[1][d] = death_script(8 + d);
    }
    for (int k = 0; k < 4; ++k) set.death_side[k] = death_script(16 + k);
    set.walk = walk;
    set.crash_pose = kCrashPose;
    return set;
}

constexpr PlayerHurtSet build_hurt_set(int16_t base) {
    PlayerHurtSet set{};
    for (int d = 0; d < 8; ++d) set.light[d] = {static_cast<int16_t>(base + kHurtSprite + d), kPlayerAttr};
    set.knockback = kKnockback;
    return set;
}

constexpr TimedFrame kSplashStandingFrames[] = {{8, 4, 0x0000}, {8, 5, 0x0000}, {kFramesEnd, 0, 0}};
constexpr TimedFrame kSplashWalkingFrames[] = {{4, 6, 0x0000}, {4, 7, 0x0000}, {kFramesEnd, 0, 0}};

}  // namespace

const PlayerFrameSet player_frame_sets[3] = {build_frame_set(0, kWalk0.data()), build_frame_set(64, kWalk1.data()),
                                             build_frame_set(128, kWalk2.data())};
const PlayerHurtSet player_hurt_sets[3] = {build_hurt_set(0), build_hurt_set(64), build_hurt_set(128)};

// The id is unsigned, so one test is enough: a negative number passed in becomes large and gives
// null.
const PlayerFrameSet* player_frame_set(uint32_t id) { return id < 3 ? &player_frame_sets[id] : nullptr; }
const PlayerHurtSet* player_hurt_set(uint32_t id) { return id < 3 ? &player_hurt_sets[id] : nullptr; }

const TimedFrame* splash_frames(uint32_t id) {
    return id == kSplashStanding ? kSplashStandingFrames : id == kSplashWalking ? kSplashWalkingFrames : nullptr;
}

// The block is 20 * 18 = 360 words long; the count is in words, while death_script counts bytes.
const int16_t* const player_script_words = kPlayerScripts.data();
const uint32_t player_script_word_count = kPlayerScripts.size();

}  // namespace mira2
