// The display words of the work block: what the game's tasks change and the
// renderer turns into a picture every frame (the sprite lists, the backdrop
// colour, the text planes' scroll, the palette cycler's counters). They lie
// in GameState, so a cycle of play starts them at 0. The planes' scroll
// positions are the camera's (GameState::world, ../state/world_words.h).
#pragma once
#include <cstdint>

namespace mira2 {

// One sprite-list entry: a block of 16 x 16 tiles at (x, y). Attributes:
// bits 0-4 palette, 0x20 X flip, 0x40 Y flip, bits 8-11 columns - 1, bits
// 12-15 rows - 1. Tile 0 is an empty entry.
struct SpriteEntry {
    int16_t x;
    int16_t y;
    uint16_t tile;
    uint16_t attributes;
};
static_assert(sizeof(SpriteEntry) == 8);

constexpr int kSpriteListEntries = 256;
// A cleared entry: tile 0x2600 (9728), which draws tile 0, absent from every
// tile table.
constexpr uint16_t kSpriteTileCleared = 0x2600;

struct DisplayWords {
    SpriteEntry sprite_lists[2][kSpriteListEntries];
    SpriteEntry* sprite_list;  // the list the renderer draws, or null
    uint16_t backdrop;        // the backdrop's game colour
    uint16_t brightness;      // the second tint word: a fade-out steps it down into the backdrop
    uint16_t tint;            // the screen tint word (the title's light-up lowers it)
    int16_t side_mask_width;  // 48 while mode 1's side masks show, else 0
    int32_t rotated_shift;    // shifts the picture of modes 0 and 1 along the screen's y
    int32_t text_x;           // the text planes' scroll, 16.16 pixels
    int32_t text_y;
    uint8_t cycle[8][2];      // per palette-cycle channel: frames left, step 0-5
};

}  // namespace mira2
