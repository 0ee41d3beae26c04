// The screen objects of the flow's screens (the stage intro, the next
// opponent's map, the bonus count, the win poses and results, and the
// portraits, boards, marks and panels that only stand) while the battle
// engine's object types are not in the tree: stand-ins that play their
// signals by their lengths alone and draw nothing. The module's descriptor
// lists spawn them by these types. Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

enum : uint8_t {
    kTypeScreenStanding = 186,  // stands until the screen is reset
    kTypeStageIntro = 187,      // sub-type 0: the select's intro signal; 1: the map's signal (bit 7)
    kTypeBonusCount = 188,      // sets bonus bit sub-type at its start, clears it at its end
    kTypeWinPose = 189,         // counts the step flag up at its end
};
constexpr int32_t kStageIntroFrames = 90;
constexpr int32_t kBonusCountFrames = 40;
constexpr int32_t kWinPoseFrames = 60;

void screen_standing_object();
void stage_intro_object();
void bonus_count_object();
void win_pose_object();

}  // namespace galvo
