// The work-RAM cells that more than one subject of the program reads or
// writes: one name for each cell, the name of the routines that define it
// (the framework's for its flags and counters, whatever the object code calls
// them). A5 displacements, unsigned 16-bit. A record's own fields (the camera
// records, the attract controller, the pools) are named with their records.
#pragma once
#include <cstdint>

namespace tallowmere {

// The difficulty level 0-15 (word), the first word of the difficulty block
// (start/difficulty.h); bits 2-3 give the objects' level 0-3.
constexpr uint16_t kDifficultyWord = 0x2000;
// Difficulty settings the switch set-up fills (words).
constexpr uint16_t kLivesSetting = 0x2014;   // the lives a record starts with (switch bits 3-5)
constexpr uint16_t kExtendSetting = 0x2016;  // 0-3, the extra lives' table (switch bits 6-7)
// The play time in frames, a long kept in 68000 order (its first byte the
// highest): one of the play counters, which nothing of ours counts; the boss
// drawn by the background layers stays away once it has reached an hour.
constexpr uint16_t kPlayTime = 0x2120;
// The spawn script's halt flag: while set no entry is taken; the object code
// that halted the script clears it (a section transition, a boss's stage exit).
constexpr uint16_t kSpawnHalt = 0x2050;
// The typewriter's done word: 0 while it types, 1 at the end mark.
constexpr uint16_t kTypewriterDone = 0x210C;
// Layer 2's line-scroll row word: the slide-in offset of the screens.
constexpr uint16_t kSlideOffset = 0x21A0;

// Frame counters (words): the vertical blank's, and the game-mode task's
// (the play loop's, and the demonstrations' own count).
constexpr uint16_t kFrameCounter = 0x8116;
constexpr uint16_t kModeFrames = 0x8118;

// The input latch (1 = pressed): the three players' ports and the system
// bits of this frame, the same four of the frame before.
constexpr uint16_t kLatchInputs = 0x8F00;
constexpr uint16_t kSystemBits = 0x8F03;
constexpr uint16_t kLatchPrevious = 0x8F04;
constexpr uint16_t kSystemBitsLast = 0x8F07;
// The play frame's input bytes of the three players, this frame's and the
// frame before's.
constexpr uint16_t kFrameInputs = 0x8F08;
constexpr uint16_t kFramePrevious = 0x8F0C;

// The program's copies of the board's video-control and layer-control
// registers (words): what the screens set, the vertical blank hands over.
constexpr uint16_t kVideoControlCopy = 0x8F12;
constexpr uint16_t kLayerControlCopy = 0x8F14;

// The eight random words, named by their cells (the record is
// start/random_words.h's kRandomWords).
constexpr uint16_t kRandom16 = 0x8F16, kRandom18 = 0x8F18, kRandom1A = 0x8F1A, kRandom1C = 0x8F1C,
                   kRandom1E = 0x8F1E, kRandom20 = 0x8F20, kRandom22 = 0x8F22, kRandom24 = 0x8F24;

// The game-flow block's shared cells (bytes unless said).
constexpr uint16_t kGameMode = 0x8F26;         // byte offset into the mode table: 0, 4, ..., 24
constexpr uint16_t kChainBreakOrder = 0x8F2D;  // the chain's owner: 0 hold, 1-3 fly, 4 become jitters
constexpr uint16_t kPlayByte = 0x8F2E;         // non-zero while a game is played
constexpr uint16_t kActivePlayerMask = 0x8F2F; // bit n: player n+1 in play
constexpr uint16_t kStageNumber = 0x8F31;      // 0-15
constexpr uint16_t kStartParameter1 = 0x8F32;  // the game's first start parameter, 0-3
// The stage-end signal: set by the players' exit walk (the stage may end);
// while it is set the players can be neither hit nor held, and traps let go.
constexpr uint16_t kStageEndSignal = 0x8F33;
// The players hidden: they wait out of sight (stage 4's entry, the class
// select's end, a stage end, a section transition).
constexpr uint16_t kPlayersHidden = 0x8F34;
// The freeze byte: non-zero while a power-up orb's spell runs (objects skip
// their action steps, enemies skip the players), 255 through a section
// transition; bit 7 set freezes the players' controls.
constexpr uint16_t kFreezeByte = 0x8F35;
// The thief: present (1 while one is in play) and how many came (bytes).
constexpr uint16_t kThiefPresent = 0x8F36, kThiefCount = 0x8F37;
constexpr uint16_t kStartParameter2 = 0x8F38;  // the second start parameter (low 2 bits used)
constexpr uint16_t kStageCleared = 0x8F3A;     // the stage is cleared: the players' exit walk starts
// The fast-forward enable: also set while a message window shows, when a held
// PUSH1 or PUSH2 hurries its typing.
constexpr uint16_t kFastForwardEnable = 0x8F3B;
// The bosses that come as a group: the members in play (the dropping boss's
// living bodies, the giants, the acrobat pair) and those not yet beaten
// (bytes).
constexpr uint16_t kBossMembersPresent = 0x8F3E, kBossMembersStanding = 0x8F3F;
// The ending flag: set while the ending runs (the status panels rest; a
// negative value holds the players' attack buttons).
constexpr uint16_t kEndingFlag = 0x8F3D;
// The version word (0x0101 from the boot): its second byte, the version byte,
// non-zero selects the second set of texts and pictures.
constexpr uint16_t kVersionWord = 0x8FE8;
constexpr uint16_t kVersionByte = 0x8FE9;

// The status panels' record (its long +0 the panels' state: 0 sets them up again).
constexpr uint16_t kPanels = 0x90F0;
constexpr uint16_t kTwoPlayerCabinet = 0x915D;  // set: a two-player cabinet, two panels

// The fade block's bank mask (0: no fade running) and its frames between
// steps (the record is video/palette_fades.h's kFadeBlock).
constexpr uint16_t kFadeMask = 0x9180;
constexpr uint16_t kFadeFrames = 0x9182;

// The text layer's camera Y long (the flash layer's and the ending's scroll).
constexpr uint16_t kLayer1CameraY = 0x920C;

// The cameras' cells every object reads: camera 1's X and Y words, its mode
// byte (+80: 1 stands, which also keeps the GO prompt off), camera 2's (the
// background layer's) X and Y words and mode byte.
constexpr uint16_t kCameraX = 0x928A;
constexpr uint16_t kCameraY = 0x928E;
constexpr uint16_t kCameraMode = 0x92D0;
constexpr uint16_t kCamera2X = 0x930A;
constexpr uint16_t kCamera2Y = 0x930E;
constexpr uint16_t kBackgroundMode = 0x9350;
// The shared countdown word: the vertical shake's frames left (camera 1's +86).
constexpr uint16_t kCountdown = 0x92D6;

// The sprite table finished last (long): the vertical blank hands it to the board.
constexpr uint16_t kSpriteTableDone = 0x93A0;

}  // namespace tallowmere
