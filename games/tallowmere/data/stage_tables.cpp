#include "games/tallowmere/data/stage_tables.h"

#include <array>
#include <cstddef>

namespace tallowmere {

namespace {

// ---- Spawn scripts -------------------------------------------------------------------

constexpr uint16_t kEnd = 0xFFFF;

constexpr SpawnEntryData spawn(uint16_t at, uint16_t x, uint16_t y, uint16_t depth, uint16_t type, uint8_t kind,
                               uint8_t parameter, uint8_t condition, uint16_t word72 = 0, uint8_t camera = 0) {
    return {at, x, y, depth, type, kind, camera, parameter, condition, word72};
}
// A routine call: the id in the entry's last four bytes; x is the routine's datum.
constexpr SpawnEntryData call(uint16_t at, uint16_t id, uint16_t datum) {
    return {at, datum, 0, 0, 0, 24, 0, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 0};
}
constexpr SpawnEntryData end_entry() { return {kEnd, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }

// Condition bytes: player count in bits 0-1, difficulty sense bit 2, threshold bits 4-7.
constexpr uint8_t kAny = 0x00, kTwoPlayers = 0x01, kThreePlayers = 0x02, kHalt = 0x03;
constexpr uint8_t at_least(int level) { return static_cast<uint8_t>(level << 4); }
constexpr uint8_t at_most(int level) { return static_cast<uint8_t>(level << 4 | 4); }

// Stage 0 walks through every kind and condition; the others are short.
constexpr SpawnEntryData kStage0[] = {
    spawn(0, 200, 0, 40, 0x10, 0, 1, kAny),          // list A, lower half
    spawn(0, 220, 0, 48, 0x10, 4, 2, kAny),          // list A, upper half
    spawn(32, 330, 0, 44, 0x08, 0, 0, kAny),         // a brawler (variant 0)
    spawn(64, 240, 0, 40, 0x30, 8, 3, kTwoPlayers),  // list D (an empty type), lower half
    spawn(64, 260, 0, 56, 0x14, 12, 4, kThreePlayers),
    spawn(128, 300, 16, 40, 0x18, 16, 5, at_least(2)),  // list F
    spawn(128, 310, 0, 44, 0x04, 20, 6, at_most(1)),    // list G
    call(192, kSpawnRoutineTimerRaise, 60),
    spawn(256, 340, 0, 40, 0x10, 28, 7, kAny, 0x0100),  // list A, either half
    spawn(256, 360, 0, 48, 0x30, 32, 8, kAny, 0x0200),  // list D, either half
    spawn(304, 320, 0, 0, 0x74, 0, 0, kAny),            // the hurling brute (list A, lower half), its boss
    spawn(320, 380, 0, 40, 0x1C, 8, 9, kHalt),          // a fight that holds the stage
    spawn(384, 400, 0, 40, 0x10, 0, 10, kAny, 0, 1),    // by the second camera
    end_entry(),
};
constexpr SpawnEntryData kShortStage[] = {
    spawn(0, 220, 0, 44, 0x10, 28, 1, kAny),
    spawn(96, 260, 0, 40, 0x30, 32, 2, at_least(1)),
    call(160, kSpawnRoutineTimerRaise, 40),
    spawn(224, 300, 0, 48, 0x10, 0, 3, kTwoPlayers),
    end_entry(),
};
// Stage 1 is the dropping boss's: its first body, from list A's lower half.
constexpr SpawnEntryData kStage1[] = {
    spawn(0, 200, 0, 72, 0x00, 0, 0, kAny),
    end_entry(),
};
// Stage 2 starts the stage objects of list D: the banner, a palette script, a
// scenery piece, the wave script (its crates of every kind, the contact lock
// and the section transition, stage_object_tables.h), the ambush spawners of
// ambush 1 (a crate, a scenery piece, a palette script, an empty type, the
// enemy with random tactics and message window 1) and of ambush 3 (a
// releasing container and a grappler, the camera locked at X 96 until they
// are beaten) and the side spawner at once, so that a game resumed in this
// stage meets them in its first frames of play; the timed wave controller,
// which ends the stage when its waves are done, at camera X 384.
constexpr SpawnEntryData kStage2[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),      // the banner
    spawn(0, 0, 0, 0, 0x04, 32, 0, kAny),      // palette script 0
    spawn(0, 300, 0, 60, 0x08, 32, 0, kAny),   // scenery piece 0
    spawn(0, 0, 0, 0, 0x0C, 32, 0, kAny),      // the wave script
    spawn(0, 0, 0, 0, 0x10, 32, 1, kAny),      // ambush 1
    spawn(0, 0, 0, 0, 0x10, 32, 3, kAny),      // ambush 3
    spawn(0, 0, 0, 0, 0x48, 32, 0, kAny),      // the side spawner
    spawn(384, 0, 0, 0, 0x4C, 32, 0, kAny),    // the timed wave controller
    end_entry(),
};
// Stage 3 is the parrying boss's: its light column (list F type 108) comes
// down at once.
constexpr SpawnEntryData kStage3[] = {
    spawn(0, 0, 0, 0, 108, 16, 0, kAny),
    end_entry(),
};
// Stage 4 is the acrobat pair's: the GO prompt stays off, its twin column
// (list F type 48) comes down at once and sets down the pair (list A type
// 68). The first demonstration, which plays stage 4's ground, has a script
// of its own.
constexpr SpawnEntryData kStage4[] = {
    call(0, kSpawnRoutinePromptOff, 0),
    spawn(0, 0, 0, 0, 0x30, 16, 0, kAny),  // the twin column
    end_entry(),
};
constexpr SpawnEntryData kFirstDemonstration[] = {
    call(0, kSpawnRoutinePromptOff, 0),
    spawn(0, 240, 0, 40, 0x18, 16, 1, kAny),
    spawn(128, 300, 0, 40, 0x1C, 12, 2, kHalt),
    end_entry(),
};
// Stage 5: the diving boss. It stands the camera at X 0 for its fight; once
// its removal frees the camera and the players walk on to the stage's limit
// the strolling messenger (list F type 60) walks in, and its message window
// 2 ends the stage (variant 0 hands over to no scene of its own).
constexpr SpawnEntryData kStage5[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),     // the banner
    spawn(0, 300, 0, 80, 0x30, 28, 0, kAny),  // the diving boss, variant 0 (list A, either half)
    spawn(896, 0, 0, 0, 0x3C, 16, 0, kAny),   // the strolling messenger, whose message ends the stage
    end_entry(),
};

// Stage 6 holds the grappling boss (list A type 52, main instance), who waits
// for the camera at X 896 and brings its list-B companion.
constexpr SpawnEntryData kStage6[] = {
    spawn(0, 1328, 0, 88, 0x34, 0, 0, kAny),
    end_entry(),
};

// Stage 7 ends with the hovering trio: its arena event (list D type 80)
// waits for the camera at X 1600, scrolls the background while debris falls,
// and at X 1920 stands the camera and places the trio (list A type 64).
constexpr SpawnEntryData kStage7[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),  // the banner
    spawn(0, 0, 0, 0, 0x50, 32, 0, kAny),  // the arena event
    end_entry(),
};

// Stage 8 brings the later small enemies: bobbing flyers from both edges
// (list A type 128, by where they are placed), a lone leaping thrower (type
// 96, kind 0) and a squad of five (kind 1, the leader at place 0), and items
// lying on the floor (list G type 4, kinds 3 and 6), which may call the item
// thief (list-A type 72) when they lie too long; at the camera's limit, X
// 2688, the strolling messenger (list F type 60), whose message ends the stage.
constexpr SpawnEntryData kStage8[] = {
    spawn(0, 100, 0, 40, 0x80, 0, 0, kAny),     // a flyer from the left edge
    spawn(0, 300, 0, 40, 0x80, 28, 0, kAny),    // a flyer from the right edge
    spawn(0, 300, 0, 60, 0x60, 0, 0, kAny),     // a lone leaping thrower
    spawn(0, 0, 0, 60, 0x60, 0, 1, kAny),       // a squad's leader
    spawn(224, 250, 0, 40, 0x80, 28, 0, kAny),  // a flyer from the right edge
    spawn(224, 200, 0, 60, 0x04, 20, 3, kAny),  // an item of kind 3
    spawn(224, 230, 0, 76, 0x04, 20, 6, kAny),  // an item of kind 6
    spawn(2688, 0, 0, 0, 0x3C, 16, 0, kAny),    // at the camera's limit the strolling messenger ends the stage
    end_entry(),
};

// Stage 9 is the raiders' stage: the timed wave controller sends brawlers
// (list A type 100, kind 4) in from the screen's edges riding swooping
// grabbers' passing forms, one rides in at once; a swooping grabber (type
// 88) and clinging leapers (type 112) lie in wait, the wave controller
// (list D type 40) sends more grabbers in from the edges and, from camera X
// 768, holds the camera until its quota is beaten; a brawler drops from
// above (kind 3); at the camera's limit, X 1664, the strolling messenger
// (list F type 60), whose message ends the stage.
constexpr SpawnEntryData kStage9[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),       // the banner
    spawn(0, 0, 0, 0, 0x4C, 32, 0, kAny),       // the timed wave controller
    spawn(0, 384, 0, 80, 0x64, 28, 4, kAny),    // a brawler riding in from the right
    spawn(0, 200, 0, 70, 0x58, 28, 0, kAny),    // a swooping grabber
    spawn(0, 300, 0, 60, 0x70, 28, 0, kAny),    // a clinging leaper
    spawn(128, 0, 0, 0, 0x28, 32, 0, kAny),     // the wave controller
    spawn(192, 340, 0, 90, 0x70, 28, 0, kAny),  // a second leaper
    spawn(256, 192, 0, 60, 0x64, 28, 3, kAny),  // a brawler dropping from above
    spawn(1664, 0, 0, 0, 0x3C, 16, 0, kAny),    // at the camera's limit the strolling messenger ends the stage
    end_entry(),
};

// Stage 10 is the ring's: its controller (list F type 104) and the eight
// satellites it makes. The third demonstration, which plays stage 10's
// ground, takes the short stages' script of its own (kDemonstrationScript).
constexpr SpawnEntryData kStage10[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),   // the banner
    spawn(0, 0, 0, 0, 0x68, 16, 0, kAny),   // the ring's controller
    end_entry(),
};

// Stage 15, the last, is the boss's drawn by the background layers (list D
// type 84, lower half), with its two grabbers.
constexpr SpawnEntryData kStage15[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),      // the banner
    spawn(0, 0, 0, 0, 0x54, 8, 0, kAny),       // the boss drawn by the layers
    end_entry(),
};

// Stage 11 is the striding boss's (list A type 132, role 0), with its
// attached striker (type 84) riding on it.
constexpr SpawnEntryData kStage11[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),     // the banner
    spawn(0, 300, 0, 80, 0x84, 28, 0, kAny),  // the striding boss
    end_entry(),
};

// Stage 12 is the giants': the boss pair (list F type 152) walks two giants
// (list A type 136) in from both sides of the camera, which it stands.
constexpr SpawnEntryData kStage12[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),   // the banner
    spawn(0, 0, 0, 0, 0x98, 16, 0, kAny),   // the boss pair
    end_entry(),
};

// Stage 13 is the stomping boss's (list A type 104), with its two limbs.
constexpr SpawnEntryData kStage13[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),     // the banner
    spawn(0, 300, 0, 80, 0x68, 28, 0, kAny),  // the stomping boss
    end_entry(),
};

// Stage 14 is the floating arena boss's (list A type 92): its arena of X
// 1560 to 1896 lies in the view the stage's camera stops at, X 1536.
constexpr SpawnEntryData kStage14[] = {
    spawn(0, 0, 0, 0, 0x00, 32, 0, kAny),        // the banner
    spawn(1536, 164, 0, 96, 0x5C, 28, 0, kAny),  // the floating arena boss
    end_entry(),
};

// ---- Word texts ----------------------------------------------------------------------

constexpr uint16_t kWordEnd = 0x4040, kWordLine = 0x2F2F;
constexpr uint16_t place(int column, int row) { return static_cast<uint16_t>(column | row << 8); }

// A word of our small font for a character: the text layer's code is the
// word less 0x4000, so the small font's 0xC080 + character.
constexpr uint16_t small(char c) { return static_cast<uint16_t>(0x0080 + static_cast<uint8_t>(c)); }
// A tile of our large font: pairs of tiles from 0x200 for the letters, the
// large digits from 576.
constexpr uint16_t large(char c) {
    if (c >= '0' && c <= '9') {
        constexpr uint16_t kDigits[10] = {576, 578, 580, 582, 584, 586, 588, 590, 608, 610};
        return kDigits[c - '0'];
    }
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(0x200 + 2 * (c - 'A') + 32 * ((c - 'A') / 8));
    return 612;  // the blank 2x2 glyph
}

template <std::size_t N>
struct Record {
    std::array<uint16_t, N + 3> words{};
    constexpr Record(int column, int row, uint16_t attribute, const char (&text)[N], bool big) {
        words[0] = place(column, row);
        words[1] = attribute;
        std::size_t k = 2;
        for (std::size_t i = 0; i + 1 < N; ++i) words[k++] = text[i] == '/' ? kWordLine : big ? large(text[i]) : small(text[i]);
        words[k] = kWordEnd;
    }
};
template <std::size_t N>
constexpr auto small_text(int column, int row, uint16_t attribute, const char (&text)[N]) {
    return Record<N>(column, row, attribute, text, false);
}
template <std::size_t N>
constexpr auto large_text(int column, int row, uint16_t attribute, const char (&text)[N]) {
    return Record<N>(column, row, attribute, text, true);
}

constexpr auto kGoShown = small_text(40, 8, 3, "GO>");
constexpr auto kGoArrow = small_text(40, 8, 5, "GO>>");
constexpr auto kGoClear = small_text(40, 8, 0, "    ");

constexpr auto kRouteCaption = large_text(15, 4, 6, "ROUTE MAP");

constexpr auto kBonusCaption0 = large_text(8, 6, 3, "STAGE 1 CLEAR");
constexpr auto kBonusCaption1 = large_text(8, 6, 3, "STAGE 2 CLEAR");
constexpr auto kBonusCaption2 = large_text(8, 6, 3, "STAGE 3 CLEAR");
constexpr auto kBonusCaption3 = large_text(8, 6, 3, "STAGE 4 CLEAR");
constexpr auto kBonusCaption4 = large_text(8, 6, 3, "STAGE 5 CLEAR");
constexpr auto kBonusCaption5 = large_text(8, 6, 3, "STAGE 6 CLEAR");
constexpr auto kBonusCaption6 = large_text(8, 6, 3, "STAGE 7 CLEAR");
constexpr auto kBonusCaption7 = large_text(8, 6, 3, "STAGE 8 CLEAR");
constexpr auto kBonusCaption8 = large_text(8, 6, 3, "STAGE 9 CLEAR");
constexpr auto kBonusCaption9 = large_text(6, 6, 3, "STAGE 10 CLEAR");
constexpr auto kBonusCaption10 = large_text(6, 6, 3, "STAGE 11 CLEAR");
constexpr auto kBonusCaption11 = large_text(6, 6, 3, "STAGE 12 CLEAR");
constexpr auto kBonusCaption12 = large_text(6, 6, 3, "STAGE 13 CLEAR");
constexpr auto kBonusCaption13 = large_text(6, 6, 3, "STAGE 14 CLEAR");
constexpr auto kBonusCaption14 = large_text(6, 6, 3, "STAGE 15 CLEAR");
constexpr auto kBonusCaption15 = large_text(6, 6, 3, "STAGE 16 CLEAR");
// The route map's caption of the stage it leads to, under the picture.
constexpr auto kStageCaption0 = large_text(17, 20, 6, "STAGE 1");
constexpr auto kStageCaption1 = large_text(17, 20, 6, "STAGE 2");
constexpr auto kStageCaption2 = large_text(17, 20, 6, "STAGE 3");
constexpr auto kStageCaption3 = large_text(17, 20, 6, "STAGE 4");
constexpr auto kStageCaption4 = large_text(17, 20, 6, "STAGE 5");
constexpr auto kStageCaption5 = large_text(17, 20, 6, "STAGE 6");
constexpr auto kStageCaption6 = large_text(17, 20, 6, "STAGE 7");
constexpr auto kStageCaption7 = large_text(17, 20, 6, "STAGE 8");
constexpr auto kStageCaption8 = large_text(17, 20, 6, "STAGE 9");
constexpr auto kStageCaption9 = large_text(16, 20, 6, "STAGE 10");
constexpr auto kStageCaption10 = large_text(16, 20, 6, "STAGE 11");
constexpr auto kStageCaption11 = large_text(16, 20, 6, "STAGE 12");
constexpr auto kStageCaption12 = large_text(16, 20, 6, "STAGE 13");
constexpr auto kStageCaption13 = large_text(16, 20, 6, "STAGE 14");
constexpr auto kStageCaption14 = large_text(16, 20, 6, "STAGE 15");
constexpr auto kStageCaption15 = large_text(16, 20, 6, "STAGE 16");
constexpr const uint16_t* kStageCaptions[16] = {
    kStageCaption0.words.data(),  kStageCaption1.words.data(),  kStageCaption2.words.data(),
    kStageCaption3.words.data(),  kStageCaption4.words.data(),  kStageCaption5.words.data(),
    kStageCaption6.words.data(),  kStageCaption7.words.data(),  kStageCaption8.words.data(),
    kStageCaption9.words.data(),  kStageCaption10.words.data(), kStageCaption11.words.data(),
    kStageCaption12.words.data(), kStageCaption13.words.data(), kStageCaption14.words.data(),
    kStageCaption15.words.data()};

constexpr const uint16_t* kBonusCaptions[16] = {
    kBonusCaption0.words.data(),  kBonusCaption1.words.data(),  kBonusCaption2.words.data(),
    kBonusCaption3.words.data(),  kBonusCaption4.words.data(),  kBonusCaption5.words.data(),
    kBonusCaption6.words.data(),  kBonusCaption7.words.data(),  kBonusCaption8.words.data(),
    kBonusCaption9.words.data(),  kBonusCaption10.words.data(), kBonusCaption11.words.data(),
    kBonusCaption12.words.data(), kBonusCaption13.words.data(), kBonusCaption14.words.data(),
    kBonusCaption15.words.data()};
constexpr auto kBonusText = large_text(8, 15, 5, "TIME BONUS");
constexpr auto kClassName0 = large_text(8, 10, 4, "ELF");
constexpr auto kClassName1 = large_text(8, 10, 4, "WIZARD");
constexpr auto kClassName2 = large_text(8, 10, 4, "FIGHTER");
constexpr auto kClassName3 = large_text(8, 10, 4, "CLERIC");
constexpr auto kClassName4 = large_text(8, 10, 4, "DWARF");
constexpr const uint16_t* kClassNames[8] = {kClassName0.words.data(), kClassName1.words.data(),
                                            kClassName2.words.data(), kClassName3.words.data(),
                                            kClassName4.words.data(), kClassName2.words.data(),
                                            kClassName2.words.data(), kClassName2.words.data()};

constexpr auto kTwoPlayerFrame = small_text(16, 0, 2, "- 2P -");
constexpr auto kFrame0 = small_text(0, 0, 2, "1P");
constexpr auto kFrame1Of3 = small_text(16, 0, 2, "2P");
constexpr auto kFrame1Of2 = small_text(32, 0, 2, "2P");
constexpr auto kFrame2 = small_text(32, 0, 2, "3P");

}  // namespace

const SpawnEntryData* spawn_script_data(int32_t stage) {
    if (stage == 0) return kStage0;
    if (stage == 1) return kStage1;
    if (stage == 2) return kStage2;
    if (stage == 3) return kStage3;
    if (stage == 4) return kStage4;
    if (stage == 5) return kStage5;
    if (stage == 6) return kStage6;
    if (stage == 7) return kStage7;
    if (stage == 8) return kStage8;
    if (stage == 9) return kStage9;
    if (stage == 10) return kStage10;
    if (stage == 11) return kStage11;
    if (stage == 12) return kStage12;
    if (stage == 13) return kStage13;
    if (stage == 14) return kStage14;
    if (stage == 15) return kStage15;
    if (stage == kFirstDemonstrationScript) return kFirstDemonstration;
    return kShortStage;
}

const uint16_t* go_prompt_text(int32_t step) {
    // The steps show the prompt, blank it and show it with the arrow that
    // comes with the prompt's sound.
    constexpr const uint16_t* kSteps[] = {kGoShown.words.data(), kGoClear.words.data(), kGoShown.words.data(),
                                          kGoArrow.words.data(), kGoClear.words.data(), kGoShown.words.data(),
                                          kGoClear.words.data(), kGoArrow.words.data(), kGoClear.words.data()};
    return step >= 0 && step < static_cast<int32_t>(sizeof kSteps / sizeof kSteps[0]) ? kSteps[step] : nullptr;
}
const uint16_t* go_prompt_clear_text() { return kGoClear.words.data(); }

// Tile numbers: the text layer's code is the word less 0x4000 (0xC000 + tile).
const uint16_t kRouteMapPicture[5][6] = {
    {0x0680, 0x0681, 0x0682, 0x0683, 0x0684, 0x0685}, {0x0690, 0x0691, 0x0692, 0x0693, 0x0694, 0x0695},
    {0x06A0, 0x06A1, 0x06A2, 0x06A3, 0x06A4, 0x06A5}, {0x06B0, 0x06B1, 0x06B2, 0x06B3, 0x06B4, 0x06B5},
    {0x06C0, 0x06C1, 0x06C2, 0x06C3, 0x06C4, 0x06C5}};
const uint16_t kRouteMapLabel[8] = {0xC0D3, 0xC0E3, 0xC0D4, 0xC0E4, 0xC0C1, 0xC0D1, 0xC0C7, 0xC0D7};
const uint16_t* route_map_caption() { return kRouteCaption.words.data(); }
const uint16_t* route_map_stage_caption(int32_t stage) { return kStageCaptions[stage & 15]; }

const uint16_t* bonus_stage_caption(int32_t stage) { return kBonusCaptions[stage & 15]; }
const uint16_t* bonus_panel_text() { return kBonusText.words.data(); }
const uint16_t* bonus_class_name(int32_t cls) { return kClassNames[cls & 7]; }

const uint16_t* panel_two_player_frame() { return kTwoPlayerFrame.words.data(); }
const uint16_t* panel_player_frame(int32_t player, bool three_panels) {
    if (player == 0) return kFrame0.words.data();
    if (player == 1) return three_panels ? kFrame1Of3.words.data() : kFrame1Of2.words.data();
    return kFrame2.words.data();
}

const uint16_t kExtendBanner[3][9] = {{0xC5A0, 0xC5A1, 0xC5A2, 0xC5A3, 0xC5A4, 0xC5A5, 0xC5A6, 0xC5A7, 0xC5A8},
                                      {0xC5A0, 0xC5A1, 0xC5A2, 0xC5A3, 0xC5A4, 0xC5A5, 0xC5A6, 0xC5A7, 0xC5A9},
                                      {0xC5A0, 0xC5A1, 0xC5A2, 0xC5A3, 0xC5A4, 0xC5A5, 0xC5A6, 0xC5A7, 0xC5AA}};

const uint16_t kWeaponIconTiles[5][8] = {{2144, 2148, 2152, 2156, 2192, 2196, 2200, 2204},
                                         {2208, 2212, 2216, 2220, 2256, 2260, 2264, 2268},
                                         {2272, 2276, 2280, 2284, 2320, 2324, 2328, 2332},
                                         {2336, 2340, 2344, 2348, 2384, 2388, 2392, 2396},
                                         {2400, 2404, 2408, 2412, 2448, 2452, 2456, 2460}};
const uint16_t kWeaponIconAttributes[5][8] = {{10, 10, 12, 12, 11, 11, 10, 10},
                                              {9, 9, 12, 12, 11, 11, 9, 9},
                                              {13, 13, 12, 12, 11, 11, 13, 13},
                                              {12, 12, 10, 10, 11, 11, 12, 12},
                                              {15, 15, 12, 12, 11, 11, 15, 15}};
const uint16_t kArmourIconTiles[5][8] = {{2464, 2468, 2472, 2476, 2512, 2516, 2520, 2524},
                                         {2464, 2468, 2472, 2476, 2512, 2516, 2520, 2524},
                                         {2528, 2532, 2536, 2540, 2576, 2580, 2584, 2588},
                                         {2528, 2532, 2536, 2540, 2576, 2580, 2584, 2588},
                                         {2592, 2596, 2600, 2604, 2640, 2644, 2648, 2652}};
const uint16_t kArmourIconAttributes[5][8] = {{10, 10, 12, 12, 11, 11, 10, 10},
                                              {9, 9, 12, 12, 11, 11, 9, 9},
                                              {13, 13, 12, 12, 11, 11, 13, 13},
                                              {12, 12, 10, 10, 11, 11, 12, 12},
                                              {15, 15, 12, 12, 11, 11, 15, 15}};

}  // namespace tallowmere
