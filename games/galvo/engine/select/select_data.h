// The select screens' module data: the select file's list and layout, the
// captions, the common colours and the descriptors of their objects.
#pragma once
#include <cstdint>

#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/screens/spawn_descriptors.h"
#include "games/galvo/engine/screens/text_scripts.h"

namespace galvo {

// The select file's layout (our own): the screens' graphics block at 0x1000
// (where the stage buffer's half begins: layer 2 of the select, continue and
// between-match screens, at most 0xF000 bytes, below the kanji file the
// portrait screens load at 0x10000), then, past that file, its palettes
// (1024 colours) and its three blocks of screen-object data (below the
// portrait lists at 0x20000).
constexpr uint32_t kSelectFileBlock = 0x1000;
constexpr uint32_t kSelectFileBlockRoom = 0xF000;
constexpr uint32_t kSelectFilePalettes = 0x14000;
// The palette block's two runs of colours: the cell plane's (sets 0 and 1)
// and layer 2's (sets 4 and 5, from this set on).
constexpr int kSelectFileColours = 512;
constexpr int kSelectLayer2Set = 4;
constexpr uint32_t kSelectFileObjects[3] = {0x15000, 0x16000, 0x17000};
constexpr uint32_t kSelectFileBytes = 0x18000;
constexpr const char* kSelectFileName = "host0:galvo\\char\\g_sel.dat";

// The select file's place: the side buffer the side-mode byte names (the
// first when it is 1).
const uint8_t* select_file();
// Loads the select file (side-relative into the first side buffer), points
// the screen-object data into it, uploads its images, sets up layer 2 and
// takes its 1024 colours into source sets 0-3 and the common colours (128
// into set 8, 64 into set 7); the two palette words 0x4000 are set 6's
// colours 0 and 1.
void select_screen_setup();

// 192 colours of the screens' common palette (our own, 15-bit with the
// opaque bit): a grey ramp over the first 128, a blue ramp over the next 64.
constexpr std::array<uint16_t, 192> common_colours() {
    std::array<uint16_t, 192> c{};
    for (int i = 0; i < 128; ++i) {
        const auto v = static_cast<uint16_t>(i / 4);
        c[static_cast<size_t>(i)] = static_cast<uint16_t>(0x8000 | v | v << 5 | v << 10);
    }
    for (int i = 0; i < 64; ++i) c[static_cast<size_t>(128 + i)] = static_cast<uint16_t>(0x8000 | (i / 2) << 10);
    return c;
}
inline constexpr std::array<uint16_t, 192> kSelectCommonColours = common_colours();

// Text entries: the select captions from 200, each side's caption 16
// entries from 232 + 16 x side.
constexpr int kSideCaptionEntry = 232;
constexpr int kSideCaptionEntries = 16;
// The characters' names (ours), by id.
inline constexpr const char* kCharacterNames[12] = {"ARDEN", "BRISK", "CORVO", "DALIA", "EMBER", "FENRO",
                                                   "GARRA", "HOLLY", "IVAR",  "JUNO",  "KESTR", "LUMEN"};
// The select's font: the texture page (832, 256).
constexpr uint8_t kSelectFontFlags = 0x1D;
inline constexpr auto kSelectCaption = text_script<32>(200, 0x2E, {{132, 224, "SELECT"}});
inline constexpr auto kListSelectCaption = text_script<32>(200, 0x2E, {{112, 224, "CHOOSE"}});
inline constexpr auto kListOtherCaption = text_script<48>(200, 0x2E, {{88, 224, "CHOOSE RIVAL"}});

// The descriptors of the screens' objects: the map's location markers (type
// 30, variant = the location; sub-type 0 on the select, 1 on the map), the
// sides' cursors and portraits (31, sub-type = side, variant 0 the cursor, 1
// the portrait), the name plates (44; 98 for a beaten opponent's, grey), the
// travelling marker of the stage intro and of the map (46: its work bytes 0
// and 1 the departure and the destination), the chosen character's side
// marker (146, sub-type 1: always shown) and a joined side's portrait (57).
inline constexpr Descriptor kLocationMarker = descriptor(0, 30, 0, 192, 128);
inline constexpr Descriptor kSideCursor[2] = {descriptor(0, 31, 0, 64, 64), descriptor(1, 31, 0, 320, 64)};
inline constexpr Descriptor kSidePortrait[2] = {descriptor(0, 31, 0, 64, 128), descriptor(1, 31, 0, 320, 128)};
inline constexpr Descriptor kNamePlate = descriptor(0, 44, 0, 192, 64);
inline constexpr Descriptor kBeatenMark = descriptor(0, 98, 0, 192, 64);
inline constexpr Descriptor kJoinPortrait[2] = {descriptor(0, 57, 0, 64, 128), descriptor(1, 57, 0, 320, 128)};
inline constexpr Descriptor kMapFlight = descriptor(0, 46, 0, 192, 128);
inline constexpr Descriptor kChosenCharacter[2] = {descriptor(1, 146, 0, 64, 96), descriptor(1, 146, 0, 320, 96)};
// The final opponent's plate on the map (location 8's).
constexpr uint8_t kFinalOpponentPlate = 8;

}  // namespace galvo
