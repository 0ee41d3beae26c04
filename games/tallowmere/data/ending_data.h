// Our own data of the ending: the story text (bytes, 47 ends a line, 64 the
// text), the closing texts in the immediate writers' records (column byte,
// row byte, attribute word, text), the epilogue script, the closing
// picture's player places and the players' animation records by class. The
// program's own data comes with its game; these are short data of our own.
#pragma once
#include <cstdint>

namespace tallowmere {

extern const uint8_t kEndingStory[];
// The text printed between the story and the epilogue.
extern const uint8_t kEndingClosingText[];
// The epilogue's last three texts: two byte texts and one 2x2 word text.
extern const uint8_t kEndingLastTexts0[];
extern const uint8_t kEndingLastTexts1[];
extern const uint8_t kEndingLastWords[];

// Epilogue script entries: parameter byte, command byte (0 an action,
// positive a hold, negative the closing), wait in frames. Our script makes
// the twenty script actors (the action's parameter is the actor's number) in
// five groups, 0-3, 4, 5-9, 10-15 and 16-19, 16 frames after each actor and
// 300 after a group's last, then closes.
struct EpilogueEntry {
    uint8_t parameter;
    int8_t command;
    uint16_t wait;
};
constexpr int kEpilogueActors = 20;
constexpr int kEpilogueEntries = kEpilogueActors + 1;
constexpr uint16_t kEpilogueActorWait = 16, kEpilogueGroupWait = 300, kEpilogueClosingWait = 60;
extern const EpilogueEntry kEpilogueScript[kEpilogueEntries];

// The closing picture's places (x, depth) by the number of active players
// less 1 and the count-down index.
struct EndingPlace {
    int16_t x, depth;
};
extern const EndingPlace kEndingPlaces[3][3];

// One 8-byte animation record a class (0-4): frame descriptor long, ticks
// byte, control byte, extra word.
extern const uint32_t kEndingClassAnimations[5][2];

}  // namespace tallowmere
