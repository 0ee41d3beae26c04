// The release requests' steps.
#include "games/pellam/program/craft/releases.h"

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/routine.h"

namespace pellam {

const uint8_t kContainerPattern[16] = {0x1A, 0x0A, 0x1B, 0x0B, 0x1C, 0x0C, 0x1D, 0x0D,
                                       0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42};

namespace {

// The step's pair of cells into rows +5 and +5 + 1 of the incoming column
// (codes at 0..31, colours at 32..63). A row outside the column is not
// written, so no height can reach past the column list.
void draw_pair(int pair) {
    const uint8_t* pattern = mem.release_pattern ? mem.release_pattern.get() : kContainerPattern;
    const int row = cpu.x[release::kRow];
    for (int k = 0; k < 2; ++k) {
        if (row + k >= 32) break;
        mem.column_list[row + k] = pattern[2 * pair + k];
        mem.column_list[32 + row + k] = pattern[8 + 2 * pair + k];
    }
}

void release_prepare() {
    if (mem.sprite_budget == 0) return;
    mem.release_pattern = kContainerPattern;
    cpu.x[release::kRow] = static_cast<uint8_t>(cpu.x[release::kHeight] >> 3);
    cpu.x[release::kStep] = 1;
}

// Steps 1 to 4 each wait for a new incoming column and draw one pair; step 2
// also launches the item.
void release_draw() {
    if (mem.column_pending == 0) return;
    const int step = cpu.x[release::kStep];
    draw_pair(step - 1);
    if (step == 2) {
        uint8_t* it = mem.items + mem.release_item * kObjectRecordSize;
        it[obj::kState] = 1;
        it[obj::kAction] = 0;
        it[obj::kAction + 1] = 0;
        it[item::kHeightSlot] = cpu.x[release::kRow];
    }
    cpu.x[release::kStep] = static_cast<uint8_t>(step + 1);
}

void release_done() { cpu.x[release::kActive] = 0; }

const Routine kReleaseSteps[] = {release_prepare, release_draw, release_draw, release_draw, release_draw,
                                 release_done};

}  // namespace

void tr_release_update() {
    if (cpu.x[release::kActive] == 0) return;
    tr_dispatch(kReleaseSteps, cpu.x[release::kStep]);
}

void tr_releases_frame() {
    if (mem.scroll_mode != 0) return;
    uint8_t* const saved = cpu.x;
    mem.release_item = 0;
    cpu.x = mem.release_a;
    tr_release_update();
    mem.release_item = 1;
    cpu.x = mem.release_b;
    tr_release_update();
    cpu.x = saved;
}

}  // namespace pellam
