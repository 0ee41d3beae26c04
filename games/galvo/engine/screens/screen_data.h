// The module's data of the screens between fights: the captions (text
// scripts), the descriptors of their objects, the versus portraits' colours,
// the continue texts and the characters' continue voices.
#pragma once
#include <array>
#include <cstdint>

#include "games/galvo/engine/battle/screen_objects_seam.h"
#include "games/galvo/engine/screens/spawn_descriptors.h"
#include "games/galvo/engine/screens/text_scripts.h"

namespace galvo {

// Round end: time over, the two draws (kind 1, kind -1), the final round,
// the three bonus captions and the closing one.
inline constexpr auto kTimeOverCaption = text_script<24>(250, 0x2E, {{128, 160, "TIME OVER"}});
inline constexpr auto kDrawCaption = text_script<24>(250, 0x2E, {{156, 160, "DRAW"}});
inline constexpr auto kDoubleKoCaption = text_script<24>(250, 0x2E, {{140, 160, "DOUBLE KO"}});
inline constexpr auto kFinalRoundCaption = text_script<24>(250, 0x2E, {{128, 160, "FINAL ROUND"}});
inline constexpr auto kBonusCaptions = std::array{text_script<24>(200, 0x2E, {{96, 176, "VITAL BONUS"}}),
                                                  text_script<24>(212, 0x2E, {{96, 160, "TIME BONUS"}}),
                                                  text_script<24>(224, 0x2E, {{96, 144, "SCORE BONUS"}})};
inline constexpr auto kClosingCaption = text_script<24>(236, 0x2E, {{112, 112, "WELL DONE"}});
// The versus screen's caption (style 1) and the continue panel.
inline constexpr auto kVersusCaption = text_script<16>(200, 0x2E, {{176, 152, "VS"}});
inline constexpr auto kContinuePanel = text_script<24>(150, 0x2E, {{132, 160, "CONTINUE"}});

// The descriptors: the win-pose objects of side 0's and side 1's result,
// the winner caption, the three bonus counts (sub-types 0-2: their bonus
// bits), the special stage's result objects, the versus screen's list and
// portraits, a side's continue object, the continue panel's list and the
// portrait screen's lists.
inline constexpr Descriptor kWinPoses[2] = {descriptor(0, kTypeWinPose, 0, 96, 128),
                                            descriptor(1, kTypeWinPose, 0, 288, 128)};
inline constexpr Descriptor kWinnerCaption = descriptor(13, kTypeScreenStanding, 0, 192, 176);
inline constexpr Descriptor kBonusCounts[3] = {descriptor(0, kTypeBonusCount, 0, 192, 176),
                                               descriptor(1, kTypeBonusCount, 0, 192, 160),
                                               descriptor(2, kTypeBonusCount, 0, 192, 144)};
inline constexpr Descriptor kResultObject = descriptor(2, kTypeWinPose, 0, 192, 128);
inline constexpr auto kVersusList = descriptor_list<2>({descriptor(14, kTypeScreenStanding, 0, 192, 128),
                                                        descriptor(15, kTypeScreenStanding, 0, 192, 32)});
inline constexpr Descriptor kVersusPortraits[6] = {
    descriptor(16, kTypeScreenStanding, 0, 96, 128),  descriptor(17, kTypeScreenStanding, 0, 288, 128),
    descriptor(18, kTypeScreenStanding, 0, 96, 64),   descriptor(19, kTypeScreenStanding, 0, 288, 64),
    descriptor(20, kTypeScreenStanding, 0, 96, 192),  descriptor(21, kTypeScreenStanding, 0, 288, 192)};
inline constexpr Descriptor kContinueObjects[2] = {descriptor(22, kTypeScreenStanding, 0, 96, 128),
                                                   descriptor(23, kTypeScreenStanding, 0, 288, 128)};
inline constexpr auto kContinuePanelList = descriptor_list<1>({descriptor(24, kTypeScreenStanding, 0, 192, 96)});
inline constexpr Descriptor kContinuePanelEntries[3] = {descriptor(25, kTypeScreenStanding, 0, 160, 96),
                                                        descriptor(26, kTypeScreenStanding, 0, 224, 96),
                                                        descriptor(27, kTypeScreenStanding, 0, 192, 64)};
inline constexpr auto kPortraitLists = std::array{
    descriptor_list<1>({descriptor(28, kTypeScreenStanding, 0, 96, 128)}),
    descriptor_list<1>({descriptor(29, kTypeScreenStanding, 0, 288, 128)}),
    descriptor_list<1>({descriptor(30, kTypeScreenStanding, 0, 192, 200)})};

// Per character the voice of a continue taken (our own: sound codes).
inline constexpr uint8_t kContinueVoices[12] = {68, 68, 70, 68, 70, 70, 68, 70, 68, 70, 68, 70};
constexpr int32_t kGameOverVoice = 67, kGameOverVoice5 = 69;

// Per character 16 continue texts (a text number; bit 7: never chosen).
extern const uint8_t kContinueTexts[12][16];

}  // namespace galvo
