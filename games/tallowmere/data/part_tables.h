// The parts of large enemies (list B): their animation tables, pose-to-step
// tables and offset tables, tables the program reads that no file gives, a
// small set of our own in the 8-byte records of player_animations.h.
//
// Every animation table is open: its sequence 0 lies in the middle of 256
// records, so any step from -128 to 127 (a parent's pose taken as a step)
// starts a record of the table. Most sequences are one frame that ends; the
// ones the parts step through are listed with their ids. Signal words: the
// high byte is the part's own pose, the low byte its own signal.
//
// Offset tables hold 260 (X, height) word pairs, read at a byte offset of up
// to 255 plus 4 bytes an entry, so any pose or signal byte reads inside them;
// byte tables hold 256 entries.
#pragma once
#include <cstdint>

namespace tallowmere {

enum PartAnim : int {
    kPartOverlayA,    // type 0, by the pose-to-step table
    kPartOverlayB,    // type 0 when the parent's +54 is 4
    kPartMarker,      // type 4
    kPartPiece,       // type 12 riding: the entry's step; odd steps harmful (signal 1)
    kPartPieceFall,   // type 12 falling: 0 loops, the low byte of its signal 0 and 0x20 by turns
    kTurretIdle,      // types 16 and 24 (+1 for type 24): 0
    kTurretIdle24,
    kTurretAim,       // 0 loops, signal low byte 2, own poses 1 and 2
    kTurretAim24,
    kTurretBurst,     // 0 loops, signal low byte 4
    kTurretBurst24,
    kTurretPose,      // the steps shown while the parent's +110 is set
    kTurretPose24,
    kTurretParentA,   // phase 6: the parent pose (type 16) or 0 (type 24) as the step
    kTurretParentA24,
    kTurretParentB,
    kTurretParentB24,
    kTurretRemoval,
    kArmIdle,         // type 28: 0 and 1
    kArmAttack0,      // four attacks, 0: four frames, the middle two with a non-zero own signal
    kArmAttack1,
    kArmAttack2,
    kArmAttack3,
    kArmFly,
    kSoundingPiece,   // type 32: 0: four frames of 6 ticks, the second and third with own pose 1
    kPoseOverlay36,   // type 36, by its pose-to-step table
    kOneShot,         // type 40: 0: three frames of 4 ticks, then the end
    kPartAnims
};

uint32_t part_anim_table(int id);

enum PartOffsetTable : int {
    kOffsetOverlay,    // type 0: 4 bytes per pose
    kOffsetTurret,     // the turrets' attach: at byte offset = parent pose
    kOffsetTurretSpark,// 4 bytes per own pose
    kOffsetArmA,       // type 28, +54 = 0: 4 bytes per parent pose
    kOffsetArmB,       // +54 non-zero
    kOffsetSounding,   // type 32: at byte offset = own signal
    kOffsetOverlay36,  // type 36: 4 bytes per parent pose
    kOffsetOneShot,    // type 40: at byte offset = own signal
    kPartOffsetTables
};
constexpr int kPartOffsetEntries = 260;
struct PartOffset {
    int16_t x, height;
};
uint32_t part_offset_table(int id);

// Type 12: 8-byte entries by the parent's signal low byte (X offset, height
// offset, step, an unused word).
struct PieceEntry {
    int16_t x, height, step, unused;
};
uint32_t piece_entry_table();  // 256 entries

// Pose-to-step byte tables of types 0 and 36.
uint32_t overlay_step_table();
uint32_t overlay36_step_table();
// Type 28: X offsets (words) at byte offset = own signal, for the debris it
// drops and for the contact spark (at byte offset = own pose).
uint32_t arm_debris_x_table();
uint32_t arm_spark_x_table();
// Type 40: flip bytes read as 2 at a byte offset of the own pose, when the
// parent's flip is 0 (A) or not (B).
uint32_t one_shot_flip_table(bool parent_flipped);

}  // namespace tallowmere
