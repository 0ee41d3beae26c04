// The opening's data (our own): the five story pages, the introduction
// tables of the characters, the actors' places, the walking actor's pairs,
// the finale's logo pieces and fade tables, the opening maps of both planes
// and their block tables, and the opening actors' descriptor.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kStoryPages = 5;
// The pages' 8-bit text items, then null.
extern const uint8_t* const story_pages[kStoryPages + 1];

// One character's introduction: actor 885's active handler, actor 886's
// script, the typed caption (a typed 8-bit item).
struct Introduction {
    uint32_t handler_885;
    ScriptPos script_886;
    const uint8_t* caption;
};
constexpr int kIntroductions = 3;
extern const Introduction introductions[kIntroductions];
// Actors 885 and 886 by display mode, whole pixels.
struct ActorPlace {
    int16_t x, y;
};
extern const ActorPlace intro_place_885[3], intro_place_886[3];

// The walking actor 880's (frame count, direction) pairs; a count of 0 ends
// the list (the actor then stands), direction 254 keeps the direction.
extern const uint8_t walker_pairs[];

// The finale's four logo pieces (886-889): places and scripts.
extern const ActorPlace logo_places[4];
extern const ScriptPos logo_scripts[4];
// Its three fade tables: 15 steps of 16 colours each, for three palettes.
extern const std::array<std::array<std::array<uint16_t, 16>, 15>, 3> finale_fades;
struct PaletteRef {
    uint8_t bank, palette;
};
extern const PaletteRef finale_palettes[3];
// The palette row lit as a character comes in, and the story pages' two.
constexpr PaletteRef kIntroPalette = {0, 5};
constexpr PaletteRef kStoryPalettes[2] = {{1, 1}, {1, 2}};

// The opening maps: plane A in blocks of 1024 bytes (16 columns of 16 cells),
// plane B in blocks of 256 (8 columns of 8 cells); a block table picks the
// block of each 256 pixels of the map, right to left.
constexpr int kOpeningMapABlocks = 9, kOpeningMapBBlocks = 11;
extern const std::array<uint8_t, kOpeningMapABlocks * 1024> opening_map_a;
extern const std::array<uint8_t, kOpeningMapBBlocks * 256> opening_map_b;
extern const uint8_t opening_blocks_a[16], opening_blocks_b[16];

// Every opening actor (params 880-891) starts from this kind.
extern const ObjectDescriptor opening_actor_kind;
// The story pages' three actors: their scripts.
extern const ScriptPos opening_actor_scripts[3];
// The props' 24 scripts (opening_prop_spawn_1 to _24) and the parallax
// pieces' three pairs.
extern const ScriptPos prop_scripts[24];
extern const ScriptPos parallax_scripts[3][2];

}  // namespace mira2
