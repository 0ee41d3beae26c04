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
}  // namespace obj

// Large enemy record (56 bytes): the object fields and these.
namespace large {
constexpr int kHitPoints = 40;
constexpr int kHitFlash = 41;
constexpr int kKind = 43;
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
constexpr int kType = 9;         // 0 tally bonus, 1 two-stage bonus, 2 wall
}  // namespace ground

}  // namespace pellam
