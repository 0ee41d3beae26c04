// The emitters' descriptors and offset tables.
#include "games/mira2/objects/emitters/emitter_scripts.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

namespace {

constexpr uint8_t kEmitterFlags = kObjFollowsMap | kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
constexpr uint16_t kSpriteHp = 16;

constexpr ObjectDescriptor sprite_kind(uint8_t layer, ScriptPos script) {
    return ObjectKind(layer, kEmitterFlags, kHandlerAnimStep, kHandlerAnimStep, script).hp(kSpriteHp).class_b(1);
}

constexpr ObjectDescriptor emitter_kind() {
    // Layer 255 has bit 7 set, so draw_entry_add never enters an emitter in a draw list and it
    // adds nothing to the sprite cost.
    return ObjectKind(255, kEmitterFlags, vehicles_handler(kVhBlastEmitterRun), kHandlerAnimStep,
                      vehicles_script(kVsEmitterIdle)).speed(8).class_b(1);
}

constexpr OffsetPair kDefaultPair[] = {{0, 0}};
// The emitters pick a pair by a masked byte offset; at four bytes a pair, these eight lie at
// offsets 0 to 28.
constexpr OffsetPair kLongFirePairs[] = {{-16, 32}, {0, 48},   {-32, 56}, {0, 64},
                                         {-16, 80}, {-32, 96}, {-64, 96}, {-96, 112}};
// emitter_step subtracts x from the anchor's position but adds y, so {-48, 40} lands 48 pixels
// towards larger x and 40 towards larger y.
constexpr OffsetPair kSinglePairs[7] = {{-48, 40}, {-40, 40}, {-56, 0}, {0, -16}, {16, -72}, {32, 88}, {32, -40}};

const OffsetTable single_tables[7] = {
    {&kSinglePairs[0], 1}, {&kSinglePairs[1], 1}, {&kSinglePairs[2], 1}, {&kSinglePairs[3], 1},
    {&kSinglePairs[4], 1}, {&kSinglePairs[5], 1}, {&kSinglePairs[6], 1},
};

}  // namespace

const ObjectDescriptor emitter_descriptor = emitter_kind();
// Layers 0 to 2 are outside the lists that flicker under load, so these sprites are not left out
// to save cost.
const ObjectDescriptor puff_descriptor = sprite_kind(2, vehicles_script(kVsPuff));
const ObjectDescriptor large_burst_descriptor = sprite_kind(0, vehicles_script(kVsLargeBurst));
const ObjectDescriptor small_burst_descriptor = sprite_kind(0, vehicles_script(kVsSmallBurst));
const ObjectDescriptor debris_descriptor = sprite_kind(1, vehicles_script(kVsDebris));
const ObjectDescriptor fragment_descriptor = sprite_kind(1, vehicles_script(kVsFragment));

const OffsetTable offset_table_default = {kDefaultPair, 1};
const OffsetTable offset_table_long_fire = {kLongFirePairs, 8};

const OffsetTable* offset_table_single(int n) {
    // Tables are numbered from 1, so table 1 is single_tables[0]; 0 and numbers outside the range
    // fall back to the default pair (0, 0).
    return n >= 1 && n <= 7 ? &single_tables[n - 1] : &offset_table_default;
}

}  // namespace mira2
