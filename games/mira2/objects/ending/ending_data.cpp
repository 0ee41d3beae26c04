/*
 * Builds the ending's constant tables at compile time where they follow a pattern, and lists the
 * rest by hand. The roll text becomes fixed 13-byte lines with an end byte, which staff_roll.cpp
 * reads by advancing a cursor one line at a time. The two plane maps are generated from a
 * repeating tile formula and read there row by row. Placements, fade colours, caption and backdrop
 * stamp are plain data, and the object kinds join a layer, flags, a handler and a first script for
 * each sort of actor.
 */
#include "games/mira2/objects/ending/ending_data.h"

#include <array>
#include <cstddef>

#include "games/mira2/objects/ending/staff_roll.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

namespace {

// The roll: each line blank-padded to 13 characters, then the end mark.
constexpr const char* kRollLines[] = {
    "@   STAFF", "", "", "@ GAME DESIGN", "THE DESIGN", "TEAM", "", "@  PROGRAM", "THE PROGRAM", "TEAM", "",
    "@  GRAPHICS", "THE ART TEAM", "", "@   SOUND", "THE SOUND", "TEAM", "", "@  TESTING", "THE TEST TEAM", "",
    "@ THANKS TO", "ALL PLAYERS.", "", "", "THE END.",
};
// 26 lines at present, so the finished roll takes 26 * 13 + 1 = 339 bytes.
constexpr size_t kRollLineCount = sizeof kRollLines / sizeof kRollLines[0];

// Once a string's terminator is met, ended stays true and text[k] is read no further, so short
// strings are padded without reading past their end. "TEAM" gets nine blanks, "THE TEST TEAM"
// fills its line exactly, and a longer string would be cut at 13 characters without an error.
constexpr std::array<uint8_t, kRollLineCount * kRollLineChars + 1> make_roll() {
    std::array<uint8_t, kRollLineCount * kRollLineChars + 1> roll{};
    for (size_t line = 0; line < kRollLineCount; ++line) {
        const char* text = kRollLines[line];
        bool ended = false;
        for (size_t k = 0; k < kRollLineChars; ++k) {
            ended = ended || text[k] == 0;
            roll[line * kRollLineChars + k] = static_cast<uint8_t>(ended ? ' ' : text[k]);
        }
    }
    // The end mark follows the last line directly, at byte 338, where the cursor stands after 26
    // lines.
    roll[kRollLineCount * kRollLineChars] = kRollEnd;
    return roll;
}
constexpr auto kRoll = make_roll();

// The attribute is widened to 32 bits unsigned before the shift: tile 5 with attribute 8 gives
// 0x00080005.
constexpr uint32_t cell(uint16_t tile, uint16_t attribute) { return tile | static_cast<uint32_t>(attribute) << 16; }

// Tile numbers run from 1 to tiles, never 0, and each row starts three tiles further on than the
// one above. With 79 tiles, row 2, column 5 holds 1 + 11 = 12; row 31, column 15 holds 1 + 108 %
// 79 = 30.
template <int Rows, int Cells>
constexpr std::array<std::array<uint32_t, Cells>, Rows> make_map(int tiles, uint16_t palette) {
    std::array<std::array<uint32_t, Cells>, Rows> m{};
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cells; ++c)
            m[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                cell(static_cast<uint16_t>(1 + (r * 3 + c) % tiles), palette);
    return m;
}
constexpr auto kMapA = make_map<kEndingMapARows, kEndingMapACells>(79, 8);
constexpr auto kMapB = make_map<kEndingMapBRows, kEndingMapBCells>(11, 4);

constexpr ScriptPos script(uint32_t block) { return script_pos(screens_id(block), 0); }

// Each kind gets kHandlerAnimStep as its second handler; just the first one varies.
constexpr ObjectKind kind(uint8_t layer, uint8_t speed_class, uint8_t flags, uint32_t handler, ScriptPos s) {
    return ObjectKind(layer, flags, handler, kHandlerAnimStep, s).speed(speed_class);
}

// Actors are scenery: never freed off screen, never touched or hit.
constexpr uint8_t kSceneryFlags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;

}  // namespace

// The extern declarations in ending_data.h give these constants external linkage; without them a
// const at namespace scope would be private to this source.
const uint8_t* const staff_roll_text = kRoll.data();
const uint32_t staff_roll_text_bytes = kRoll.size();

const std::array<std::array<uint32_t, kEndingMapACells>, kEndingMapARows> ending_map_a = kMapA;
const std::array<std::array<uint32_t, kEndingMapBCells>, kEndingMapBRows> ending_map_b = kMapB;

// The first index is the player in front, the second the figure. The front figure stands at (192,
// 200) and the other two, in order, at (160, 216) and (224, 216): ending_placements[1][0] is (160,
// 216).
const FigurePlace ending_placements[3][3] = {
    // Player 1 in front.
    {{192, 200, script(kScriptFigureWalkIn)}, {160, 216, script(kScriptFigureWalkIn)}, {224, 216, script(kScriptFigureWalkIn)}},
    // Player 2 in front.
    {{160, 216, script(kScriptFigureWalkIn)}, {192, 200, script(kScriptFigureWalkIn)}, {224, 216, script(kScriptFigureWalkIn)}},
    // Player 3 in front.
    {{160, 216, script(kScriptFigureWalkIn)}, {224, 216, script(kScriptFigureWalkIn)}, {192, 200, script(kScriptFigureWalkIn)}},
};

// The low twelve bits of a column are the same in all eight rows; just the top four bits rise, 1,
// 3, 5 up to 15. A changed colour therefore has to be changed in each row.
const uint16_t ending_fade_table[kEndingFadeSteps][16] = {
    {0x1321, 0x1432, 0x1543, 0x1654, 0x1765, 0x1876, 0x1987, 0x1A98, 0x1BA9, 0x1CBA, 0x1DCB, 0x1EDC, 0x1FED, 0x1FFE, 0x1FFF, 0x1FFF},
    {0x3321, 0x3432, 0x3543, 0x3654, 0x3765, 0x3876, 0x3987, 0x3A98, 0x3BA9, 0x3CBA, 0x3DCB, 0x3EDC, 0x3FED, 0x3FFE, 0x3FFF, 0x3FFF},
    {0x5321, 0x5432, 0x5543, 0x5654, 0x5765, 0x5876, 0x5987, 0x5A98, 0x5BA9, 0x5CBA, 0x5DCB, 0x5EDC, 0x5FED, 0x5FFE, 0x5FFF, 0x5FFF},
    {0x7321, 0x7432, 0x7543, 0x7654, 0x7765, 0x7876, 0x7987, 0x7A98, 0x7BA9, 0x7CBA, 0x7DCB, 0x7EDC, 0x7FED, 0x7FFE, 0x7FFF, 0x7FFF},
    {0x9321, 0x9432, 0x9543, 0x9654, 0x9765, 0x9876, 0x9987, 0x9A98, 0x9BA9, 0x9CBA, 0x9DCB, 0x9EDC, 0x9FED, 0x9FFE, 0x9FFF, 0x9FFF},
    {0xB321, 0xB432, 0xB543, 0xB654, 0xB765, 0xB876, 0xB987, 0xBA98, 0xBBA9, 0xBCBA, 0xBDCB, 0xBEDC, 0xBFED, 0xBFFE, 0xBFFF, 0xBFFF},
    {0xD321, 0xD432, 0xD543, 0xD654, 0xD765, 0xD876, 0xD987, 0xDA98, 0xDBA9, 0xDCBA, 0xDDCB, 0xDEDC, 0xDFED, 0xDFFE, 0xDFFF, 0xDFFF},
    {0xF321, 0xF432, 0xF543, 0xF654, 0xF765, 0xF876, 0xF987, 0xFA98, 0xFBA9, 0xFCBA, 0xFDCB, 0xFEDC, 0xFFED, 0xFFFE, 0xFFFF, 0xFFFF},
};

// The first word packs two bytes, 12 low and 20 high: 20 * 256 + 12 = 5132. Each letter then takes
// a whole 16-bit word.
const uint16_t ending_caption[] = {static_cast<uint16_t>(12 | 20 << 8), kCaptionPalette,
                                   'M', 'I', 'S', 'S', 'I', 'O', 'N', ' ', 'C', 'O', 'M', 'P', 'L', 'E', 'T', 'E', 0x4040};

// Two columns of three cells: (tile, attribute) each.
constexpr uint16_t kEndingBackdropCells[] = {40, 8, 41, 8, 42, 8, 56, 8, 57, 8, 58, 8};
// The 3 and 2 must agree with the array: six cells of two words each, 12 words.
const MapStampBlock ending_backdrop_stamp = {3, 2, kEndingBackdropCells};

const ObjectDescriptor ending_figure_kind = kind(4, 8, kSceneryFlags, kHandlerAnimStep, script(kScriptFigureStand));
const ObjectDescriptor ending_actor_kind = kind(5, 8, kSceneryFlags, kHandlerAnimStep, script(kScriptSignalActor));
// 0x1e is 2 + 4 + 8 + 16, the same value as kSceneryFlags. The handler reads the leader's slot
// number and two scripts from the object, so they have to be filled in after it is made.
const ObjectDescriptor ending_follower_kind =
    kind(5, 8, 0x1e, screens_id(kEndingFollowerStep), script(kScriptFigureStand));
const ObjectDescriptor ending_prop_kind = kind(5, 0, kSceneryFlags, kHandlerAnimStep, script(kScriptProp));
const ObjectDescriptor roll_actor_kind = kind(1, 0, kSceneryFlags, kHandlerAnimStep, script(kScriptFigureStand));

}  // namespace mira2
