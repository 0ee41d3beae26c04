// The test card, which a test runs as the attract task (routine_log.h): a picture
// drawn through the program's writers. Layer 3's map filled with stage
// blocks, a band of a layer 2 block whose cells lie in front of the sprites
// by the priority mask, four 4 x 4 sprites (plain, mirrored across, mirrored
// up, both) built into the sprite tables from draw list 0 every frame and
// swinging sideways, two lines of text on layer 1, and every bank faded in
// from black and out again on a fade task.
#pragma once
#include <cstdint>

namespace tallowmere {

// The card's timing: a fade in starts at frame 0 of each cycle, the fade out
// at kTestCardFadeOutFrame; each fade is 16 steps a frame apart.
constexpr int kTestCardCycleFrames = 240;
constexpr int kTestCardFadeOutFrame = 200;
constexpr uint8_t kTestCardFadeSlot = 0x10;

// The card's layer 2 band (rows 5-9 of columns 4-19, priority group 1) and
// its sprites' slots (the first four of list A's storage).
constexpr int kTestCardBandFirstRow = 5, kTestCardBandRows = 5;
constexpr int kTestCardBandFirstColumn = 4, kTestCardBandColumns = 16;
constexpr int kTestCardSprites = 4;
constexpr uint16_t kTestCardPriorityGroup = 1;
constexpr int32_t kTestCardMaskSet = 6;  // priority-mask set: group 1 = 0x5DFD, pen 2 in front, pen 1 behind

// Draws the card and keeps it going; never returns.
[[noreturn]] void test_card_task();

// Puts the card's layers, palettes and masks in place (the task's first
// frame); the sprites follow each frame with test_card_sprites_build.
void test_card_setup();
// Moves the four sprites to frame `t` of the cycle and builds the sprite
// table from draw list 0.
void test_card_sprites_build(int t);

}  // namespace tallowmere
