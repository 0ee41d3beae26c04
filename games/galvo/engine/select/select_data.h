// The select screens' module data: the select file's list and layout, the
// captions, the common colours and the descriptors of their objects.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/screen_objects_seam.h"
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
inline constexpr auto kSelectCaption = text_script<32>(200, 0x2E, {{132, 224, "SELECT"}});
inline constexpr auto kListSelectCaption = text_script<32>(200, 0x2E, {{112, 224, "CHOOSE"}});
inline constexpr auto kListOtherCaption = text_script<48>(200, 0x2E, {{88, 224, "CHOOSE RIVAL"}});

// The descriptors (stand-in types of battle/screen_objects_seam.h).
inline constexpr auto kSelectList = descriptor_list<2>({descriptor(0, kTypeScreenStanding, 0, 192, 128),
                                                        descriptor(1, kTypeScreenStanding, 0, 192, 16)});
inline constexpr Descriptor kSelectBoard = descriptor(2, kTypeScreenStanding, 0, 192, 64);
inline constexpr Descriptor kJoinPortrait[2] = {descriptor(3, kTypeScreenStanding, 0, 64, 128),
                                                descriptor(4, kTypeScreenStanding, 0, 320, 128)};
inline constexpr Descriptor kBeatenMark = descriptor(5, kTypeScreenStanding, 0, 192, 64);
inline constexpr Descriptor kStageIntro = descriptor(0, kTypeStageIntro, 0, 192, 128);
inline constexpr Descriptor kChosenCharacter = descriptor(6, kTypeScreenStanding, 0, 192, 128);
inline constexpr auto kNextOpponentList = descriptor_list<1>({descriptor(7, kTypeScreenStanding, 0, 192, 128)});
inline constexpr Descriptor kMapObject = descriptor(1, kTypeStageIntro, 0, 192, 128);
inline constexpr Descriptor kSideFrame[2] = {descriptor(8, kTypeScreenStanding, 0, 64, 64),
                                             descriptor(9, kTypeScreenStanding, 0, 320, 64)};
inline constexpr Descriptor kSidePortrait[2] = {descriptor(10, kTypeScreenStanding, 0, 64, 128),
                                                descriptor(11, kTypeScreenStanding, 0, 320, 128)};
inline constexpr Descriptor kFinalOpponent = descriptor(12, kTypeScreenStanding, 0, 192, 160);

}  // namespace galvo
