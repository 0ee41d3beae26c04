/*
 * Holds the script words, the descriptors that start them and the table of unit steps as constant
 * data. Each word array is one script block, entered by byte offset, so adding or removing a
 * single word moves the scripts behind it; the size checks catch a changed total at compile time.
 * A descriptor joins a script position with the handlers an object begins with, and calls inside
 * the gun and walking scripts lead back to the routines that choose the next script.
 */
#include "games/mira2/objects/bunker/bunker_data.h"

#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/world_ids.h"

namespace mira2 {

namespace {

constexpr ScriptPos at(uint32_t block, uint32_t offset) { return script_pos(world_id(block), offset); }
constexpr uint32_t call(uint32_t index) { return world_id(index); }
constexpr int16_t kAttr32 = 0x2200;  // 32 x 32 pixels
constexpr int16_t kAttr16 = 0x1100;
constexpr int16_t kBlankSprite = 0;  // tile 0 has no entry: nothing drawn
constexpr int16_t kVel = kScriptVelocityCommand;

// A frame record is five words or 10 bytes, here with zero velocity; CALL and GOTO take three
// words or 6 bytes. The script offsets are sums of these.
#define FRAME(n, sprite, attr) n, sprite, attr, 0, 0
#define CALL(i) MIRA2_SCRIPT_CALL(call(i))
#define GOTO(block, offset) MIRA2_SCRIPT_GOTO(at(block, offset))

// Each picture is one frame and a goto to its own start, 10 + 6 = 16 bytes, which puts the second
// at 16, the end at 32 and the destruction at 34. The destruction's seven frames last 42 frames in
// all.
const int16_t bunker_words[] = {
    // The two pictures, looping (0, 16).
    FRAME(60, 300, kAttr32), GOTO(kWorldBunkerScripts, 0),
    FRAME(60, 301, kAttr32), GOTO(kWorldBunkerScripts, 16),
    // The end (32).
    kScriptEnd,
    // The destruction (34): bursts 6 frames apart, the picture blanked, bursts again.
    CALL(kWorldBurstCall1), FRAME(6, 302, kAttr32), CALL(kWorldBurstCall2), FRAME(6, 302, kAttr32),
    CALL(kWorldBurstCall3), FRAME(6, 302, kAttr32),
    CALL(kWorldBurstCall4), FRAME(6, kBlankSprite, 0), CALL(kWorldBurstCall3), FRAME(6, kBlankSprite, 0),
    CALL(kWorldBurstCall2), FRAME(6, kBlankSprite, 0), CALL(kWorldBurstCall1), FRAME(6, kBlankSprite, 0),
    kScriptEnd,
};

// A gun's table: the idle script of each direction of its sector, then the
// firing ones, each showing its frame 4 frames and aiming again; then the
// burnt gun.
#define GUN_IDLE(aim, base, i) FRAME(4, base + i, kAttr16), CALL(aim)
// Firing pictures lie 10 sprites after the idle ones. An entry needs no goto: the closing call
// hands over to the aim routine, which starts another script, so the entry behind it is not run
// into.
#define GUN_FIRE(aim, base, i) FRAME(4, base + 10 + i, kAttr16), CALL(aim)
// The 20 entries must stay in the order of the directions, because gun_script computes their
// place. The burnt script follows at 20 * 16 = 320; its goto lands behind the raise call, so the
// layer is set once and the picture repeats.
#define GUN_TABLE(block, aim, raise, base)                                                                   \
    GUN_IDLE(aim, base, 0), GUN_IDLE(aim, base, 1), GUN_IDLE(aim, base, 2), GUN_IDLE(aim, base, 3),          \
        GUN_IDLE(aim, base, 4), GUN_IDLE(aim, base, 5), GUN_IDLE(aim, base, 6), GUN_IDLE(aim, base, 7),      \
        GUN_IDLE(aim, base, 8), GUN_IDLE(aim, base, 9), GUN_FIRE(aim, base, 0), GUN_FIRE(aim, base, 1),      \
        GUN_FIRE(aim, base, 2), GUN_FIRE(aim, base, 3), GUN_FIRE(aim, base, 4), GUN_FIRE(aim, base, 5),      \
        GUN_FIRE(aim, base, 6), GUN_FIRE(aim, base, 7), GUN_FIRE(aim, base, 8), GUN_FIRE(aim, base, 9),      \
        CALL(raise), FRAME(60, base + 20, kAttr16), GOTO(block, kGunBurntScript + kScriptCommandBytes)

// Gun 1 facing 20 uses entry 4: idle at byte 64 with sprite 314, firing at byte 224 with sprite
// 324. Its burnt picture is sprite 330.
const int16_t gun1_words[] = {GUN_TABLE(kWorldGun1Scripts, kWorldGun1Aim, kWorldGun1Raise, 310)};
const int16_t gun2_words[] = {GUN_TABLE(kWorldGun2Scripts, kWorldGun2Aim, kWorldGun2Raise, 340)};

const int16_t burst_words[] = {
    FRAME(4, 370, kAttr32), FRAME(4, 371, kAttr32), FRAME(4, 372, kAttr32), FRAME(4, 373, kAttr32), kScriptEnd,
};

// Two frames and a goto make 26 bytes, where the second decoration starts; each loop returns to
// its own beginning.
const int16_t decoration_words[] = {
    FRAME(30, 380, kAttr32), FRAME(30, 381, kAttr32), GOTO(kWorldDecorationScripts, 0),
    FRAME(30, 382, kAttr32), FRAME(30, 383, kAttr32), GOTO(kWorldDecorationScripts, 26),
};

// A sign shows 20 frames, sprite 14 for 20, itself again for 20, and ends.
#define SIGN(sprite, attr) FRAME(20, sprite, attr), FRAME(20, 14, attr), FRAME(20, sprite, attr), kScriptEnd
// Three frames and the end word make 32 bytes a sign, the spacing that hint_sign_kinds counts in.
const int16_t hint_words[] = {
    SIGN(390, 4431), SIGN(391, 4431), SIGN(392, 4367), SIGN(391, 4367), SIGN(390, 4367),
};

const int16_t shared_words[] = {
    // Wading (0): slow steps, the velocity kept.
    8, 400, kAttr16, kVel, kVelocityKeep, 8, 401, kAttr16, kVel, kVelocityKeep, GOTO(kWorldSharedScripts, 0),
    // The shared scripts A (26) and B (46) after sound 39.
    FRAME(6, 402, kAttr16), FRAME(6, 403, kAttr16), kScriptEnd,
    FRAME(6, 404, kAttr32), FRAME(6, 405, kAttr32), kScriptEnd,
};

// Walking: two steps in the direction, then the table's call again.
#define WALK(call_index, base, k) 8, base + 2 * k, kAttr16, kVel, 4 * k, 8, base + 2 * k + 1, kAttr16, kVel, \
    kVelocityKeep, CALL(call_index)
// Entry k serves the directions 4k to 4k + 3 and moves along 4k: a walker facing 13 uses entry 3
// and steps in direction 12. The second frame keeps that velocity.
#define WALK_TABLE(call_index, base)                                                                       \
    WALK(call_index, base, 0), WALK(call_index, base, 1), WALK(call_index, base, 2), WALK(call_index, base, 3), \
        WALK(call_index, base, 4), WALK(call_index, base, 5), WALK(call_index, base, 6), WALK(call_index, base, 7)
// The order must match the table numbers 0, 1 and 2 that the walk calls pass; table 1 starts at 8
// * 26 = 208. Each table calls its own family's routine, so a walker stays in its table.
const int16_t walk_words[] = {
    WALK_TABLE(kWorldWalkCallA, 410), WALK_TABLE(kWorldWalkCallB, 430), WALK_TABLE(kWorldWalkCallC, 450),
};

// The picture is a byte offset into the bunker's block, 0 or 16, not an index.
constexpr ObjectDescriptor bunker_kind(uint32_t picture) {
    return ObjectKind(3, 0x07, world_id(kWorldBunkerStep), world_id(kWorldBunkerHit), at(kWorldBunkerScripts, picture))
        .score(8).hp(80).boxes(16, 16).class_b(1);
}

}  // namespace

static_assert(sizeof bunker_words == kBunkerDestructionScript + 114);
// Wading takes 26 bytes and the first sound script 22, so the second starts at 48 and the block
// ends at 70.
static_assert(sizeof shared_words == kSound39Script[1] + 22);
static_assert(sizeof gun1_words == kGunBurntScript + 22);
static_assert(sizeof hint_words == 5 * kHintScriptBytes);
static_assert(sizeof walk_words == 3 * kWalkDirections * kWalkScriptBytes);

// Blocks are told apart by their place in this list, so the order must follow WorldScriptBlock;
// the check below covers only the count.
const ScriptBlock world_script_blocks[] = {
    block_of(bunker_words), block_of(gun1_words), block_of(gun2_words), block_of(burst_words),
    block_of(decoration_words), block_of(hint_words), block_of(shared_words), block_of(walk_words),
};
const uint32_t world_script_block_count = sizeof world_script_blocks / sizeof world_script_blocks[0];
static_assert(sizeof world_script_blocks / sizeof world_script_blocks[0] == kWorldScriptBlocks);

const ObjectDescriptor bunker_kinds[2] = {bunker_kind(kBunkerPictureScript[0]), bunker_kind(kBunkerPictureScript[1])};
// The guns start facing 16, which is entry 0 of gun 1's sector and entry 6 of gun 2's. A change to
// a sector's first direction has to be carried over to these offsets.
const ObjectDescriptor gun_kinds[2] = {
    ObjectKind(2, 0x1E, world_id(kWorldBunkerGun1Step), kHandlerAnimStep, at(kWorldGun1Scripts, 0 * kGunScriptBytes)),
    ObjectKind(2, 0x1E, world_id(kWorldBunkerGun2Step), kHandlerAnimStep, at(kWorldGun2Scripts, 6 * kGunScriptBytes)),
};
const ObjectDescriptor burst_kind = ObjectKind(3, 0x1E, kHandlerAnimStep, kHandlerAnimStep, at(kWorldBurstScripts, 0));
const ObjectDescriptor decoration_kinds[2] = {
    ObjectKind(0, 0x1D, kHandlerAnimStep, kHandlerAnimStep, at(kWorldDecorationScripts, kDecorationScript[0])),
    ObjectKind(0, 0x1D, kHandlerAnimStep, kHandlerAnimStep, at(kWorldDecorationScripts, kDecorationScript[1])),
};
const ObjectDescriptor hint_sign_kinds[5] = {
    ObjectKind(0, 0x1E, kHandlerAnimStep, kHandlerAnimStep, at(kWorldHintScripts, 0 * kHintScriptBytes)),
    ObjectKind(0, 0x1E, kHandlerAnimStep, kHandlerAnimStep, at(kWorldHintScripts, 1 * kHintScriptBytes)),
    ObjectKind(0, 0x1E, kHandlerAnimStep, kHandlerAnimStep, at(kWorldHintScripts, 2 * kHintScriptBytes)),
    ObjectKind(0, 0x1E, kHandlerAnimStep, kHandlerAnimStep, at(kWorldHintScripts, 3 * kHintScriptBytes)),
    ObjectKind(0, 0x1E, kHandlerAnimStep, kHandlerAnimStep, at(kWorldHintScripts, 4 * kHintScriptBytes)),
};

void direction_step16(int d, int& dx, int& dy) {
    // 16 cos of 0, 11.25, ... 78.75 degrees, rounded.
    static const int quarter[8] = {16, 16, 15, 13, 11, 9, 6, 3};
    // The sine is read from the cosine table backwards, as sin(k) = cos(8 - k). For k = 0 that
    // would be index 8, past the table, so 0 is given directly.
    const int k = d & 7;
    const int c = quarter[k], s = k == 0 ? 0 : quarter[8 - k];
    // Each further quarter turn maps (x, y) to (-y, x). Direction 20 has c = s = 11 and lies in
    // quarter 2, giving (-11, -11); direction 10 gives (-6, 15). The mask wraps 32 round to 0.
    switch ((d >> 3) & 3) {
        case 0: dx = c, dy = s; break;
        case 1: dx = -s, dy = c; break;
        case 2: dx = -c, dy = -s; break;
        default: dx = s, dy = -c; break;
    }
}

}  // namespace mira2
