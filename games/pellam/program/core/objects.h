// Field offsets of the program's records. Records are byte arrays in the
// memory areas (machine.h); numbers in them are big-endian and a reference
// field holds 4 bytes (ref_field / set_ref_field).
#pragma once

namespace pellam {

// The 52-byte object record (shots, wave members, items, large shots); large
// enemies use 56-byte records with the same fields at the same offsets.
namespace obj {
constexpr int kState = 0;        // 0 free, 1 live, 2 hit, 0x80 placed; bit 6 bonus carrier
constexpr int kAction = 1;       // 16-bit: action number, step
constexpr int kFlag3 = 3;        // killed / last hit point / score column / reward kind
constexpr int kOwner = 4;        // player 0 or 1
constexpr int kX = 5;            // 16-bit world X
constexpr int kXFrac = 7;
constexpr int kY = 8;
constexpr int kYFrac = 9;
constexpr int kHeading = 10;     // row of the motion table
constexpr int kMotion = 12;      // reference: motion table, 5 bytes a row
constexpr int kAnimDelay = 16;
constexpr int kAnim = 20;        // reference: next frame of the animation script
constexpr int kSpriteCode = 24;  // one sprite: code, attributes; 2x2: codes +24..+27
constexpr int kSpriteAttr = 25;
constexpr int kQuadAttrs = 28;   // 2x2: attributes of the four sprites
constexpr int kHits = 28;        // wave A: hit points left
constexpr int kFigureAttrs = 26; // opening figures: four attributes, then four codes
constexpr int kFigureCodes = 30;
constexpr int kPathDelay = 39;   // opening figures
constexpr int kPath = 48;        // reference: opening figures' path-script position

// Fields of the enemy groups (each group uses some of them).
constexpr int kNextAction = 29;  // wave A: index into the next-action table
constexpr int kTurnX = 30;       // 16-bit: wave A: X of the zig-zag's last turn
constexpr int kTimer2 = 34;      // explosion and some steps: frame countdown
constexpr int kWavePathDelay = 35;  // frames left on the current path entry
constexpr int kGoalX = 36;       // 16-bit: wave C: screen X at which it stops
constexpr int kSaved = 38;       // a saved coordinate or the path number
constexpr int kTimer = 39;       // frame or 32-frame countdown of a step
constexpr int kWavePath = 44;    // reference: next entry of the path script
constexpr int kTarget = 48;      // reference: the craft aimed at (large shots: the firer)
}  // namespace obj

// Craft record (48 bytes, one per player): state, action, flag3 (the down
// flag), owner, X, Y and heading at the object offsets, and these.
namespace craft {
constexpr int kSpeed = 12;       // reference: the craft speed table
constexpr int kShots = 28;       // reference: the player's shot array
constexpr int kPath = 32;        // reference: position in the re-entry path
constexpr int kInput = 36;       // input bits this frame (1 = pressed)
constexpr int kInputPrev = 37;   // input bits of the previous frame
constexpr int kMoveCount = 38;   // step counter of the current move
constexpr int kDownTimer = 39;   // timer of the down sequence
constexpr int kShotsFree = 40;   // shots available
constexpr int kCarrying = 41;    // 1 while the other craft stands on this one
constexpr int kPartner = 44;     // reference: the other player's craft record
}  // namespace craft

// Large enemy record (56 bytes): the object fields and these.
namespace large {
constexpr int kHitPoints = 40;
constexpr int kHitFlash = 41;
constexpr int kFacing = 42;        // 1 towards larger X, 3 towards smaller X
constexpr int kKind = 43;
constexpr int kStay = 44;          // 64-frame units left before it leaves
constexpr int kSteps = 45;         // frames left in the current stretch
constexpr int kFireCount = 48;
constexpr int kFireInterval = 49;
constexpr int kTarget = 52;        // reference: the craft it tracks
}  // namespace large

// Ground object record (10 bytes).
namespace ground {
constexpr int kFlags = 0;        // bit 0 craft can touch, bit 1 shots can hit; 4 collected
constexpr int kCounter = 1;
constexpr int kScript = 2;
constexpr int kScriptStep = 3;
constexpr int kX = 4;            // 16-bit
constexpr int kY = 6;
constexpr int kBonus = 7;        // signed
constexpr int kTimer = 8;        // frame timer of the animation and the wall script
constexpr int kType = 9;         // 0 tally bonus, 1 two-stage bonus, 2 wall
}  // namespace ground

}  // namespace pellam
