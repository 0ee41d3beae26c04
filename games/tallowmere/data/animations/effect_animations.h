// The effects' animation tables: tables the program reads that no file gives,
// a small set of our own in the 8-byte record form of player_animations.h.
//
// Most tables are open: every sequence number from -128 to 127 starts a
// record of the table, and each sequence runs the frames up to the end of its
// group of `kEffectRun` records (control 0, the last one the end code 0xFE),
// so a sequence number taken from an object's byte always plays and ends.
// The looping tables (the delayed animation's, the stepping drop's) hold one
// sequence, 0, which jumps back to its first record; the burst's sequence 0
// calls a routine of its own by its id (control 0xFD) between its second and third
// frames. Every frame is one 4 x 4 sprite on page 8, tile 4 x the table's
// number + the frame's place in its group, visibility class 0, no hit box.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int kEffectRun = 4;  // frames of a sequence of an open table, at most

enum EffectAnim : int {
    kAnimSpout,
    kAnimParticle,
    kAnimHitFlash,
    kAnimSpark,
    kAnimBurst,  // sequence 0 only: four frames, a routine call after the second
    kAnimTrail,
    kAnimHitSpark,
    kAnimSpinner,
    kAnimShard0,  // sixteen shard tables, kAnimShard0 + n
    kAnimSparkF0 = kAnimShard0 + 16,  // the list-F sparks' 4 x 4 tables, + row x 4 + column
    kAnimFlash36 = kAnimSparkF0 + 16, // the falling flash's tables, by its index (kFlash36Tables)
    kAnimDelayed = kAnimFlash36 + 4,  // the delayed animation's looping tables (kDelayedTables)
    kAnimDrop116 = kAnimDelayed + 4,  // looping
    kAnimThrown120,
    kAnimPuffA,  // the rising puff's four stages, signals 0, 1, 2, 3
    kAnimPuffB,
    kAnimPuffC,
    kAnimPuffD,
    kAnimEmber0,  // three ember tables
    kAnimFlash148 = kAnimEmber0 + 3,
    kAnimFlicker192,
    kAnimDartA,
    kAnimDartB,
    kAnimFallingA,  // stage 2's
    kAnimFallingB,
    kAnimBlast140,
    kAnimScoreFigure,
    kAnimChainPiece,
    kEffectAnims
};
constexpr int kFlash36Tables = 4;
constexpr int kDelayedTables = 4;

// The host address of a table (its sequence 0); an id outside the tables
// gives the spout's.
uint32_t effect_anim_table(int id);
// The falling flash's and the delayed animation's pointer tables: longs, the
// host addresses of their tables.
uint32_t flash36_pointer_table();
uint32_t delayed_pointer_table();
// The routine the burst's sequence calls (call id kAnimCallBurst): it counts
// its calls and does nothing else; how often it has run.
void burst_anim_call();
uint32_t burst_anim_calls();

}  // namespace tallowmere
