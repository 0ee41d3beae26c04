/*
 * Runs scripted events in order as the player advances. The task body checks once a frame whether
 * the player's x has reached the current index's threshold, then sends indices 9 to 11 to
 * ride_offsets and the others to patch_event, which fills the task record and hands over to
 * xr_stage0_write_patch. The helpers reach that record through *reg_d, so it must hold the
 * record's address before they are called.
 */
#include "games/morevant/program/events/stage0_events.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/stage_tables.h"

namespace morevant {

namespace {

constexpr uint32_t kPlayerX = 0x045B, kSection = 0x028F, kScripted = 0x0292, kEventInProgress = 0x032F;
constexpr uint32_t kLeftLimit = 0x1A7D, kMapBuffer = 0xB000, kScrollXHigh = 0x15DE;
constexpr uint32_t kRequestA = 0x031E, kRequestB = 0x031F, kSideTaskParameter = 0x007B, kSideTaskState = 0x0066;
// Record fields.
constexpr uint32_t kData = 0x07, kPage = 0x09, kWait = 0x0A, kIndex = 0x0B, kSteps = 0x0D, kGroups = 0x0F,
                   kWords = 0x11, kBase = 0x13;
constexpr uint8_t kPatchSound = 0x34;
constexpr uint32_t kLayerRideEntry = 48, kSideTaskOffset = 24;

uint8_t& field(uint32_t offset) { return cells::b(*reg_d + offset); }
uint16_t field_w(uint32_t offset) { return cells::w(*reg_d + offset); }
void set_field_w(uint32_t offset, uint32_t v) { cells::set_w(*reg_d + offset, v); }

void sleep(uint32_t frames) { system_task_wait(1, frames); }

// The patch data's byte at Y (0 where the paged map reaches nothing).
uint8_t data_b(uint16_t y) {
    const uint8_t* p = paged_ptr(field(kPage), field_w(kData), y);
    return p != nullptr ? *p : 0;
}
uint16_t data_w(uint16_t y) { return static_cast<uint16_t>(data_b(y) | data_b(static_cast<uint16_t>(y + 1)) << 8); }

void request_screens() {
    if (field_w(kBase) != 0) {
        cells::b(kRequestA) = 2;
        return;
    }
    const uint8_t h = cells::b(kScrollXHigh);
    // The scroll's high byte picks the screen at the left edge and the one after it, modulo 4: h =
    // 3 gives requests 9 and 6.
    cells::b(kRequestA) = static_cast<uint8_t>((h & 3) + 6);
    cells::b(kRequestB) = static_cast<uint8_t>(((h + 1) & 3) + 6);
}

// The events of indices 9-11: the layer source offsets for the ride.
void ride_offsets(uint8_t x) {
    cells::b(kEventInProgress) = 0;
    cells::b(kSideTaskParameter) = static_cast<uint8_t>((x - 18) / 2);
    sleep(31);
    cells::set_w(0x19DE, 0x0272);
    cells::set_w(0x19E2, 0x0272);
    cells::set_w(0x19A5, 0);
    cells::set_w(0x19A9, 0);
}

void patch_event(uint16_t index) {
    if (cells::b(kScripted) == 0) sound_command(kPatchSound);
    cells::b(0x1A84) = 0;
    cells::b(0x1A80) = 2;
    cells::b(0x1A8E) = 0;
    cells::b(0x1A8A) = 4;
    sleep(31);
    const uint8_t y = static_cast<uint8_t>(4 * index);
    set_field_w(kData, cells::rom_w(0, kStage0Patches + y));
    const uint16_t w = cells::rom_w(0, kStage0PatchWords + y);
    // This word write covers two byte fields, kPage and kWait: w = 0x8305 stores bank 5 and a wait
    // of 3 frames, and its top bit makes kBase 2. The bank can become a page only after it, or the
    // write would undo that.
    set_field_w(kPage, w & 0x7FFF);
    set_field_w(kBase, (w & 0x8000) != 0 ? 2 : 0);
    field(kPage) = static_cast<uint8_t>(page_of_bank(field(kPage)));
    xr_stage0_write_patch();
}

// After index 10, 11 or 12 is reached: the layer ride with its parameter,
// run to its end.
void run_layer_ride(uint16_t index) {
    // Index 10 rides with 22 once the parameter list is applied; 11 and 12 ride with 1 and 2.
    uint32_t x = index - 10u;
    if (x == 0) {
        x = 22;
        *reg_x.w = 22;
        xr_apply_stage_param_list();
    }
    system_task_start(kLayerRideEntry, x, kSideTaskOffset);
    do sleep(1);
    while (cells::b(kSideTaskState) != 0);
}

}  // namespace

uint16_t stage0_patch_begin() {
    set_field_w(kSteps, data_b(0));
    return 1;
}

// The counts run in locals, kept in the record as they go: a patch that
// writes into the record itself cannot make its own loops longer.
uint16_t stage0_patch_step(uint16_t y) {
    const uint16_t base = cells::rom_w(0, kStage0Bases + field_w(kBase));
    const uint16_t steps = field_w(kSteps);
    for (uint16_t groups = data_b(y++); groups != 0; --groups) {
        set_field_w(kGroups, groups);
        uint16_t words = data_b(y++);
        // N = 3, d = 0x10 and base 0 write $B010, $B050 and $B090, one 32-word map row further
        // down each time; the group takes 3 + 2N = 9 data bytes.
        uint16_t x = static_cast<uint16_t>(data_w(y) + base);
        y = static_cast<uint16_t>(y + 2);
        for (; words != 0; --words) {
            set_field_w(kWords, words);
            cells::set_w(kMapBuffer + x, data_w(y));
            y = static_cast<uint16_t>(y + 2);
            x = static_cast<uint16_t>(x + 64);
        }
        set_field_w(kWords, 0);
    }
    set_field_w(kGroups, 0);
    set_field_w(kSteps, steps - 1u);
    return y;
}

void xr_stage0_write_patch() {
    uint16_t y = stage0_patch_begin();
    for (uint16_t steps = field_w(kSteps); steps != 0; --steps) {
        set_field_w(kSteps, steps);
        // y carries the data position into the next step, as steps differ in length. The uploads
        // are requested once the step's words are in the buffer.
        y = stage0_patch_step(y);
        request_screens();
        sleep(field(kWait));
    }
}

void xr_stage0_event_task() {
    *reg_d = kStage0Task;
    set_field_w(kIndex, 0);
    // Only the low byte is loaded here; the word write above clears the high byte, which the
    // loop's comparison also reads.
    field(kIndex) = cells::rom_b(0, kStage0FirstIndex + cells::b(kSection));
    while (field_w(kIndex) < kStage0Events) {
        sleep(1);
        const uint16_t index = field_w(kIndex);
        const uint8_t x = static_cast<uint8_t>(2 * index);
        if (cells::w(kPlayerX) < cells::rom_w(0, kStage0Thresholds + x)) continue;
        ++cells::b(kEventInProgress);
        if (index == 7) cells::set_w(kLeftLimit, 0x0640);
        // Byte wrap turns this into a range test: index 8 gives 16 - 18 = 254 and fails, 9 to 11
        // give 0, 2 and 4, and 12 gives 6 and fails.
        if (static_cast<uint8_t>(x - 18) < 6) ride_offsets(x);
        else patch_event(index);
        cells::b(kEventInProgress) = 0;
        set_field_w(kIndex, index + 1u);
        const uint16_t next = field_w(kIndex);
        if (next >= kStage0Events) break;
        // Tests the index just advanced, so a ride follows events 9, 10 and 11; lower values wrap
        // to large ones and fail.
        if (static_cast<uint16_t>(next - 10) < 3) run_layer_ride(next);
    }
    system_task_wait(0, 0);
    __builtin_unreachable();
}

}  // namespace morevant
