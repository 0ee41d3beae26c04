/*
 * Plays the opening from a cleared black screen through the story pages to the end of the map
 * scroll. opening_sequence sets up the screen, starts the object task and the palette cycler,
 * shows the pages over three actors and then calls opening_scroll, which loops once a frame until
 * its event list ends. Both block in frame waits while the tasks they started go on running. The
 * scroll turns plane A's x negative while the event and spawn lists run and turns it back before
 * moving the planes, so a way out of the loop must restore the sign as well.
 */
#include "games/mira2/objects/opening/opening.h"

#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "shell/wireless/net_input_sync.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/screens/palette_steps.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/opening/opening_data.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/system_update.h"

namespace mira2 {

namespace {

// Positions are 16.16 fixed point: 65536 is one pixel.
constexpr int32_t kPx = 65536;
// opening_finale kills the object task by the same slot number, 1, so the two must stay equal.
constexpr int32_t kObjectSlot = 1, kCycleSlot = 6;
constexpr int32_t kSpawnEntriesCleared = 200;
constexpr int kTitleDataFile = 8;

void positions_zero() {
    game_state.world.plane_a = {};
    game_state.world.plane_b = {};
    game_state.display.text_x = game_state.display.text_y = 0;
    game_state.screens.text_prev_x = game_state.screens.text_prev_y = 0;
}

void maps_clear() {
    scroll_map_a_clear();
    scroll_map_b_clear();
}

// obj_init runs first, so that nothing it fills in from the kind can overwrite the place, layer
// and script given here. x and y are whole pixels.
GameObject& place(GameObject& slot, int16_t param, int32_t x, int32_t y, uint8_t layer, ScriptPos script) {
    obj_init(slot, opening_actor_kind, param);
    slot.head.x = x * kPx;
    slot.head.y = y * kPx;
    slot.layer = layer;
    slot.script = script;
    return slot;
}

// Moves both story text rows by the same amount. Equal numbers of steps up and down bring them
// back to where they began, which the page loop relies on.
void rows_step(int32_t by) {
    for (const PaletteRef& p : kStoryPalettes) {
        colours_step(bank_palette(p.bank, p.palette), 16, by);
        palette_changed[p.bank] = 1;
    }
}

// No event record left to run: no list, or the cursor on its end mark.
bool opening_events_spent() {
    const EventList* list = game_state.stage.event_list;
    const uint32_t at = game_state.stage.event_cursor;
    // The cursor is compared with the size before the subtraction, which is unsigned: a cursor of
    // 12 in a list of 10 bytes would otherwise give a huge remainder. A tail shorter than a record
    // counts as spent too, so the read below stays inside the list.
    if (!list || at > list->size || list->size - at < kEventRecordBytes) return true;
    return list_u16(list->bytes + at) == kListEnd;
}

}  // namespace

// Runs the whole opening on the calling task and returns when the scroll is over.
void opening_sequence() {
    // 1. A cleared screen, black; the pause button locked.
    net_loading_begin();
    positions_zero();
    game_flags_clear(0x0e);
    sprite_lists_clear();
    text_planes_clear();
    maps_clear();
    object_area_clear();
    ObjectArea& a = game_state.objects;
    std::memset(a.spawn_table, 0, kSpawnEntriesCleared * sizeof a.spawn_table[0]);
    standard_palettes_load();
    // The banks are blacked after the standard palettes are loaded; in the other order the load
    // would bring the colours back.
    for (uint16_t* bank : palette_memory) palette_black(bank);
    for (uint8_t& changed : palette_changed) changed = 1;
    wait_frame();
    line_offsets_select(-1);
    line_offsets_choose(-1, -1, -1);
    game_state.game_flags = 0x1c82;
    side_mask_off();
    shell_system_update();
    scene_set_menu_lock(0, -1);
    text_planes_clear();
    if (display_mode() == 1) side_mask_on();
    // 2. The cut scene's object task, the palette cycler, the maps.
    wait_frames_12();
    // Stays set through the pages and the scroll; opening_finale clears it.
    game_state.flow.chain_stop = kGameTrue;
    task_create(kObjectSlot, object_task);
    wait_frame();
    game_state.game_flags = 0x1c8e;
    task_create(kCycleSlot, palette_cycle_task);
    std::memset(game_state.screens.opening_state, 0, sizeof game_state.screens.opening_state);
    opening_planes_fill();
    // 3. The three actors.
    place(a.pool_a[1], 881, 264, 144, 1, opening_actor_scripts[1]);
    place(a.pool_a[2], 882, 304, 128, 2, opening_actor_scripts[2]);
    palette_fade_in(2);
    GameObject& walker = place(a.pool_a[0], 880, 336, 264, 3, opening_actor_scripts[0]);
    walker.speed_class = 0;
    walker.vx = walker.vy = 0;
    walker.handler_active = screens_id(kOpeningWalkStep);
    // Pair 0 with no frames left makes the first opening_walk_step load the first pair at once.
    walker.work[kWorkPair] = 0;
    walker.work[kWorkPairFrames] = 0;
    wait_frames_60();
    // The text rows start at level 0, so a page is printed dark and then raised. With 15 steps of
    // 2 frames each way and a hold of 240, a page takes 30 + 240 + 30 = 300 frames.
    for (const PaletteRef& p : kStoryPalettes) colours_level(bank_palette(p.bank, p.palette), 16, 0);
    wait_frame();
    // 4. The story pages.
    for (int32_t n = 0; story_pages[n] != nullptr; ++n) {
        text_print(story_pages[n]);
        for (int32_t step = 0; step < 15; ++step) {
            rows_step(1);
            wait_frames_2();
        }
        wait_frames_240();
        for (int32_t step = 0; step < 15; ++step) {
            rows_step(-1);
            wait_frames_2();
        }
        // Done while the rows are dark again; without it, a shorter line would leave letters of
        // the page before.
        text_planes_clear();
    }
    // 5. Faded out; on to the scroll.
    text_planes_clear();
    wait_frames_2();
    palette_fade_out(2);
    for (int32_t k = 0; k < 3; ++k) obj_free(a.pool_a[k]);
    sprite_lists_clear();
    maps_clear();
    wait_frame();
    // Only the cycler ends here. The object task goes on, since the scroll's actors need it, and
    // opening_finale kills it.
    task_kill(kCycleSlot);
    opening_scroll();
}

// The flag makes a second call harmless, which matters because opening_introduce restores and
// negates again in the middle of the event list. The previous x turns with x, so their difference
// keeps its size: 100 and 98 become -100 and -98.
void opening_x_negate() {
    ScreenWords& s = game_state.screens;
    if (s.opening_x_negated != 0) return;
    s.opening_x_negated = 1;
    game_state.world.plane_a.x = -game_state.world.plane_a.x;
    game_state.world.plane_a.prev_x = -game_state.world.plane_a.prev_x;
}

// The reverse of opening_x_negate, behind the same flag. After opening_finale, which restores the
// sign itself, the scroll's own call does nothing.
void opening_x_restore() {
    ScreenWords& s = game_state.screens;
    if (s.opening_x_negated == 0) return;
    s.opening_x_negated = 0;
    game_state.world.plane_a.x = -game_state.world.plane_a.x;
    game_state.world.plane_a.prev_x = -game_state.world.plane_a.prev_x;
}

void opening_scroll() {
    ScreenWords& s = game_state.screens;
    WorldWords& w = game_state.world;
    text_planes_clear();
    game_state.game_flags = 0x12ce;
    standard_palettes_load();
    // Counts the introductions; opening_introduce picks its character by it and adds one each
    // time.
    s.opening_step = 0;
    s.text_column_clear = kGameTrue;
    s.opening_x_negated = 0;
    frame_state.opening_scroll = 1;
    w.scroll_vel_x = w.bg_vel_x = 0;
    // The opening's lists are the title data's (stage file 8).
    const StageLists* lists = stage_lists(kTitleDataFile);
    stage_lists_use(&lists->spawns, &lists->events);
    for (;;) {
        // The streaming steps work on the true x, so they come before the negation.
        opening_plane_a_step();
        opening_plane_b_step();
        opening_x_negate();
        w.first_fill = kGameTrue;
        // A title file that is missing, refused or without its finale would
        // leave the map scrolling for ever: the finale then runs at once.
        if (opening_events_spent()) {
            opening_finale(nullptr);
            opening_x_restore();
            break;
        }
        // A result of 0 ends the scroll. opening_finale returns 0, the opening's other event
        // routines return 1.
        if (stage_events_run() == 0) {
            opening_x_restore();
            break;
        }
        spawn_list_scan();
        opening_x_restore();
        // The captions scroll with the map.
        game_state.display.text_x = w.plane_a.x;
        s.text_prev_x = w.plane_a.x;
        // The old positions are kept before the speeds are added, so x less prev_x is the last
        // move; opening_parallax_step reads the y pair in this way.
        for (PlanePosition* p : {&w.plane_a, &w.plane_b}) p->prev_x = p->x, p->prev_y = p->y;
        // Speeds are in 1/256 pixel a frame: 256 * 256 is 65536, one whole pixel, and -128 moves
        // half a pixel left.
        w.plane_a.x += w.scroll_vel_x * 256;
        w.plane_a.y += w.scroll_vel_y * 256;
        w.plane_b.x += w.bg_vel_x * 256;
        w.plane_b.y += w.bg_vel_y * 256;
        if (s.text_column_clear != 0) {
            // The text plane wraps every 512 pixels, 64 columns of 8, so 448 ahead is the same
            // column as 64 behind. At x 100, 548 & 0x1F8 is 32, column 4. Blanking it keeps old
            // captions from coming round again.
            const int32_t column = ((whole_pixels(w.plane_a.x) + 448) & 0x1F8) >> 3;
            for (int32_t plane = 0; plane < kTextPlanes; ++plane)
                for (int32_t w16 = column * 64; w16 < column * 64 + 64; w16 += 2) {
                    // A column is 64 words: 32 cells of a glyph word and a second word, hence the
                    // step of 2.
                    text_planes[plane][w16] = kBlankGlyph;
                    text_planes[plane][w16 + 1] = 0;
                }
        }
        wait_frame();
    }
}

}  // namespace mira2
