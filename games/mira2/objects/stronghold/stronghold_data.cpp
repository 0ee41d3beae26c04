// The stronghold's kinds, block offsets, damage stamps, flash colours and
// scripts (the stamps, colours and pictures are our own).
#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/stronghold/stronghold.h"
#include "games/mira2/objects/stronghold/stronghold_scripts.h"

namespace mira2 {

namespace {

constexpr const StrongholdScripts& scripts = stronghold_scripts;

constexpr ObjectDescriptor block(int n) {
    ObjectDescriptor d = ObjectKind(255, kStrongholdClosed, emplacements_id(kShStep), kHandlerAnimStep, scripts.idle)
        .score(3);
    if (n == 1) {
        d.hp = 15;
        d.touch_w = 80;
        d.touch_h = 48;
        d.shot_w = 80;
        d.shot_h = 88;
        d.speed_class = 4 * 2;  // speed class 2
        d.handler_other = emplacements_id(kShBlock1Stage1);
    } else {
        d.hp = 20;
        d.touch_w = d.touch_h = 48;
        d.shot_w = 48;
        d.shot_h = 56;
        d.handler_other = emplacements_id(n == 2 ? kShBlock2Stage1 : kShBlock3Stage1);
    }
    return d;
}

// Each stamp one column of two cells; its first picture names the stage.
#define STAMP(n) {0x0300 + n, 0x0000, 0x0310 + n, 0x0000}
constexpr uint16_t kStamps[7][4] = {STAMP(1), STAMP(2), STAMP(3), STAMP(4), STAMP(5), STAMP(6), STAMP(7)};

}  // namespace

const ObjectDescriptor stronghold_kinds[3] = {block(1), block(2), block(3)};
const OffsetPair stronghold_block_offset[3] = {{32, 0}, {48, 32}, {64, -96}};
const MapStampBlock stronghold_stamps[7] = {
    {2, 1, kStamps[0]}, {2, 1, kStamps[1]}, {2, 1, kStamps[2]}, {2, 1, kStamps[3]},
    {2, 1, kStamps[4]}, {2, 1, kStamps[5]}, {2, 1, kStamps[6]},
};
const uint16_t stronghold_flash_colours[16] = {0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF,
                                               0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF};

}  // namespace mira2
