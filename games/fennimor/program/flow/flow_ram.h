// Where the program's flow keeps its state: the work RAM cells, sprites and
// ROM tables of the attract, the coins, the play sequence, the scenes, the
// name entry, the panel and the barrel animations, all Z80 addresses of
// `Z80Memory` (the cells shared with the top level are in program_ram.h).
#pragma once
#include <cstdint>

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// Coins: counts towards the next credit group, the meter timers and the
// pulses still to give, of slots A and B.
constexpr uint16_t kCoinCountA = 0xE015;
constexpr uint16_t kCoinCountB = 0xE016;
constexpr uint16_t kMeterTimerA = 0xE02F;
constexpr uint16_t kMeterTimerB = 0xE09E;
constexpr uint16_t kMeterPendingA = 0xE030;
constexpr uint16_t kMeterPendingB = 0xE09F;

// The high-score placing and the name entry.
constexpr uint16_t kEntryDone = 0xE020;     // 1 when the name is complete
constexpr uint16_t kScorePlace = 0xE032;    // 1-10, 11 = not placed
constexpr uint16_t kPlaceScorePtr = 0xE033;
constexpr uint16_t kPlaceEntryPtr = 0xE035;
constexpr uint16_t kNameTimerFrames = 0xE040;
constexpr uint16_t kNameSeconds = 0xE041;   // two BCD digits
constexpr uint16_t kNameHoldRight = 0xE03D;
constexpr uint16_t kNameHoldLeft = 0xE03E;
constexpr uint16_t kNameHoldDown = 0xE0A2;
constexpr uint16_t kNameHoldUp = 0xE0A3;
constexpr uint16_t kNamePosition = 0xE0A9;  // word: the name cell being chosen
constexpr uint16_t kBoxPosition = 0xE0B1;   // word: the grid cell under the box
constexpr uint16_t kEnteredName = 0xE2E0;   // 10 codes
constexpr int kNameLength = 10;
constexpr uint16_t kNameLine = 0xD2AA;      // the ten places of the name line
constexpr uint16_t kNameSecondsCell = 0xD0F6;
constexpr uint16_t kGridFirst = 0xD146;     // first grid character
constexpr uint16_t kGridLast = 0xD218;      // last grid character (the end mark)

// Input histories of the player at play (bit 0 = this frame).
constexpr uint16_t kHistoryRight = 0xE008;
constexpr uint16_t kHistoryLeft = 0xE009;
constexpr uint16_t kHistoryDown = 0xE00A;
constexpr uint16_t kHistoryUp = 0xE00B;
constexpr uint16_t kHistoryFire = 0xE00C;
constexpr uint16_t kHistoryFireP2 = 0xE0A8;

// Fields of `player_record` beyond those of program_ram.h.
constexpr uint16_t kHiddenCells = 0xE620;     // fourteen cells, 0 = used
constexpr int kHiddenCellCount = 14;

// Play state the sequence steps and scenes touch.
constexpr uint16_t kPirateRecords = 0xE130;    // nine records of 16 bytes
constexpr int kPirateRecordCount = 9;
constexpr uint16_t kRoamerRecord = 0xE1C0;
constexpr uint16_t kSweepPhase = 0xE260;
constexpr uint16_t kBreakingSlots = 0xE270;  // four slots of 4 bytes
constexpr int kBreakingSlotCount = 4;
constexpr uint16_t kStageFlag3F4 = 0xE3F4;
constexpr uint16_t kPopupTimer = 0xE0B4;
constexpr uint16_t kFlashTimer = 0xE0B2;
constexpr uint16_t kFlashPause = 0xE0B3;
constexpr uint16_t kPlaceTries = 0xE0B5;
constexpr uint16_t kTitleBoxStep = 0xE0B6;
constexpr uint16_t kDeckMap = kStageState;  // 12 rows of 16 cells
constexpr int kDeckCells = kStageStateBytes;
constexpr uint16_t kSavedDeckP2 = 0xEC00;  // player 1's is kSavedStageState

// Stage parameters.
constexpr uint16_t kPiratesInUse = 0xE701;
constexpr uint16_t kReleaseInterval = 0xE704;
constexpr uint16_t kReleaseTimer = 0xE705;
constexpr uint16_t kComeOutTime = 0xE70D;

// The demonstration's input words.
constexpr uint16_t kDemoCount = 0xE0BF;
constexpr uint16_t kDemoDirPtr = 0xE0C0;
constexpr uint16_t kDemoDir = 0xE0C2;
constexpr uint16_t kDemoActPtr = 0xE0C3;
constexpr uint16_t kDemoActWait = 0xE0C5;

// Sprites (entries of `sprite_table`: +0 code, +1 attributes, +2 X, +3 Y).
constexpr uint16_t sprite_entry(int n) { return static_cast<uint16_t>(0xEEB0 + 4 * n); }
constexpr uint16_t kSpritePlayer = sprite_entry(2);
constexpr uint16_t kSpriteBarrel = sprite_entry(3);
constexpr uint16_t kSpriteRoamer = sprite_entry(14);
constexpr int kSpriteCode = 0;
constexpr int kSpriteAttr = 1;
constexpr int kSpriteX = 2;
constexpr int kSpriteY = 3;
// A byte of a sprite entry or of a record.
inline uint8_t& field(uint16_t base, int offset) { return Z80Memory[static_cast<uint16_t>(base + offset)]; }
// A sprite at (x, y) with `code` and attributes 0.
inline void sprite_put(uint16_t sprite, uint8_t x, uint8_t y, uint8_t code) {
    field(sprite, kSpriteX) = x;
    field(sprite, kSpriteY) = y;
    field(sprite, kSpriteCode) = code;
    field(sprite, kSpriteAttr) = 0;
}

// Deck blocks: the top left tile of cell (row, column) at 0xD0A1 + 0x40 row +
// 2 column, its colours 0x400 above.
constexpr uint16_t kDeckTiles = 0xD0A1;

// ROM tables.
constexpr uint16_t kRomTitleCycle2 = 0x1031;
constexpr uint16_t kRomTitleCycle14 = 0x102D;
constexpr uint16_t kRomTitleCycle5 = 0x1035;
constexpr uint16_t kRomTitleCycle6 = 0x1039;
constexpr uint16_t kRomIntroCycle = 0x139E;
constexpr uint16_t kRomTransitionCycle = 0x158C;
constexpr uint16_t kRomBonusCycle = 0x16BD;
constexpr uint16_t kRomMoveLengths = 0x1773;  // places 1-9
constexpr uint16_t kRomEntryAddresses = 0x175F;  // places 1-10
constexpr uint16_t kRomScene3Deck = 0x2425;
constexpr uint16_t kRomDemoDirections = 0x2AB5;
constexpr uint16_t kRomDemoActions = 0x2AF4;
constexpr uint16_t kRomDemoRuns = 0x2B1C;
constexpr uint16_t kRomBreakTiles = 0x4582;
constexpr uint16_t kRomDeckRows = 0x4590;
constexpr uint16_t kRomFlashColours = 0x49A6;
constexpr uint16_t kRomNameGrid = 0x5833;
constexpr uint16_t kRomTitleBoxTiles = 0x56A6;
constexpr uint16_t kRomTitleBoxColours = 0x56C8;

}  // namespace fennimor
