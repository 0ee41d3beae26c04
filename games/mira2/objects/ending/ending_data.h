// The ending's data (our own): the staff roll's text, the ending's two plane
// maps, the figures' placement tables, the fade table, the closing caption,
// and the descriptors of the ending's actors.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

extern const uint8_t* const staff_roll_text;
extern const uint32_t staff_roll_text_bytes;

constexpr int32_t kEndingMapARows = 32, kEndingMapACells = 16;
constexpr int32_t kEndingMapBRows = 16, kEndingMapBCells = 8;
// Cells: tile word in the low half, attribute word in the high half.
extern const std::array<std::array<uint32_t, kEndingMapACells>, kEndingMapARows> ending_map_a;
extern const std::array<std::array<uint32_t, kEndingMapBCells>, kEndingMapBRows> ending_map_b;

// A figure's place in the scene: x, y (whole pixels) and its script.
struct FigurePlace {
    int16_t x, y;
    ScriptPos script;
};
// By the player with the most health: the three figures 750-752.
extern const FigurePlace ending_placements[3][3];

// Eight steps of 16 colours for the eight palettes the scene fades.
constexpr int32_t kEndingFadeSteps = 8, kEndingFadePalettes = 8;
extern const uint16_t ending_fade_table[kEndingFadeSteps][16];
constexpr int32_t kEndingFadeBank = 2;  // palettes 0-7 of bank 2

extern const uint16_t ending_caption[];
// The tile stamp of the scene's backdrop in plane A.
extern const MapStampBlock ending_backdrop_stamp;
constexpr int32_t kCaptionPalette = 9;  // bank 1's palette of the caption

extern const ObjectDescriptor ending_figure_kind;   // 750-752
extern const ObjectDescriptor ending_actor_kind;    // 753
extern const ObjectDescriptor ending_follower_kind; // 754-756
extern const ObjectDescriptor ending_prop_kind;     // 768
extern const ObjectDescriptor roll_actor_kind;      // 760-767

// The roll actors' positions, whole pixels.
struct RollPlace {
    int16_t x, y;
};
constexpr RollPlace kRollWaiting[2] = {{124, 192}, {124, 128}};
constexpr int16_t kRollFallingX = 288;
constexpr int16_t kRollFallingY[5] = {0, 64, 128, 192, 256};
constexpr RollPlace kRollPinnedLeader = {200, 60}, kRollBobbingLeader = {60, 150};

}  // namespace mira2
