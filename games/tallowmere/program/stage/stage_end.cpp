/*
 * Ends a stage and runs the route map as a state machine whose state, timer and flash counters
 * live in g_record. stage_end_check switches the game mode once the signal is set and no player
 * remains; from then on stage_end_mode runs one state routine a call, then the F and D objects.
 * The states go up by 2 from 0 to 10, and each routine writes the state that follows it. The last
 * one leaves the state at 10, so stage_end_reset has to run before the next stage ends, or the map
 * would be skipped.
 */
#include "games/tallowmere/program/stage/stage_end.h"

#include <cstring>

#include <initializer_list>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "shell/platform/sound/bgm.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace tallowmere {

const int16_t kRouteMapPositions[16][2] = {{96, 202},  {137, 159}, {234, 165}, {215, 188}, {287, 188}, {347, 204},
                                           {300, 235}, {300, 278}, {270, 293}, {224, 293}, {170, 285}, {151, 312},
                                           {151, 341}, {85, 255},  {46, 255},  {4, 287}};
// Entry s leads from position s towards position s + 1: for stage 0 x goes from 96 to 137, so its
// velocity is positive (218, about 0.85 pixel a frame), and y from 202 to 159, so it is negative
// (-229). A changed position needs the entries on both sides of it changed too.
const int16_t kRouteScrollX[15] = {218, 517, -101, 384, 320, -250, 0, -160, -197, -288, -101, 0, -352, -208, -224};
const int16_t kRouteScrollY[15] = {-229, 32, 122, 0, 85, 165, 229, 80, 0, -42, 144, 154, -458, 0, 170};

namespace {

PortRecord<36> g_record;

constexpr uint16_t kPictureAttribute = 0x15, kLabelAttribute = 22, kLabelFlashAttribute = 31;
constexpr uint32_t kRouteMapScroll2 = 0x2D000, kRouteMapScroll3 = 0x32800;
constexpr uint32_t kScroll2Block = 0x400, kScroll3Block = 0x100;
constexpr uint32_t kScroll2Row = 0x400, kScroll3Row = 0x500;
constexpr int32_t kMapBlocks2[3][3] = {{0, 0, 0}, {64, 65, 66}, {0, 0, 0}};
constexpr int32_t kMapBlocks3[3][3] = {{39, 39, 39}, {40, 41, 42}, {39, 39, 39}};
// Columns 0-47 of rows 2-24 of plane 1, and the panel frame's record.
constexpr uint8_t kScreenRect[4] = {0, 2, 48, 23};
alignas(2) constexpr uint8_t kPanelRecord[6] = {12, 3, 0, 0, 26, 0};

uint8_t b(uint32_t f) { return g_record.b(f); }
void set_b(uint32_t f, uint32_t v) { g_record.set_b(f, v); }
int16_t w(uint32_t f) { return g_record.w(f); }
void set_w(uint32_t f, int32_t v) { g_record.set_w(f, v); }

// The timer less one; true when it went below 0.
bool timer_run_out() {
    // The count goes down before the test, so a timer set to 47 returns false 47 times and true on
    // the 48th call.
    set_w(stage_end::timer, w(stage_end::timer) - 1);
    return w(stage_end::timer) < 0;
}

void fade(M68kRoutine routine) {
    a5_ww(kFadeFrames, 2);
    a5_wb(kFadeMask, 15);
    routine();
}

void screen_rect_clear() {
    const uint32_t a4 = M68kRegs.A4;
    M68kRegs.A4 = m68k_address(kScreenRect);
    rect_clear();
    M68kRegs.A4 = a4;
}

// The wireless game's mode word, 0 without a wireless game.
int32_t wireless_mode() { return net_session_active() != 0 ? net_play_mode() : 0; }

// The mask keeps the index inside the 16 map positions; the 15 scroll entries need a further
// check.
uint8_t cleared_stage() { return a5_b(kStageNumber) & 15; }

// A1 is the destination and D0 the block number of each put; both are restored at the end, as the
// two passes overwrite them.
void maps_draw() {
    const uint32_t a1 = M68kRegs.A1;
    const int32_t d0 = M68kRegs.D0;
    for (int row = 0; row < 3; ++row) {
        // A1 is worked out afresh for each row, as the inner loop has moved it on by three blocks.
        M68kRegs.A1 = image_address(kRouteMapScroll2 + kScroll2Row * row);
        for (int k = 0; k < 3; ++k) {
            M68kRegs.D0 = kMapBlocks2[row][k];
            scroll2_map_block_put();
            M68kRegs.A1 += kScroll2Block;
        }
    }
    for (int row = 0; row < 3; ++row) {
        M68kRegs.A1 = image_address(kRouteMapScroll3 + kScroll3Row * row);
        for (int k = 0; k < 3; ++k) {
            M68kRegs.D0 = kMapBlocks3[row][k];
            scroll3_map_block_put();
            M68kRegs.A1 += kScroll3Block;
        }
    }
    M68kRegs.A1 = a1;
    M68kRegs.D0 = d0;
}

void picture_draw() {
    // Cells lie column by column, so a step right adds kColumnBytes and a step down adds 4. The
    // picture fills columns 2-7 of rows 3-7.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            text_cell_put(text_cell_address(kTextPlane1 + kColumnBytes * (2 + column) + 4 * (3 + row)),
                          static_cast<uint16_t>(kRouteMapPicture[row][column] - 0x4000), kPictureAttribute);
}

uint32_t label_cell(int column, int row) {
    // The label is 4 columns by 2 rows, at columns 22-25 of rows 13-14.
    return text_cell_address(kTextPlane1 + kColumnBytes * (22 + column) + 4 * (13 + row));
}

// State 0: the map screen is prepared.
void setup() {
    set_b(stage_end::state, 2);
    a5_wb(kPlayersHidden, 1);
    a5_wb(kTimerOff, 2);
    a5_wb(kFastForwardEnable, 1);
    // With both counters at 0 the first label step finds next_flash going below 0 and starts a
    // flash straight away.
    set_w(stage_end::flash, 0);
    set_w(stage_end::next_flash, 0);
    bgm_fade_out(120);
    // Both object pools are set up again one call before map_screen allocates its own objects from
    // them.
    obj_pool_init_d();
    obj_pool_init_f();
}

// State 2: the route map, or the ending, or a new start.
void map_screen() {
    // State and timer are written before the early returns below, so those paths leave state 4
    // behind as well.
    set_b(stage_end::state, 4);
    set_w(stage_end::timer, 48);
    fade(palette_fade_out16);
    a5_wb(kFreezeByte, 0);
    // In these sessions no map is drawn: the kernel's reset word is set and the mode is left as it
    // is.
    if (system_session_mode() == 1 || wireless_mode() != 0) {
        g_task_kernel.reset_word = 1;
        return;
    }
    // Stage 15 has no next place on the map and no scroll entry, so it goes to the ending instead.
    if (a5_b(kStageNumber) == 15) {
        a5_ww(kGameMode, kEndingMode);
        a5_ww(0x8F28, 0);
        a5_wb(kTimerOff, 1);
        return;
    }
    a5_ww(kScroll1CameraX, 0);
    a5_ww(kScroll1CameraY, 0);
    // The old sprites, both scroll maps and the text rectangle are cleared after the fade-out and
    // before anything new is drawn, so that nothing of the played stage stays among the map's
    // blocks.
    sprite_tables_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    screen_rect_clear();
    a5_ww(kLayerControlCopy, 0);
    m68k_set_low_w(M68kRegs.D0, 0x12F8);
    layer_enable();
    palette_load_base();
    stage_end_cameras_place();
    maps_draw();
    stage_end_panel_draw();
    picture_draw();
    stage_end_label_draw();
    // The fade-in is called only after the cameras, maps, panel, picture and label are all in
    // place.
    fade(palette_fade_in16);
    stage_end_spawn_d();
    stage_end_spawn_f();
}

void camera_velocity_set(uint16_t camera, uint8_t stage) {
    const uint32_t o = a5_address(camera);
    obj_set_w(o, obj::ax, 0);
    obj_set_w(o, obj::ay, 0);
    // The negative table values pass through uint16_t with their bits unchanged: -229 is stored as
    // 0xFF1B.
    obj_set_w(o, obj::vx, static_cast<uint16_t>(kRouteScrollX[stage]));
    obj_set_w(o, obj::vy, static_cast<uint16_t>(kRouteScrollY[stage]));
}

// State 4: a pause before the scroll.
void pause() {
    if (timer_run_out()) {
        set_b(stage_end::state, 6);
        set_w(stage_end::timer, 47);
        sound_queue(13);
        // The last stage never reaches the map; a stage past the tables scrolls nowhere.
        const uint8_t s = cleared_stage() < 15 ? cleared_stage() : 6;
        // Both cameras start from the same position and get the same velocities, which keeps the
        // two layers together during the scroll.
        camera_velocity_set(kCamera1, s);
        camera_velocity_set(kCamera2, s);
    }
    stage_end_label_step();
}

// State 6: the view scrolls.
void scroll() {
    stage_end_label_step();
    // The call on which the timer runs out draws the caption and moves nothing, so the 47 set by
    // pause gives 47 moves.
    if (timer_run_out()) {
        set_w(stage_end::timer, 96);
        set_b(stage_end::state, 8);
        // kStageNumber is still the cleared stage here, as next_stage raises it later; the caption
        // is looked up with that number.
        stage_caption_draw();
        return;
    }
    const uint32_t a0 = M68kRegs.A0;
    for (uint16_t camera : {kCamera1, kCamera2}) {
        M68kRegs.A0 = a5_address(camera);
        obj_move_xy();
    }
    // A0 pointed at the cameras for the moves and goes back to the record, which stage_end_mode
    // set up for the state routines.
    M68kRegs.A0 = a0;
}

// State 8: the view holds on the next stage.
void hold() {
    if (timer_run_out()) set_b(stage_end::state, 10);
    stage_end_label_step();
}

// State 10: on to the next stage's set-up.
void next_stage() {
    fade(palette_fade_out16);
    sprite_tables_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    screen_rect_clear();
    a5_wb(kFastForwardEnable, 0);
    // Raised only now, because the map position, the scroll entry and the caption were all looked
    // up with the cleared stage's number.
    a5_wb(kStageNumber, a5_b(kStageNumber) + 1u);
    a5_ww(kGameMode, kStageSetupMode);
    a5_ww(0x8F28, 0);
    a5_wb(kPlayersHidden, 1);
    shell_request_save_scene();
}

// Indexed by state / 2, so the order here has to follow the state values 0, 2, 4, 6, 8, 10.
constexpr void (*kStates[])() = {setup, map_screen, pause, scroll, hold, next_stage};

bool player_has_left(int n) {
    const uint32_t r = a5_address(player_record(n));
    if (m68k_read_b(r + obj::active) == 0) return true;
    // The two bytes are compared as one number, routine first. The range takes in routine 0 from
    // sub-state 12, all of routine 1, and routine 2 below sub-state 12: 0 and 0x0C give 0x000C,
    // which has left, while 2 and 0x0C give 0x020C, which has not.
    const uint16_t state = static_cast<uint16_t>(m68k_read_b(r + obj::routine) << 8 | m68k_read_b(r + obj::sub_state));
    return state >= 0x000C && state < 0x020C;
}

}  // namespace

uint8_t* stage_end_record() { return g_record.bytes; }
uint32_t stage_end_address() { return m68k_address(g_record.bytes); }

void stage_end_check() {
    if (a5_b(kStageEndSignal) == 0) return;
    // One player still in the stage is enough to put the end off to a later call; an inactive
    // record counts as gone. The signal stays set meanwhile and is cleared by stage_end_reset.
    for (int n = 0; n < kPlayerCount; ++n)
        if (!player_has_left(n)) return;
    a5_wb(kGameMode, kStageEndMode);
    sound_queue(kStageEndSound);
}

void stage_end_mode() {
    for (int k = 0; k < 97; ++k) random_step();
    M68kRegs.A0 = stage_end_address();
    const uint32_t index = b(stage_end::state) / 2u;
    // A state past the table (never written so) starts the map screen over.
    if (b(stage_end::state) % 2 != 0 || index >= sizeof kStates / sizeof kStates[0]) set_b(stage_end::state, 0);
    kStates[b(stage_end::state) / 2u]();
    // The objects run after the state routine, so those that map_screen spawns already get their
    // first run in the same call.
    objects_f_run();
    objects_run_d();
}

void stage_end_reset() {
    set_b(stage_end::state, 0);
    set_b(stage_end::cleared, 0);
    // A signal left over from the last stage would let the next one end as soon as its players
    // count as gone.
    a5_wb(kStageEndSignal, 0);
}

void stage_end_cameras_place() {
    const int16_t x = kRouteMapPositions[cleared_stage()][0], y = kRouteMapPositions[cleared_stage()][1];
    // The place comes from the table on every map screen, so whatever the last scroll left in the
    // cameras is not carried over.
    for (uint16_t camera : {kCamera1, kCamera2}) {
        const uint32_t o = a5_address(camera);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(y));
        obj_set_w(o, obj::x, 0);
        obj_set_w(o, obj::y, 0);
    }
}

void stage_caption_draw() { record_draw(route_map_stage_caption(a5_b(kStageNumber)), words2x2_draw); }

void stage_end_panel_draw() {
    const uint32_t a4 = M68kRegs.A4;
    M68kRegs.A4 = m68k_address(kPanelRecord);
    panel_frame_draw();
    M68kRegs.A4 = a4;
    record_draw(route_map_caption(), words2x2_draw);
}

void stage_end_spawn_d() {
    const uint32_t a1 = M68kRegs.A1;
    for (uint8_t parameter : {18, 19}) {
        obj_alloc_d_low();
        // Carry set means that no object was free. The loop then stops, and the map goes on with
        // one of the two objects or none.
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 4);
        obj_set_b(M68kRegs.A1, 54, parameter);
    }
    M68kRegs.A1 = a1;
}

void stage_end_spawn_f() {
    const uint32_t a1 = M68kRegs.A1;
    obj_alloc_f();
    if (M68kRegs.C == 0) {
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 0);
        obj_set_b(M68kRegs.A1, 54, 19);
    }
    M68kRegs.A1 = a1;
}

void stage_end_label_step() {
    // While flash is above 0, only the attributes change and next_flash stands still. A cycle is
    // 33 calls: two with the flash attribute, then 31 normal draws, the last of which takes
    // next_flash from 0 to -1 and sets the counters to 2 and 30 again.
    if (w(stage_end::flash) != 0) {
        set_w(stage_end::flash, w(stage_end::flash) - 1);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 2; ++row) {
                const uint32_t at = label_cell(column, row);
                // Only the attribute word at +2 is written, so the tile codes must already be
                // there from stage_end_label_draw.
                if (image_contains(at, 4)) m68k_write_w(at + 2, kLabelFlashAttribute);
            }
        return;
    }
    set_w(stage_end::next_flash, w(stage_end::next_flash) - 1);
    if (w(stage_end::next_flash) < 0) {
        set_w(stage_end::flash, 2);
        set_w(stage_end::next_flash, 30);
    }
    stage_end_label_draw();
}

// Also ends a flash, by writing the normal attribute back. The label table runs column by column:
// column 1, row 0 is entry 2.
void stage_end_label_draw() {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 2; ++row)
            text_cell_put(label_cell(column, row), kRouteMapLabel[2 * column + row], kLabelAttribute);
}

}  // namespace tallowmere
