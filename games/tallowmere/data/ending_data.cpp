/*
 * Holds the ending's texts, timed script, places and animation records as constant tables, with no
 * code to run.
 */
#include "games/tallowmere/data/ending_data.h"

namespace tallowmere {

// A lone "/" makes an empty line. The pieces join into one literal, so only the last has the '@'.
const uint8_t kEndingStory[] =
    "THE DARK ONE HAS FALLEN/"
    "AND THE VALLEY IS FREE/"
    "/"
    "THE HEROES WENT HOME/"
    "EACH BY HIS OWN ROAD/"
    "/"
    "BUT THE ROAD OF THE KINGS/"
    "WILL CALL THEM AGAIN/"
    "@";

const uint8_t kEndingClosingText[] = {10, 14, 0, 0, 'T', 'H', 'E', ' ', 'E', 'N', 'D', 64};
const uint8_t kEndingLastTexts0[] = {8, 10, 0, 0, 'T', 'H', 'A', 'N', 'K', ' ', 'Y', 'O', 'U', 64};
const uint8_t kEndingLastTexts1[] = {8, 12, 0, 0, 'F', 'O', 'R', ' ', 'P', 'L', 'A', 'Y', 'I', 'N', 'G', 64};
// Tiles of the game's large font, in a 2x2 word text.
const uint8_t kEndingLastWords[] = {8, 16, 0, 0, 0x48, 0x0D, 0x4A, 0x0D, 0x40, 0x40};

namespace {
// A group's last actor has the long wait, so actor 4, a group of one, gets it at once. Before the
// closing entry the waits add up to 15 * 16 + 5 * 300 = 1740 frames.
constexpr uint16_t kActor = kEpilogueActorWait, kGroup = kEpilogueGroupWait;
}  // namespace

// Groups 0-3, 4, 5-9, 10-15, 16-19.
const EpilogueEntry kEpilogueScript[kEpilogueEntries] = {
    {0, 0, kActor}, {1, 0, kActor}, {2, 0, kActor}, {3, 0, kGroup}, {4, 0, kGroup}, {5, 0, kActor},
    {6, 0, kActor}, {7, 0, kActor}, {8, 0, kActor}, {9, 0, kGroup}, {10, 0, kActor}, {11, 0, kActor},
    {12, 0, kActor}, {13, 0, kActor}, {14, 0, kActor}, {15, 0, kGroup}, {16, 0, kActor}, {17, 0, kActor},
    {18, 0, kActor}, {19, 0, kGroup}, {0, -1, kEpilogueClosingWait},
};

// Row n fills n + 1 places; the zero pairs are padding.
const EndingPlace kEndingPlaces[3][3] = {
    {{160, 120}, {0, 0}, {0, 0}},
    {{200, 120}, {120, 120}, {0, 0}},
    {{240, 120}, {160, 110}, {80, 120}},
};

// The second long is 0x0000FE01: low byte first, ticks 1, control 0xFE, extra word 0.
const uint32_t kEndingClassAnimations[5][2] = {
    {0, 1u | 0xFEu << 8}, {0, 1u | 0xFEu << 8}, {0, 1u | 0xFEu << 8}, {0, 1u | 0xFEu << 8}, {0, 1u | 0xFEu << 8},
};

}  // namespace tallowmere
