// Our own data of the attract sequence: its texts (text records and
// typewriter scripts in the writers' layout: column byte, row byte, attribute
// word, [delay word,] bytes ended by 64 with 47 for a new line), the
// background blocks and picture pairs of its screens, the demonstrations'
// players, the title screen's colour cycle, the title sprite arrangements and
// the story's sprite-table list. The program's own data comes with its game;
// these are short stand-ins that let every step of the sequence run.
#pragma once
#include <cstdint>

namespace tallowmere {

// Text records for the immediate writers, by version (0x0101, 0x0303, other).
extern const uint8_t* const kAttractCreditTexts[3];
// The press-start line, drawn and erased by the blink.
extern const uint8_t* const kAttractPressStart;
// The notice's two records.
extern const uint8_t* const kAttractNoticeTexts[2];

// Typewriter scripts. Title pictures by the version byte (0, not 0).
extern const uint8_t* const kAttractTitlePictures[2];
// Story texts by the version byte (0, not 0) and text index / 4 (0-5).
constexpr int kAttractStoryTextCount = 6;
extern const uint8_t* const kAttractStoryTexts[2][kAttractStoryTextCount];
// The third story's title text records by the version byte (0, not 0).
extern const uint8_t* const kAttractStoryTitles[2];

// Background blocks of a screen: two for layer 2, two for layer 3. A block
// past the map tables writes nothing.
struct AttractBlocks {
    int16_t layer2[2];
    int16_t layer3[2];
};
extern const AttractBlocks kAttractOpeningBlocks;
extern const AttractBlocks kAttractTitleABlocks;
extern const AttractBlocks kAttractTitleBBlocks;
extern const AttractBlocks kAttractStoryBlocks[3];      // the first picture's screen
extern const AttractBlocks kAttractStorySecondBlocks[3];  // after the scroll out
// The two picture pairs of each story (layer 2 blocks at the third and
// fourth block places), first and second.
extern const int16_t kAttractStoryPictures[3][2][2];
// The third story's sprite-table words up to the end word 0xFFFF.
extern const uint16_t kAttractStorySprites[];

// The demonstrations: per demonstration three players of (class, X, depth),
// the spawn script it plays (a stage's, or the third's own, the short
// stages': stage_tables.h; its first entry is the long the set-up puts at
// A5+0x2048) and the stage's sound code.
struct AttractDemoPlayer {
    uint8_t klass;
    uint16_t x, depth;
};
struct AttractDemo {
    AttractDemoPlayer players[3];
    uint8_t spawn_stage;
    uint16_t stage_sound;
};
extern const AttractDemo kAttractDemos[3];

// Title screen B's colour cycle: rows of five colour words; a row that begins
// with 0 ends the table.
constexpr int kAttractColourCycleRows = 5;
extern const uint16_t kAttractColourCycle[kAttractColourCycleRows][5];

// The four title sprite arrangements: sprite entries (x, y, code, attribute
// words), ended by an x of 0xFFFF.
extern const uint16_t* const kAttractTitleSprites[4];

}  // namespace tallowmere
