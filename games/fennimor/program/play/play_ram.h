// Where the play objects keep their state: the records of the hero, the two
// thrown barrels, the nine pirates, the roamer, the contents, the hazards and
// the token, the deck map, the stage parameters and the ROM tables these
// routines read, all Z80 addresses of `Z80Memory`.
//
// Directions d = 0-3 step a cell by +1, -16, -1, +16 and move a sprite by +Y,
// -X, -Y, +X; a cell is row x 16 + column (row 0-11, column 0-14; column 15 and
// the row before row 0 hold 0xFE, off the deck). A cell's sprite stands at
// Y = column x 16 + 8, X = row x 16 + 0x28. A sprite entry is +0 code, +1
// attribute, +2 X (0 hides it), +3 Y. The cells the program's flow names
// too (the sprite fields, the pirate and roamer records, the deck map and its
// tiles, the pop-up, flash and release timers, the hidden pirates' cells, the
// sweep phase and the breaking slots) are those of flow/flow_ram.h.
#pragma once
#include <cstdint>

#include "games/fennimor/program/flow/flow_ram.h"

namespace fennimor {

// ---------------------------------------------------------------------------
// Sprite entries and their fields.
constexpr int kSpriteAttribute = kSpriteAttr;

constexpr uint16_t kPopupSprite1 = 0xEEB0;
constexpr uint16_t kPopupSprite2 = 0xEEB4;
constexpr uint16_t kHeroSprite = 0xEEB8;
constexpr uint16_t kBarrelSprite1 = 0xEEBC;
constexpr uint16_t kBarrelSprite2 = 0xEEC0;
constexpr uint16_t kPirateSprites = 0xEEC4;  // nine, 4 bytes apart; then the roamer's
constexpr uint16_t kRoamerSprite = 0xEEE8;
constexpr uint16_t kContentSprites = 0xEEEC;  // six, 4 bytes apart
constexpr uint16_t kItemSprite = 0xEEEC;      // the hidden item borrows content 0's
constexpr uint16_t kHazardSprites = 0xEEF4;   // four: those of contents 2-5
constexpr uint16_t kTokenSprite = 0xEF04;
constexpr uint16_t kSweepSprite1 = 0xEF08;
constexpr uint16_t kSweepSprite2 = 0xEF0C;

// ---------------------------------------------------------------------------
// The hero, record 0xE100 (kPlayerObject).
constexpr uint16_t kHeroRecord = 0xE100;
constexpr int kHeroState = 0;  // 0 none, 0xFF in play, 0xE0 caught, else dying
constexpr int kHeroMove = 1;   // 0-3 a direction, 4-7 a corner move
constexpr int kHeroWanted = 2;
constexpr int kHeroFacing = 3;
constexpr int kHeroNeighbours = 4;  // bit d: neighbour d taken; bits 4-7 diagonals
constexpr int kHeroCell = 6;
constexpr int kHeroCarrying = 7;
constexpr int kHeroPause = 8;  // bit 7: the throwing pose
constexpr int kHeroCorner = 9;
constexpr int kHeroOffsetY = 10;  // sprite Y - 8
constexpr int kHeroOffsetX = 11;  // sprite X - 0x28
constexpr int kHeroSpeedCount = 12;
constexpr uint8_t kHeroInPlay = 0xFF;
constexpr uint8_t kHeroCaught = 0xE0;

// ---------------------------------------------------------------------------
// The two thrown-barrel records.
constexpr uint16_t kThrownBarrel1 = 0xE110;
constexpr uint16_t kThrownBarrel2 = 0xE120;
constexpr int kBarrelState = 0;  // 0 none, 0xFF flying, 0xFE held, 0x3F+ stopped, 1-0x3E bursting
constexpr int kBarrelDirection = 1;
constexpr int kBarrelHits = 4;  // low nibble hits; bit 5: no score without hits
constexpr int kBarrelBounces = 5;
constexpr int kBarrelCell = 6;
constexpr int kBarrelPreviousCell = 7;  // also: the cell a picked-up barrel came from
constexpr int kBarrelHeight = 8;        // 16-bit, high byte first
constexpr int kBarrelSpeed = 10;        // 16-bit, high byte first
constexpr int kBarrelX = 12;            // whole pixels of X on the deck
constexpr int kBarrelYFraction = 13;
constexpr int kBarrelXFraction = 14;
constexpr int kBarrelContent = 15;  // the deck cell's value
constexpr uint8_t kBarrelFlying = 0xFF;
constexpr uint8_t kBarrelHeld = 0xFE;
constexpr uint8_t kBarrelStopped = 0x3F;
constexpr uint8_t kNoScoreBit = 0x20;

// ---------------------------------------------------------------------------
// The nine pirate records and the roamer's, 16 bytes each.
constexpr int kPirateCount = 9;
constexpr int kRecordBytes = 16;
constexpr int kActorRecords = 10;  // the pirates and the roamer, as the hit tests see them

constexpr int kPirateUse = 0;        // 0 free, 0xFF active, 0x7F, 0x3F, 1-0x3E knocked out
constexpr int kPirateDirection = 1;  // taken AND 3 wherever it is read
constexpr int kPirateWanted = 2;
constexpr int kPirateTrial = 3;
constexpr int kPirateBlocked = 4;
constexpr int kPiratePreviousBlocked = 5;
constexpr int kPirateCell = 6;
constexpr int kPiratePause = 7;
constexpr int kPirateSmash = 8;
constexpr int kPirateOpen = 9;
constexpr int kPirateState = 10;
constexpr int kPirateTimer = 11;
constexpr int kPirateOnContent = 12;
constexpr int kPirateYFraction = 13;
constexpr int kPirateXFraction = 14;
constexpr int kPirateFlags = 15;  // bit 0 kind (1 carries a barrel), bits 4-5 boldness
constexpr uint8_t kActive = 0xFF;
constexpr uint8_t kKnockedOut = 0x7F;
constexpr uint8_t kFlightStart = 0x3F;

// The same records during the knock-out flight.
constexpr int kFlightXFraction = 2;
constexpr int kFlightYFraction = 3;
constexpr int kFlightXSpeed = 4;  // 16-bit, high byte first
constexpr int kFlightYSpeed = 6;
constexpr int kFlightXAccel = 8;
constexpr int kFlightFrames = 10;

// The roamer's fields.
constexpr int kRoamerState = 0;  // 0 none, 0xFE appearing, 0xFF roaming, else carried off
constexpr int kRoamerDirection = 1;
constexpr int kRoamerFirst = 2;
constexpr int kRoamerSecond = 3;
constexpr int kRoamerBlocked = 4;
constexpr int kRoamerLastTest = 5;
constexpr int kRoamerCell = 6;  // while appearing: the appearance timer
constexpr int kRoamerOpen = 9;
constexpr int kRoamerYFraction = 13;
constexpr int kRoamerXFraction = 14;
constexpr int kRoamerMark = 15;  // 0x80
constexpr uint8_t kRoamerAppearing = 0xFE;

// ---------------------------------------------------------------------------
// Contents, hazards, the token and the sweep.
constexpr uint16_t kContentRecords = 0xE200;  // six records
constexpr int kContentCount = 6;
constexpr int kContentState = 0;  // 0 free, 0xFD hopping, 0xFE skipped, 0xFF resting, else collected
constexpr int kContentCell = 1;
constexpr int kContentValue = 2;
constexpr int kHopXSpeed = 4;  // 8.8, high byte first (the token's too)
constexpr int kHopXAccel = 6;
constexpr int kContentBlink = 8;
constexpr int kContentHopTimer = 9;
constexpr int kContentYSpeed = 10;
constexpr int kContentYFraction = 13;
constexpr int kHopXFraction = 14;
constexpr uint8_t kContentHopping = 0xFD;
constexpr uint8_t kContentResting = 0xFF;
constexpr uint8_t kContentCollected = 0x3F;

constexpr uint16_t kHazardRecords = 0xE220;  // four, over content records 2-5
constexpr int kHazardCount = 4;
constexpr int kHazardUse = 0;
constexpr int kHazardDirection = 1;
constexpr int kHazardTimer = 2;
constexpr int kHazardPhase = 3;
constexpr int kHazardRise = 4;

constexpr uint16_t kSweepWait = 0xE261;
constexpr uint16_t kPlainBarrelsTaken = 0xE262;
constexpr uint16_t kTokenReleased = 0xE26C;
constexpr uint16_t kTokenRecord = 0xE2D0;
constexpr int kTokenActive = 0;
constexpr int kTokenHopTimer = 1;


// ---------------------------------------------------------------------------
// Play words.
constexpr uint16_t kHeroStill = 0xE0AE;  // frames in one cell, saturating at 0xFF
constexpr uint16_t kSweepDivider = 0xE0B7;
constexpr uint16_t kBandPointer = 0xE0B8;  // word
constexpr uint16_t kBarrelsFlying = 0xE0BD;
constexpr uint16_t kRampTimer = 0xE0C7;
constexpr uint16_t kHazardsOut = 0xE0C8;
constexpr uint16_t kBusyPirates = 0xE0C9;
constexpr uint16_t kRampReload = 0xE0CA;
constexpr uint16_t kBarrelsPickedUp = 0xE0CB;
constexpr uint16_t kItemShown = 0xE0CC;

// Player record fields beyond the top level's.
constexpr uint16_t kLives = 0xE600;
constexpr uint16_t kStageIndex = 0xE601;
constexpr uint16_t kHiddenLeft = 0xE60C;
constexpr uint16_t kItemCell = 0xE60D;
constexpr uint16_t kItemKind = 0xE60E;
constexpr uint16_t kSpecialCells = 0xE610;  // six
constexpr int kSpecialCount = 6;

// Stage parameters (a record of ROM 0x42CE copied at the stage's start).
constexpr uint16_t kMostPirates = 0xE700;
constexpr uint16_t kSpeedKind0 = 0xE702;
constexpr uint16_t kSpeedKind1 = 0xE703;
constexpr uint16_t kPauseLength = 0xE706;
constexpr uint16_t kMostBusy = 0xE707;
constexpr uint16_t kWalkReload = 0xE709;
constexpr uint16_t kTimerA = 0xE70A;
constexpr uint16_t kTimerB = 0xE70B;
constexpr uint16_t kTimerC = 0xE70C;
constexpr uint16_t kFlightSpeedKind0 = 0xE70E;
constexpr uint16_t kFlightSpeedKind1 = 0xE70F;
constexpr uint16_t kLiftReload = 0xE710;
constexpr uint16_t kLiftCountdown = 0xE711;
constexpr uint16_t kPirateAttribute = 0xE713;
constexpr uint16_t kBarrelAttribute = kBlockAttribute;  // the blocks are the barrels

constexpr uint16_t kRandomState = 0xEE9A;  // ten bytes
constexpr int kRandomBytes = 10;

// The deck map: 12 rows of 16 cells, with 0xFE before row 0 and in column 15.
constexpr uint16_t kDeckBorder = 0xEA00;
constexpr int kDeckRows = 12;
constexpr int kDeckColumns = 15;
constexpr uint8_t kOffDeck = 0xFE;
constexpr uint8_t kPlainBarrel = 1;
constexpr uint8_t kHiddenPirate = 0xC1;

// The deck's tile cells (kDeckTiles): cell (r, c) is a 2 x 2 block from
// 0xD0A1 + 0x40 r + 2 c.

// ---------------------------------------------------------------------------
// ROM tables.
constexpr uint16_t kRomDyingPoses = 0x26AB;
constexpr uint16_t kRomMoveSteps = 0x2891;  // eight (Y, X) steps
constexpr uint16_t kRomThrowPoses = 0x2910;
constexpr uint16_t kRomWalkPoses = 0x2914;
constexpr uint16_t kRomContentCodes = 0x2DEF;
constexpr uint16_t kRomBarrelCellSteps = 0x2E56;
constexpr uint16_t kRomLaunch = 0x2E5A;
constexpr uint16_t kRomLeadingEdge = 0x2EFE;
constexpr uint16_t kRomFlightSpeeds = 0x2F18;
constexpr uint16_t kRomFallAccel = 0x2F60;
constexpr uint16_t kRomObjectCodes = 0x2FEA;
constexpr uint16_t kRomCarryOffsets = 0x2FEE;
constexpr uint16_t kRomBurstCodes = 0x3084;
constexpr uint16_t kRomHitScores = 0x30BA;
constexpr uint16_t kRomBonusHitScores = 0x30CA;
constexpr uint16_t kRomRollCodes = 0x3101;
constexpr uint16_t kRomFlightPoses = 0x3398;
constexpr uint16_t kRomLiftPoses = 0x3573;
constexpr uint16_t kRomCarryPoses = 0x361D;
constexpr uint16_t kRomHiddenPoses = 0x36E0;
constexpr uint16_t kRomJumpArcX = 0x37F9;
constexpr uint16_t kRomLiftArc = 0x3818;
constexpr uint16_t kRomTwoCellSteps = 0x3950;
constexpr uint16_t kRomPirateCellSteps = 0x39ED;
constexpr uint16_t kRomLookPoses = 0x3A40;
constexpr uint16_t kRomSmashPoses = 0x3A9F;
constexpr uint16_t kRomBonusSmashPoses = 0x3AAF;
constexpr uint16_t kRomSmashCellSteps = 0x3ADC;
constexpr uint16_t kRomLowestClearBit = 0x3C90;
constexpr uint16_t kRomDirectionBits = 0x3CA0;
constexpr uint16_t kRomPirateSpeeds = 0x3D50;  // 13 levels of 16 bytes
constexpr uint16_t kRomTowardsPlayer = 0x3E4F;
constexpr uint16_t kRomBonusWalkCodes = 0x3F12;
constexpr uint16_t kRomWalkCodes = 0x3F16;
constexpr uint16_t kRomRoamerStarts = 0x3FE9;
constexpr uint16_t kRomRoamerLowestClearBit = 0x4171;
constexpr uint16_t kRomRoamerDirectionBits = 0x4181;
constexpr uint16_t kRomRoamerSpeeds = 0x41EF;
constexpr uint16_t kRomRoamerPosePairs = 0x4215;
constexpr uint16_t kRomRoamerPoses = 0x4231;
constexpr uint16_t kRomStageRecords = 0x42CE;  // 16 words
constexpr uint16_t kRomItemCodes = 0x460E;
constexpr uint16_t kRomItemScores = 0x464F;
constexpr uint16_t kRomItems = 0x468E;  // 16 (cell, kind) pairs
constexpr uint16_t kRomContentScores = 0x4828;
constexpr uint16_t kRomPopups = 0x4867;  // 21 entries of 3 bytes
constexpr uint16_t kRomRandomSeed = 0x49B6;
constexpr uint16_t kRomSpecialStart = 0x4A36;
constexpr uint16_t kRomSpecialContents = 0x4A49;  // 16 words
constexpr uint16_t kRomHazardStarts = 0x4AFC;
constexpr uint16_t kRomHazardRise = 0x4B86;
constexpr uint16_t kRomLayouts = 0x506D;  // 16 words
constexpr uint16_t kRomCellTiles = 0x50D0;  // (tile, attribute) by cell value 1-5
constexpr uint16_t kRomFramePictures = 0x5180;  // 3 words
constexpr uint16_t kRomFloorTiles = 0x51AC;
constexpr uint16_t kRomHatchPictures = 0x5246;  // 2 words
constexpr uint16_t kRomBonusFrame = 0x57C3;  // 30 row codes, 24 column codes, their attributes
constexpr uint16_t kRomSweepCodes = 0x582F;
constexpr uint16_t kRomAttractLayout = 0x5B9B;

}  // namespace fennimor
