// Where the translated program keeps its state: the work RAM cells, the
// command ring, the video cells and the ROM tables the top level reads, all
// Z80 addresses of `Z80Memory`.
#pragma once
#include <cstdint>

#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// Input ports and DIP switches, written by the port (all 0xFF when nothing is
// pressed and for both DIP ports).
constexpr uint16_t kInputPort0 = 0xC000;  // player 1, active low
constexpr uint16_t kInputPort1 = 0xC001;  // player 2, active low
constexpr uint16_t kInputPort2 = 0xC002;  // system inputs, active low
constexpr uint16_t kDipPortA = 0xC003;
constexpr uint16_t kDipPortB = 0xC004;

// Video cells: 32 x 32 tile codes, each with its colour 0x400 above it.
constexpr uint16_t kCellAttributeOffset = 0x0400;
constexpr int kCellsPerRow = 32;

// Work RAM.
constexpr uint16_t kFrameCount = 0xE000;
constexpr uint16_t kInputP1 = 0xE001;
constexpr uint16_t kInputP2 = 0xE002;
constexpr uint16_t kInputSys = 0xE003;
constexpr uint16_t kGameMode = 0xE005;
constexpr uint16_t kGameSubstate = 0xE006;
constexpr uint16_t kFlipP2 = 0xE007;
constexpr uint16_t kHistoryP1 = 0xE008;  // six bytes: four directions, two system bits
constexpr uint16_t kHistoryP2 = 0xE0A4;  // five bytes: four directions, one system bit
constexpr uint16_t kFreePlay = 0xE010;
constexpr uint16_t kCoinsPerCreditA = 0xE011;
constexpr uint16_t kCoinsPerCreditB = 0xE012;
constexpr uint16_t kCreditsPerCoinA = 0xE013;
constexpr uint16_t kCreditsPerCoinB = 0xE014;
constexpr uint16_t kDipFlag5 = 0xE018;
constexpr uint16_t kDipFlag4 = 0xE019;
constexpr uint16_t kBonusFirst = 0xE01A;
constexpr uint16_t kBonusRepeat = 0xE01B;
constexpr uint16_t kDipLives = 0xE01C;
constexpr uint16_t kDipFlag0 = 0xE01D;
constexpr uint16_t kCurrentPlayer = 0xE01E;
constexpr uint16_t kTwoPlayerGame = 0xE01F;
constexpr uint16_t kCredits = 0xE022;
constexpr uint16_t kScoreRowCounter = 0xE023;
constexpr uint16_t kScoreRowNumber = 0xE024;
constexpr uint16_t kStepTimer = 0xE025;
constexpr uint16_t kDigitSeen = 0xE02B;   // the first non-zero score digit drawn
constexpr uint16_t kDigitsLeft = 0xE02C;  // score digits still to draw
constexpr uint16_t kPlayerObject = 0xE100;  // 0 once the player is lost
constexpr uint16_t kObjectSlots = 0xE110;   // 22 slots of 16 bytes
constexpr int kObjectSlotCount = 22;
constexpr int kObjectSlotBytes = 16;
constexpr uint16_t kSceneStep = 0xE0BB;   // sub-step of the scenes and sequences
constexpr uint16_t kSceneTimer = 0xE0BC;  // their frame countdown
constexpr uint16_t kPlayerRecord = 0xE600;  // the player at play, 48 bytes
constexpr uint16_t kSavedPlayerRecord = 0xE630;
constexpr int kPlayerRecordBytes = 48;
constexpr uint16_t kBonusStage = 0xE602;  // 3 on a bonus stage
constexpr uint16_t kBlockAttribute = 0xE714;
constexpr uint16_t kStageState = 0xEA10;  // 192 bytes, kept over a lost life
constexpr uint16_t kSavedStageState = 0xEB00;
constexpr int kStageStateBytes = 192;
constexpr uint16_t kCommandRing = 0xED00;  // 32 entries of (code, argument)
constexpr int kCommandRingEntries = 32;
constexpr uint8_t kCommandRingEmpty = 0xFF;
constexpr uint16_t kRingWritePointer = 0xEDA0;
constexpr uint16_t kRingReadPointer = 0xEDA2;
constexpr uint16_t kCommandArg = 0xEDA4;
constexpr uint16_t kCommandCode = 0xEDA5;
constexpr uint16_t kHighScoreTable = 0xEE00;  // 10 entries of 13 bytes
constexpr int kHighScoreEntries = 10;
constexpr int kHighScoreEntryBytes = 13;
constexpr uint16_t kScoreP1 = 0xEE91;  // three BCD bytes, most significant first
constexpr uint16_t kScoreP2 = 0xEE94;
constexpr uint16_t kTopScore = 0xEE97;
constexpr uint16_t kSpriteTable = 0xEEB0;  // 24 sprites of 4 bytes
constexpr int kSpriteCount = 24;
constexpr uint16_t kVideoControl = 0xEF21;

// Fields of `player_record`.
constexpr int kRecordLives = 0;
constexpr int kRecordStageIndex = 1;
constexpr int kRecordCleared = 4;
constexpr int kRecordStageNumber = 5;  // BCD, from 1
constexpr int kRecordFirstStart = 6;
constexpr int kRecordThreshold = 7;   // BCD word, low byte first
constexpr int kRecordThreshold2 = 9;  // BCD word
constexpr int kRecordExtraLives = 11;
constexpr int kRecordStageHold = 12;  // must be 0 for a stage to end

// ROM tables read by the top level (the program image supplies them).
constexpr uint16_t kRomBonusPairs = 0x0148;
constexpr uint16_t kRomCoinagePairs = 0x0158;
constexpr uint16_t kRomDipLives = 0x0168;
constexpr uint16_t kRomBlockTiles = 0x03B1;
constexpr uint16_t kRomBlockRows = 0x03ED;
constexpr uint16_t kRomScoreRowColours = 0x04F7;
constexpr uint16_t kRomTextRecordTable = 0x0534;
constexpr uint16_t kRomTextRecords = 0x05D2;
constexpr int kRomTextRecordCount = 79;
constexpr uint16_t kRomBonusFirstText = 0x065B;
constexpr uint16_t kRomBonusRepeatText = 0x0672;
constexpr uint16_t kRomScoreTable = 0x0AC9;
constexpr int kRomScoreTableEntries = 22;
constexpr uint16_t kRomPictureCodes = 0x0B34;
constexpr uint16_t kRomPictureColours = 0x0C30;
constexpr int kRomPictureRows = 9;
constexpr int kRomPictureColumns = 28;
constexpr uint16_t kRomBonusTextTable = 0x1132;
constexpr uint16_t kRomLogoColours = 0x11DD;
constexpr uint16_t kRomPointsColours = 0x11F9;
constexpr uint16_t kRomDigitCodes = 0x19A7;

// The port's replacement text records: 128 address words, then eight records
// of 32 bytes.
constexpr uint16_t kPortTextTable = kZ80PortTextTables;
constexpr uint16_t kPortTextRecords = 0x9100;
constexpr int kPortTextRecordBytes = 32;

// The end mark of a text record's codes.
constexpr uint8_t kTextEnd = 0x40;

}  // namespace fennimor
