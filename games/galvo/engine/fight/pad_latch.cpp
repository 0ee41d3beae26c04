/*
 * Turns each side's raw pad word into command bits once a pass and works out what was pressed or
 * let go since the last one. The old word has to be saved before the new one is taken, because raw
 * and mapped bits pass through the same field.
 */
#include "games/galvo/engine/fight/pad_latch.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"

namespace galvo {

const uint16_t kEngineButtonBits[kButtonMapEntries] = {128, 16, 4, 148, 64, 32, 8, 104};
const uint16_t kDefaultButtonMap[kButtonMapEntries] = {0x80, 0x10, 0x04, 0, 0x40, 0x20, 0x08, 0};

namespace {
constexpr uint16_t kLeft = 0x8000, kRight = 0x2000;
constexpr uint16_t kDirectionBits = 0xf900;  // directions, START, SELECT
}  // namespace

void button_map_of(int32_t side, uint16_t map[kButtonMapEntries]) {
    for (int i = 0; i < kButtonMapEntries; ++i)
        map[i] = uint16_t(engine_records.current_options.Mask(side & 1, i));
}

void pad_map_buttons(const uint16_t map[kButtonMapEntries], FighterRecord& side) {
    uint16_t raw = side.buttons;
    // Left and right held together cancel out, so the command bits never carry both.
    if ((raw & kLeft) && (raw & kRight)) raw &= uint16_t(~(kLeft | kRight));
    side.buttons_dir = raw & kDirectionBits;
    uint16_t held = side.buttons_dir;
    // A map entry of 0 never matches. Entry 3 sets 148, which is 128 + 16 + 4, so one button can
    // press all three.
    for (int i = 0; i < kButtonMapEntries; ++i)
        if (raw & map[i]) held |= kEngineButtonBits[i];
    side.buttons = held;
    // With 0x80 before and 0x90 now, the new presses are 0x10 and the releases 0. A second latch
    // on an unchanged pad gives no new presses.
    side.buttons_new = held & uint16_t(~side.buttons_prev);
    side.buttons_released = side.buttons_prev & uint16_t(~held);
}

void pad_latch_both() {
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        f.buttons_prev = f.buttons;
        f.buttons = pad_states[s].held;
        uint16_t map[kButtonMapEntries];
        button_map_of(s, map);
        pad_map_buttons(map, f);
    }
}

uint16_t facing_swap(uint16_t pad) { return pad_mirror(pad); }

}  // namespace galvo
