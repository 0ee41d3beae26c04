/*
 * Plays the figures of the non-playing scenes as object tasks. The start routine halves the
 * object's parameter into a role number and calls that role from a table; the role then runs as
 * one straight script of frame waits, moves and animation changes, and either deletes its object
 * or loops for good. Two leader roles step through the position table, start further actors of
 * this type along the way and scroll the background. They count up a shared progress cell when a
 * part is over, and the second leader waits there until the cell is cleared.
 */
#include "games/morevant/program/scenes/scene_actors.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

constexpr uint32_t kIndex = 0x0F, kLoop = 0x37, kWaitByte = 0x2D;
constexpr uint32_t kScrollX = 0x15DD, kScrollCopy = 0x1733, kLayer2Scroll = 0x1889, kLayer2ScrollB = 0x188D;
constexpr uint32_t kMode = 0x0278, kSubState = 0x0279;
constexpr uint32_t kSlot6 = 0x90;

uint8_t& lp(uint32_t cell) { return *direct_cell(cell); }
void sleep(uint32_t frames) { object_task_wait(1, frames); }
void next_frame() { object_task_wait(0, 0); }
[[noreturn]] void sleep_forever() {
    for (;;) next_frame();
}
// Splits a sequence word into the two register arguments: 0x21AA passes X = 0x21 and Y = 0xAA.
void script(uint16_t table) {
    *reg_x.w = table >> 8;
    *reg_y.w = table & 0xFF;
    xr_obj_set_params();
}
void set_x(uint16_t x) { obj::set_w(obj::kX, x); }
void set_y(uint16_t y) { obj::set_w(obj::kY, y); }
void inc_w(uint32_t field) { obj::set_w(field, obj::w(field) + 1); }
void spawn_actor(uint8_t facing, uint8_t parameter) {
    *reg_x.w = facing;
    *reg_y.w = parameter;
    xr_spawn_scene_actor();
}
// The display's scroll words from the camera words.
void scroll_to_display() { xr_compose_bg_scroll_entry(); }
// One animation step a frame until the frame timer reads `value`.
void tick_until_timer(uint8_t value) {
    // The test follows a wait and a tick, so a timer already at the value still takes a step. It
    // wants an exact match: a script whose timer never reads the value would hold the task here.
    do {
        next_frame();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != value);
}
void move_x_frames(int frames, bool animate) {
    for (int i = 0; i < frames; ++i) {
        next_frame();
        xr_obj_move_x_signed();
        xr_obj_tick_timer();
        if (animate) xr_obj_update_animation();
    }
}
// The runners' graphics: their table, and the tiles loaded again.
void runner_graphics() {
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kSceneRunnerGraphics));
}

void scene_runner_init() {
    script(0x2000);
    runner_graphics();
    // 0xFFF0 is -16 as a signed word, so the figure starts left of x 0.
    set_x(0xFFF0);
    set_y(183);
    ++obj::f(obj::kVelX + 1);
    obj::f(kLoop) = 0x80;
    --obj::f(obj::kGfxLoaded);
    xr_obj_update_animation();
}

[[noreturn]] void lead_walk() {
    // The group: the leader steps through entries 0-7, a figure at each.
    static constexpr uint8_t kGroup[8][2] = {{0, 20}, {0, 4}, {1, 4}, {0, 4}, {0, 18}, {1, 18}, {2, 18}, {3, 18}};
    for (const auto& g : kGroup) {
        // Stepping before spawning puts each figure at the entry just read. Parameters 20, 4 and
        // 18 are roles 10, 2 and 9: one fast runner, three drifting figures and four blinking
        // ones.
        xr_obj_scene_next_position();
        spawn_actor(g[0], g[1]);
    }
    // Zero means 256 passes, as the byte is decremented before it is tested: 0 becomes 0xFF and
    // the loop ends at the next 0.
    obj::f(kLoop) = 0;
    do {
        next_frame();
        cells::set_w(kScrollX, cells::b(kScrollX) + 1u);
        scroll_to_display();
    } while (--obj::f(kLoop) != 0);
    sleep(76);
    ++cells::b(kSceneProgress);
    xr_obj_delete_and_exit();
}

[[noreturn]] void drift() {
    obj::f(obj::kFacing) = obj::f(obj::kDirection);
    script(0x21AA);
    obj::f(obj::kVelX) = 0x40;
    for (;;) {
        next_frame();
        xr_obj_tick_timer();
        xr_obj_move_x_signed();
    }
}

[[noreturn]] void runner_enter() {
    scene_runner_init();
    do {
        move_x_frames(1, true);
        // The counter's low byte starts at 0x80 and is the part tested, so the run lasts 128
        // frames and ends before the word decrement could borrow from the byte above.
        obj::set_w(kLoop, obj::w(kLoop) - 1);
    } while (obj::f(kLoop) != 0);
    script(0x2006);
    xr_obj_update_animation();
    sleep_forever();
}

[[noreturn]] void turn_and_walk() {
    inc_w(obj::kDirection);
    inc_w(obj::kFacing);
    script(0x21A0);
    set_x(192);
    set_y(183);
    // The velocity is set before the 80-frame stand but has no effect until move_x_frames applies
    // it.
    ++obj::f(obj::kVelX + 1);
    sleep(80);
    script(0x21A2);
    obj::f(kLoop) = 48;
    do {
        move_x_frames(1, false);
        obj::set_w(kLoop, obj::w(kLoop) - 1);
    } while (obj::f(kLoop) != 0);
    script(0x21A0);
    sleep_forever();
}

[[noreturn]] void lead_present() {
    // Entries 8 to 13 serve the three presentations below, two each: the first figure is spawned
    // at entry 8, then the leader itself moves on to entry 9.
    obj::set_w(kIndex, 8);
    obj::f(obj::kSpawnPoint) = 4;
    obj::f(kLoop) = 0;
    do {
        next_frame();
        const uint16_t x = static_cast<uint16_t>(cells::w(kScrollX) + 1);
        cells::set_w(kScrollX, x);
        cells::set_w(kScrollCopy, x);
        // Layer 2 gets half the scroll and so moves at half the speed: 0x0101 gives 0x0080.
        cells::set_w(kLayer2Scroll, x >> 1);
        scroll_to_display();
    } while (--obj::f(kLoop) != 0);
    sleep(60);
    // Hands over to the scene routine; the display cells and palettes below must not change until
    // it has cleared the count.
    ++cells::b(kSceneProgress);
    while (cells::b(kSceneProgress) != 0) next_frame();
    lp(0x64) = lp(0x65) = lp(0x67) = lp(0x4E) = 0;
    *reg_a.w = 0x12;
    xr_load_palette_set(2);
    // Three figures presented in turn, each under the flash.
    struct Presented {
        uint8_t facing, parameter;
    };
    static constexpr Presented kPresented[3] = {{1, 14}, {0, 16}, {0, 14}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            xr_obj_scene_flash_off();
            sleep(120);
            xr_obj_scene_flash_on();
        }
        xr_obj_scene_next_position();
        spawn_actor(kPresented[i].facing, kPresented[i].parameter);
        // The first pass has no earlier flash to end, so its flash starts here, after the spawn.
        // Later passes end the old flash, wait 120 frames and start the new one before spawning.
        if (i == 0) xr_obj_scene_flash_on();
        xr_obj_scene_next_position();
        script(0x21D8);
        tick_until_timer(0x58);
        // The facing changes after the animation, so the second pass's change shows in the third,
        // and the third's reset holds for the last 60 frames.
        if (i == 1) inc_w(obj::kFacing);
        if (i == 2) obj::f(obj::kFacing) = 0;
    }
    sleep(60);
    ++cells::b(kSceneProgress);
    xr_obj_delete_and_exit();
}

[[noreturn]] void pose_facing() {
    obj::f(obj::kFacing) = obj::f(obj::kDirection);
    script(0x21B8);
    sleep_forever();
}

[[noreturn]] void pose() {
    script(0x21B6);
    sleep_forever();
}

[[noreturn]] void blink_twice() {
    sleep(cells::rom_b(0, kSceneDelays + (obj::f(obj::kDirection) & 3)));
    do {
        script(0x21A4);
        sound_command(0x4B);
        tick_until_timer(0x70);
        obj::f(obj::kDrawFlags) = 0;
        obj::f(obj::kRunFlags) = 0;
        sleep(90);
        // Each round plays 8 higher than the one before; an index that starts at 0 gives two
        // rounds.
        obj::f(obj::kY) = static_cast<uint8_t>(obj::f(obj::kY) - 8);
        inc_w(kIndex);
    } while (obj::f(kIndex) != 2);
    xr_obj_delete_and_exit();
}

[[noreturn]] void runner_fast() {
    script(0x2000);
    runner_graphics();
    obj::set_w(obj::kVelX, 0x0160);
    --obj::f(obj::kGfxLoaded);
    xr_obj_update_animation();
    for (;;) move_x_frames(1, true);
}

// Returns at once when the state is already 0, so it belongs directly after the start of a slot 6
// task.
void sleep_while_task_6() {
    while (cells::b(kSlot6State) != 0) next_frame();
}

[[noreturn]] void final_fall() {
    obj::f(obj::kRunFlags) |= 0x80;
    obj::f(obj::kFacing) = 1;
    obj::f(obj::kDirection) = 1;
    script(0x21EA);
    set_y(0xF0);
    obj::f(obj::kPosX) = 0;
    *reg_a.w = 0x42;
    xr_obj_set_vel_y_from_table();
    do {
        next_frame();
        xr_obj_move_y();
    } while (obj::w(obj::kY) < 0x1A0);
    // The fall can stop beyond 0x1A0; rewriting the low byte brings y back, for example from 0x1A3
    // to 0x1A0. This needs a high byte of 1, so a single fall step may be 0x60 at most.
    obj::f(obj::kY) = 0xA0;
    sleep(63);
    script(0x21E0);
    sleep(40);
    ++cells::b(kSceneFallCount);
    script(0x21E2);
    *reg_a.w = 0;
    xr_obj_set_vel_x_from_table();
    // The wait byte steers this part: 0 keeps the figure moving, 1 holds it in its next pose, and
    // another value lets the final screen come.
    do {
        next_frame();
        xr_obj_move_x_signed();
    } while (obj::f(kWaitByte) == 0);
    script(0x21E6);
    while (obj::f(kWaitByte) == 1) next_frame();
    xr_obj_scene_final_screen();
    next_frame();
    lp(0x5A) = 5;
    lp(0x50) = 0x16;
    lp(0x4E) = 0x16;
    lp(0x52) |= 8;
    system_task_start(0x18, 2, kSlot6);
    sleep_while_task_6();
    sleep(63);
    system_task_start(0x0C, 8, kSlot6);
    sleep_while_task_6();
    // Written only after the second task's wait, so the fade of control to the new mode cannot
    // overtake slot 6.
    cells::b(kMode) = 0x0B;
    cells::b(kSubState) = 0;
    sleep_forever();
}

[[noreturn]] void pose_fixed() {
    script(0x2048);
    set_x(20);
    set_y(204);
    sleep_forever();
}

using Role = void (*)();
// Indexed by parameter / 2. The spawn tables above hold parameters, so moving a role here means
// changing them too.
constexpr Role kRoles[13] = {lead_walk, nullptr,    drift,       nullptr,     runner_enter, turn_and_walk, lead_present,
                             pose_facing, pose,     blink_twice, runner_fast, final_fall,   pose_fixed};

}  // namespace

void xr_obj_scene_actor_start() {
    // Set before the role runs because roles build on it: final_fall ORs in 0x80 and gets 0x90,
    // while blink_twice later clears it.
    obj::f(obj::kRunFlags) = 0x10;
    // Neighbouring parameters share a role: 14 and 15 both give 7, pose_facing.
    const uint8_t role = obj::f(obj::kParameter) / 2;
    if (role >= 13 || kRoles[role] == nullptr) {
        port_noop_hook(7, role, 0, 0);
        return;
    }
    kRoles[role]();
}

void xr_spawn_scene_actor() {
    *reg_a.w = kSceneActorType;
    xr_spawn_object_ex();
}

void xr_obj_scene_next_position() {
    const uint8_t n = obj::f(kIndex);
    inc_w(kIndex);
    if (n >= kScenePositionEntries) return;
    // An entry is four bytes, x first: entry 9 has its x at offset 36 and its y at 38.
    set_x(cells::rom_w(0, kScenePositions + 4u * n));
    set_y(cells::rom_w(0, kScenePositions + 4u * n + 2));
}

void xr_obj_scene_flash_on() {
    sound_command(0x5D);
    lp(0x4E) = 0x17;
}

void xr_obj_scene_flash_off() {
    obj::f(obj::kDrawFlags) &= static_cast<uint8_t>(~0x08);
    lp(0x4E) = 0;
}

// Changes the figure's pose first, then the graphics, scroll words, palette and map. The count at
// 0x0323 goes up last, when the map buffer has been filled.
void xr_obj_scene_final_screen() {
    obj::f(obj::kFacing) = 0;
    set_x(obj::w(obj::kX) - 3u);
    script(0x21E8);
    cells::b(0x032E) = 0;
    lp(0x69) = 0;
    *reg_x.w = 0;
    *reg_y.w = 0xAF;
    xr_unpack_entry();
    *reg_x.w = 0;
    *reg_y.w = 0x2C;
    xr_unpack_entry_by_index();
    cells::set_w(kLayer2Scroll, 0);
    cells::set_w(kLayer2ScrollB, 0);
    cells::set_w(0x0318, 0x1800);
    cells::set_w(0x031A, 0x0800);
    *reg_a.w = 0x10;
    *reg_x.w = 0x1C;
    *reg_y.w = 0;
    xr_load_palette_entries();
    *reg_a.w = 0x21BF;
    xr_fill_map_buffer();
    ++cells::b(0x0323);
}

TranslatedRoutine scene_actor_routine(int type, TypeRole role) {
    if (type == kSceneActorType && role == kRoleStart) return xr_obj_scene_actor_start;
    return nullptr;
}

}  // namespace morevant
