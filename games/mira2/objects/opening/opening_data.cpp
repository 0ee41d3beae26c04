/*
 * Builds the opening's tables: text items, maps and fades come from compile-time helpers, while
 * places, pairs and script positions are written out. opening_sequence walks the pages and places
 * the actors, the event routines index the introductions, logo and fade tables, and the spawn
 * templates index the prop and parallax scripts. Many of these tables are matched by position
 * alone, so entries that share an index must be moved together.
 */
#include "games/mira2/objects/opening/opening_data.h"

#include <cstddef>

#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

namespace {

// Four head bytes, then the characters. N counts the literal's closing zero, which is dropped, so
// the size is 4 + (N - 1) = N + 3. The text carries its own end, the @, and a / parts its two
// lines.
template <size_t N>
constexpr std::array<uint8_t, N + 3> page(int x, int y, const char (&text)[N]) {
    std::array<uint8_t, N + 3> a{};
    a[0] = static_cast<uint8_t>(x), a[1] = static_cast<uint8_t>(y), a[2] = 1, a[3] = 0;
    for (size_t i = 0; i + 1 < N; ++i) a[4 + i] = static_cast<uint8_t>(text[i]);
    return a;
}
// A typed item: the head, the wait (3 frames a character), the characters.
template <size_t N>
constexpr std::array<uint8_t, N + 5> typed(int x, int y, const char (&text)[N]) {
    // Two bytes longer than a page, for the wait between head and characters: "THE SCOUT@" has N
    // 11 and makes 6 + 10 = 16 bytes.
    std::array<uint8_t, N + 5> a{};
    a[0] = static_cast<uint8_t>(x), a[1] = static_cast<uint8_t>(y), a[2] = 3, a[3] = 0, a[4] = 3, a[5] = 0;
    for (size_t i = 0; i + 1 < N; ++i) a[6 + i] = static_cast<uint8_t>(text[i]);
    return a;
}

// The story pages: two lines in the middle of the picture, each from row 3
// of its column and at most 26 characters long, so that it lies inside the
// picture's columns that every display shows (30 to 251, the status strip
// past them being display setting 1's alone).
constexpr auto kPage1 = page(26, 3, "THE BORDER HAS FALLEN./THE ENEMY HOLDS THE COAST.@");
constexpr auto kPage2 = page(26, 3, "THEIR FORTRESS LIES/BEYOND THE MOUNTAINS.@");
constexpr auto kPage3 = page(26, 3, "A SMALL UNIT IS SENT/TO BREAK THEIR LINES.@");
constexpr auto kPage4 = page(26, 3, "THREE SOLDIERS STEP/FORWARD FOR THE TASK.@");
constexpr auto kPage5 = page(26, 3, "THE OPERATION BEGINS/AT DAWN.@");

constexpr auto kCaption1 = typed(30, 6, "THE SCOUT@");
constexpr auto kCaption2 = typed(30, 6, "THE GUNNER@");
constexpr auto kCaption3 = typed(30, 6, "THE SAPPER@");

constexpr ScriptPos script(uint32_t block, uint32_t offset = 0) { return script_pos(screens_id(block), offset); }

// Fills a map with a repeating pattern of four-byte cells: tile low byte, tile high byte, palette,
// and a last byte left 0.
template <int Blocks, int Bytes>
constexpr std::array<uint8_t, Blocks * Bytes> make_map(int tiles, uint8_t palette) {
    std::array<uint8_t, Blocks * Bytes> m{};
    for (int i = 0; i < Blocks * Bytes / 4; ++i) {
        // The 1 + keeps tile 0 out, so tiles run from 1 to the given count. Cell 16 with 79 tiles
        // gives 1 + 113 % 79 = 35.
        const int tile = 1 + (i * 7 + i / 16) % tiles;
        m[static_cast<size_t>(4 * i)] = static_cast<uint8_t>(tile);
        m[static_cast<size_t>(4 * i + 1)] = static_cast<uint8_t>(tile >> 8);
        m[static_cast<size_t>(4 * i + 2)] = palette;
    }
    return m;
}

// Indexed by table, step and colour. Only the top four bits change with the step, from 1 to 15;
// the rest depends on table and colour. Table 1, step 0, colour 2 gives 0x132D. opening_finale
// copies 32 bytes a step, which is these 16 colours, so the two sizes must agree.
constexpr std::array<std::array<std::array<uint16_t, 16>, 15>, 3> make_fades() {
    std::array<std::array<std::array<uint16_t, 16>, 15>, 3> f{};
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 15; ++s)
            for (int c = 0; c < 16; ++c)
                f[static_cast<size_t>(t)][static_cast<size_t>(s)][static_cast<size_t>(c)] =
                    static_cast<uint16_t>((s + 1) << 12 | ((c + t) & 15) << 8 | (c & 15) << 4 | (15 - c));
    return f;
}

// The script here is a default that most users replace after obj_init. Actor 885 of an
// introduction keeps it, since opening_introduce changes only its handler.
constexpr ObjectDescriptor make_kind() {
    return ObjectKind(0, 0x1d, kHandlerAnimStep, kHandlerAnimStep, script(kScriptOpeningActor)).speed(1);
}

}  // namespace

// The page loop has no count and stops at the null, which must stay last.
const uint8_t* const story_pages[kStoryPages + 1] = {kPage1.data(), kPage2.data(), kPage3.data(), kPage4.data(),
                                                     kPage5.data(), nullptr};

// Indexed by opening_step, so the order here is the order of appearance.
const Introduction introductions[kIntroductions] = {
    {kHandlerAnimStep, script(kScriptOpeningIntro), kCaption1.data()},
    {kHandlerAnimStep, script(kScriptOpeningIntro), kCaption2.data()},
    {kHandlerAnimStep, script(kScriptOpeningIntro), kCaption3.data()},
};
// Indexed by display mode, 0 to 2. Actor 886 stands on the same line, 40 pixels to the right in
// modes 0 and 1 and 48 in mode 2.
const ActorPlace intro_place_885[3] = {{120, 112}, {128, 112}, {160, 120}};
const ActorPlace intro_place_886[3] = {{160, 112}, {168, 112}, {208, 120}};

// Walks 40 frames in direction 16, pauses 30, walks 20 in direction 24 and 60 in direction 16: 150
// frames, then it stands.
const uint8_t walker_pairs[] = {40, 16, 30, 254, 20, 24, 60, 16, 0, 0};

// A square of two by two, 16 pixels apart, the right-hand column first.
const ActorPlace logo_places[4] = {{92, 97}, {92, 113}, {76, 97}, {76, 113}};
const ScriptPos logo_scripts[4] = {script(kScriptOpeningLogo), script(kScriptOpeningLogo),
                                   script(kScriptOpeningLogo), script(kScriptOpeningLogo)};

const std::array<std::array<std::array<uint16_t, 16>, 15>, 3> finale_fades = make_fades();
// Entry t takes fade table t, so the order must match finale_fades.
const PaletteRef finale_palettes[3] = {{0, 8}, {0, 9}, {3, 6}};

const std::array<uint8_t, kOpeningMapABlocks * 1024> opening_map_a = make_map<kOpeningMapABlocks, 1024>(79, 8);
const std::array<uint8_t, kOpeningMapBBlocks * 256> opening_map_b = make_map<kOpeningMapBBlocks, 256>(11, 4);
// Sixteen entries of 256 pixels cover 4096 pixels. An entry must stay below the block count, 9 for
// plane A and 11 for plane B, or the lookup would leave the map.
const uint8_t opening_blocks_a[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 6, 7, 8, 6, 7, 8, 6};
const uint8_t opening_blocks_b[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 1, 0};

const ObjectDescriptor opening_actor_kind = make_kind();
// Entry k belongs to the actor in slot k of pool A; entry 0 is the walker.
const ScriptPos opening_actor_scripts[3] = {script(kScriptOpeningWalker), script(kScriptOpeningActor),
                                            script(kScriptOpeningActor)};
const ScriptPos prop_scripts[24] = {
    script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp),
    script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp),
    script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp),
    script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp),
    script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp),
    script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp), script(kScriptOpeningProp),
};
// The first script of a pair runs from the spawn; the second is stored with the object until
// opening_finale switches to it.
const ScriptPos parallax_scripts[3][2] = {{script(kScriptOpeningParallax), script(kScriptOpeningProp)},
                                          {script(kScriptOpeningParallax), script(kScriptOpeningProp)},
                                          {script(kScriptOpeningParallax), script(kScriptOpeningProp)}};

}  // namespace mira2
