/*
 * Runs the prompt as a small state machine over one record, stepped once per call. A reset zeroes
 * the record, so the next go_prompt_step finds state 0 and starts it; later calls go to
 * go_prompt_run. That counts the frames without camera movement, and once the count is high enough
 * it marks the prompt shown and lets script_step play the script. The script's end, or any
 * blocking condition, leads to hide, which clears the text and rewinds the script.
 */
#include "games/tallowmere/program/stage/go_prompt.h"

#include <cstring>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {

namespace {

PortRecord<32> g_record;

// The prompt script: steps of 8 bytes, the frames in byte 0 (0 ends it) and
// the text record's address in the long at +4. The addresses are host
// addresses of our texts, so the script is put together once.
constexpr uint8_t kStepFrames[] = {6, 6, 6, 16, 6, 6, 6, 16, 30, 0};
constexpr int kSteps = sizeof kStepFrames;
alignas(4) uint8_t g_script[8 * kSteps];

// Built on the first call by the static's initialiser. The text address is stored and read back
// with memcpy in host byte order, unlike the big-endian data of the machine.
const uint8_t* script() {
    static const bool built = [] {
        for (int k = 0; k < kSteps; ++k) {
            g_script[8 * k] = kStepFrames[k];
            const uint16_t* text = go_prompt_text(k);
            const uint32_t address = text != nullptr ? m68k_address(text) : 0;
            std::memcpy(&g_script[8 * k + 4], &address, 4);
        }
        return true;
    }();
    (void)built;
    return g_script;
}

uint8_t b(uint32_t f) { return g_record.b(f); }
void set_b(uint32_t f, uint32_t v) { g_record.set_b(f, v); }
uint16_t w(uint32_t f) { return static_cast<uint16_t>(g_record.w(f)); }
void set_w(uint32_t f, uint32_t v) { g_record.set_w(f, static_cast<int32_t>(v)); }

// Address 0 stands for a step without a text, which only lets time pass.
void text_show(uint32_t record) {
    if (record != 0) record_draw(reinterpret_cast<const uint16_t*>(m68k_host(record)), words_draw);
}

// Does nothing when no prompt is shown, so go_prompt_run can call it on every blocked frame
// without redrawing the clear text.
void hide() {
    if (b(go_prompt::shown) == 0) return;
    set_b(go_prompt::shown, 0);
    set_b(go_prompt::frames, 0);
    set_w(go_prompt::next, 0);
    text_show(m68k_address(go_prompt_clear_text()));
}

void script_step() {
    // The frame that loads a step does not count it down, so a step of 6 frames lasts 7 calls.
    if (b(go_prompt::frames) != 0) {
        set_b(go_prompt::frames, b(go_prompt::frames) - 1);
        return;
    }
    // A damaged offset past the script reads its end.
    const uint32_t offset = w(go_prompt::next) < 8 * kSteps ? w(go_prompt::next) : 8 * (kSteps - 1);
    const uint8_t* step = script() + offset;
    set_w(go_prompt::next, offset + 8);
    set_b(go_prompt::frames, step[0]);
    // The end step has no text to draw; hide also sets the offset back to 0 for the next showing.
    if (step[0] == 0) {
        hide();
        return;
    }
    uint32_t text;
    std::memcpy(&text, step + 4, 4);
    text_show(text);
    if (step[0] == kGoSoundFrames) {
        sound_queue(kGoSound);
        // The count is raised when a showing begins, so 2 means the second one. If the camera
        // moves during a showing, the count drops to 0 and the rest of the script costs no time.
        if (w(go_prompt::count) >= 2) m68k_write_w(stage_timer_record() + stage_timer::tick, 0);
    }
}

}  // namespace

uint8_t* go_prompt_record() { return g_record.bytes; }
uint32_t go_prompt_address() { return m68k_address(g_record.bytes); }

void go_prompt_reset() {
    a5_wb(kBossFight, 0);
    std::memset(g_record.bytes, 0, sizeof g_record.bytes);
}

void go_prompt_start() {
    set_b(go_prompt::state, 2);
    set_w(go_prompt::still, 0);
    set_b(go_prompt::shown, 0);
    set_b(go_prompt::frames, 0);
    set_w(go_prompt::next, 0);
    set_w(go_prompt::camera_x, 0);
    set_w(go_prompt::count, 0);
    set_w(go_prompt::delay, kGoStartDelay);
    go_prompt_run();
}

void go_prompt_run() {
    const bool locked = a5_b(kCameraMode) == 1;
    // Filling the counter during a lock brings the prompt without a new wait once the lock ends,
    // provided the camera X still equals the stored one.
    if (locked) set_w(go_prompt::still, kGoStillFrames);
    if (a5_b(kGameMode) != 12 || a5_b(kBossFight) != 0 || a5_b(kStageNumber) == 4 || locked || !players_any_active()) {
        hide();
        return;
    }
    // Blocked frames return earlier, so the start delay runs only while a prompt would be allowed.
    if (w(go_prompt::delay) != 0) {
        set_w(go_prompt::delay, w(go_prompt::delay) - 1);
        return;
    }
    const uint16_t camera_x = a5_rw(kCameraX);
    if (camera_x != w(go_prompt::camera_x)) {
        set_w(go_prompt::still, 0);
        set_w(go_prompt::count, 0);
        set_w(go_prompt::camera_x, camera_x);
    } else {
        set_w(go_prompt::still, w(go_prompt::still) + 1);
    }
    if (b(go_prompt::shown) != 0) {
        script_step();
    } else if (w(go_prompt::still) >= kGoStillFrames) {
        set_w(go_prompt::count, w(go_prompt::count) + 1);
        set_b(go_prompt::shown, 1);
        // The counter goes on during the showing, so with a still camera showings begin 240 frames
        // apart, not 240 frames after the last one ended.
        set_w(go_prompt::still, 0);
        set_b(go_prompt::frames, 0);
        set_w(go_prompt::next, 0);
    }
}

void go_prompt_step() {
    M68kRegs.A0 = go_prompt_address();
    if (b(go_prompt::state) == 0) go_prompt_start();
    else go_prompt_run();
}

}  // namespace tallowmere
