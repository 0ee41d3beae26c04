// The module's data of the screens between fights: the captions (text
// scripts), the descriptors of their objects, the versus portraits' colours,
// the continue texts and the characters' continue voices.
#pragma once
#include <array>
#include <cstdint>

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
// A special stage cleared (its judgement shows it; the special round end
// hides it before the win poses).
inline constexpr auto kClearedCaption = text_script<24>(250, 0x2E, {{112, 160, "STAGE CLEAR"}});
inline constexpr auto kClosingCaption = text_script<24>(236, 0x2E, {{112, 112, "WELL DONE"}});
// The game over's caption, and the new challenger's two captions, which take
// turns every 8 frames: A in the challenger's own 16 colours (row 11 of the
// text palette, set 8), B in the captions' usual row.
inline constexpr auto kGameOverCaption = text_script<24>(250, 0x2E, {{128, 160, "GAME OVER"}});
inline constexpr auto kChallengerCaptionA = text_script<32>(250, 0x2B, {{88, 160, "A NEW CHALLENGER"}});
inline constexpr auto kChallengerCaptionB = text_script<32>(250, 0x2E, {{88, 160, "A NEW CHALLENGER"}});
constexpr int kChallengerColourRow = 8 * 256 + 11 * 16;
inline constexpr uint16_t kChallengerColours[16] = {
    0x0000, 0x801F, 0x803F, 0x805F, 0x807F, 0x809F, 0x80BF, 0x80DF,
    0x80FF, 0x83FF, 0x83DF, 0x839F, 0x835F, 0x831F, 0x82DF, 0xFFFF};
// The versus screen's caption (style 1) and the continue panel.
inline constexpr auto kVersusCaption = text_script<16>(200, 0x2E, {{176, 152, "VS"}});
inline constexpr auto kContinuePanel = text_script<24>(150, 0x2E, {{132, 160, "CONTINUE"}});

// The descriptors: the special stage's result tokens of side 0 and side 1
// (type 63, sub-type = side: each adds 1 to the flow signal when it lands),
// the winner caption (72, its sub-type the caption), the three lines of the
// round bonus tally (59, sub-types 0-2: the tally flags stay up until the
// count is in the score), the special stage's result sequence (the
// winner's token, then the time and the points tallies, 64: each raises the
// flow signal), the versus screen's side markers (146, variant = side) and
// portraits (57, sub-type = side), a side's continue portrait (29), the
// continue panel's pictures and the portrait screen's (161, placed
// pictures).
// The round-start banner (34): sub-type 0 (its sound and the match counter)
// and sub-type 1 at the same point, (192, 112) of the picture (y counts up
// from the picture's foot at 256).
inline constexpr auto kRoundBannerList = descriptor_list<2>({descriptor(0, 34, 0, 192, 144, false),
                                                              descriptor(1, 34, 0, 192, 144)});
inline constexpr Descriptor kWinPoses[2] = {descriptor(0, 63, 0, 96, 128), descriptor(1, 63, 0, 288, 128)};
inline constexpr Descriptor kWinnerCaption = descriptor(6, 72, 0, 192, 176);
constexpr uint8_t kCaptionYouWin = 6, kCaptionYouLose = 7, kCaptionWinner = 8;
inline constexpr Descriptor kBonusCounts[3] = {descriptor(0, 59, 0, 192, 176), descriptor(1, 59, 0, 192, 160),
                                               descriptor(2, 59, 0, 192, 144)};
inline constexpr Descriptor kResultObjects[3] = {descriptor(0, 63, 0, 192, 128), descriptor(0, 64, 0, 192, 128),
                                                 descriptor(1, 64, 0, 192, 128)};
inline constexpr Descriptor kVersusMarker = descriptor(1, 146, 0, 192, 32);
inline constexpr Descriptor kVersusPortraits[6] = {
    descriptor(0, 57, 0, 96, 128), descriptor(1, 57, 0, 288, 128), descriptor(0, 57, 0, 96, 64),
    descriptor(1, 57, 0, 288, 64), descriptor(0, 57, 0, 96, 192),  descriptor(1, 57, 0, 288, 192)};
inline constexpr Descriptor kContinueObjects[2] = {descriptor(0, 29, 0, 96, 128), descriptor(0, 29, 0, 288, 128)};
inline constexpr auto kContinuePanelList = descriptor_list<1>({descriptor(4, 161, 0, 192, 96)});
inline constexpr Descriptor kContinuePanelEntries[3] = {descriptor(5, 161, 0, 160, 96), descriptor(6, 161, 0, 224, 96),
                                                        descriptor(7, 161, 0, 192, 64)};
inline constexpr auto kPortraitLists = std::array{descriptor_list<1>({descriptor(8, 161, 0, 96, 128)}),
                                                  descriptor_list<1>({descriptor(9, 161, 0, 288, 128)}),
                                                  descriptor_list<1>({descriptor(10, 161, 0, 192, 200)})};

// Per character the voice of a continue taken (our own: sound codes).
inline constexpr uint8_t kContinueVoices[12] = {68, 68, 70, 68, 70, 70, 68, 70, 68, 70, 68, 70};
constexpr int32_t kGameOverVoice = 67, kGameOverVoice5 = 69;

// Per character 16 continue texts (a text number; bit 7: never chosen).
extern const uint8_t kContinueTexts[12][16];

}  // namespace galvo
