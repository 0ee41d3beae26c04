#include "games/mira2/tests/support/test_card.h"

#include <cstring>

#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/common/work_area.h"
#include "games/mira2/tests/support/test_card_items.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace mira2 {

uint32_t test_card_turns[kTaskSlotCount];
uint8_t test_card_full_load = 0;

namespace {

// Each display mode is shown for this many frames, 0, 1, 2 in turn.
constexpr uint32_t kModeFrames = 240;
// Our stage's maps: plane A's columns of 48 cells, plane B's of 24.
constexpr uint32_t kMapACellsAColumn = 48, kMapBCellsAColumn = 24;
constexpr int kCardSprites = 8;

// A triangle wave from 0 up to `top` and back, one step a frame.
int32_t triangle(uint32_t t, int32_t top) {
    const int32_t p = static_cast<int32_t>(t % static_cast<uint32_t>(2 * top));
    return p < top ? p : 2 * top - p;
}

// The stage's maps into the planes' windows, their first 64 columns (the
// card has no map streaming of its own).
void card_windows_fill() {
    for (int32_t c = 0; c < 64; ++c) {
        for (uint32_t r = 0; r < kMapACellsAColumn; ++r)
            std::memcpy(&plane_a_window[plane_a_cell_offset(c, static_cast<int32_t>(r))],
                        &plane_a_map[(static_cast<uint32_t>(c) * kMapACellsAColumn + r) * 4], 4);
        for (uint32_t r = 0; r < kMapBCellsAColumn; ++r)
            std::memcpy(&plane_b_window[plane_b_cell_offset(c, static_cast<int32_t>(r))],
                        &plane_b_map[(static_cast<uint32_t>(c) * kMapBCellsAColumn + r) * 4], 4);
    }
    frame_state.plane_a_redraw = frame_state.plane_b_redraw = 1;
}

// The card's texts, written into the three text planes; at full load every
// cell of the three planes holds a character first.
void card_text_print() {
    if (test_card_full_load != 0)
        for (uint8_t plane = 0; plane < kTextPlanes; ++plane)
            for (uint16_t w = 0; w < kTextPlaneWords; w += 2)
                text_cell_put({plane, w}, static_cast<uint16_t>(33 + w / 2 % 64), 1);
    text_print(item_card_heading);
    text_print(item_card_lines);
    text16_print(item_card_caption);
}

// The player's own screen size and wallpaper set, as the card found them.
int32_t g_own_screen_size = 0, g_own_wallpaper_set = 0;

// Display mode m (the game's and the shell's screen layout alike): its
// object data, the stage's graphics and maps for it again, the texts. The
// first round of the three modes is shown at the player's own screen size
// and wallpaper set, the second inside a frame of wallpaper (screen size 0,
// the player's set or else the first); the wallpaper is drawn again for each
// new layout, as the display switch has it drawn.
void card_mode_show(int32_t mode, bool framed) {
    settings_set_display_mode(mode);
    settings_set_screen_size(framed ? 0 : g_own_screen_size);
    settings_set_wallpaper_set(framed && g_own_wallpaper_set == 0 ? 1 : g_own_wallpaper_set);
    wallpaper_frame_reset();
    display_mode_set(mode);
    card_windows_fill();
    card_text_print();
}

// One frame of the card: the planes scroll, the sprites move, the palettes
// cycle, the frame number and a gauge count up, a sound now and then; the
// display mode and the layer order change from time to time.
void card_frame(uint32_t f) {
    if (f % kModeFrames == 0)
        card_mode_show(static_cast<int32_t>(f / kModeFrames % 3), f / (3 * kModeFrames) % 2 == 1);
    game_state.game_flags = (f / (3 * kModeFrames)) % 2 == 0 ? 0x12CE : 0x138E;
    DisplayWords& d = game_state.display;
    WorldWords& w = game_state.world;
    w.plane_a.x = triangle(f, 160) << 16;
    w.plane_a.y = triangle(f / 2, 32) << 16;
    w.plane_b.x = triangle(f, 160) / 2 << 16;
    w.plane_b.y = triangle(f / 4, 16) << 16;
    SpriteEntry* list = d.sprite_lists[f & 1];
    const int sprites = test_card_full_load != 0 ? kSpriteListEntries : kCardSprites;
    for (int k = 0; k < sprites; ++k) {
        const uint32_t t = f + static_cast<uint32_t>(37 * k);
        // 2 x 2 tiles of our sprite sheet (tiles 1-63), a palette each; odd
        // sprites flipped.
        list[k] = {static_cast<int16_t>(64 + triangle(2 * t, 300)), static_cast<int16_t>(24 + triangle(t, 180)),
                   static_cast<uint16_t>(1 + 2 * (k % kCardSprites)),
                   static_cast<uint16_t>(0x1100 | (k % kCardSprites) | (k % 2 ? 0x20 : 0))};
    }
    for (int k = sprites; k < kSpriteListEntries; ++k) list[k] = {0, 0, 0, 0};
    d.sprite_list = list;
    palette_cycle_stage();
    uint8_t number[8];
    for (int i = 7, v = static_cast<int>(f); i >= 0; --i, v /= 10) number[i] = static_cast<uint8_t>(v % 10);
    for (int32_t plane = 0; plane < 3; ++plane) {
        const int8_t* pos = text_pos_lookup(item_card_heading);
        put_number8(1, text_cell_address(pos[2 * plane] - 2, pos[2 * plane + 1], plane), number);
    }
    if (f % 30 == 0) text16_print(gauge_items[f / 30 % 5]);
    if (f % 120 == 60) sound_request(static_cast<int32_t>(33 + f / 120 % 57));
}

void card_start() {
    g_own_screen_size = settings_screen_size();
    g_own_wallpaper_set = settings_wallpaper_set();
    game_state.flow.stage_number = 1;
    line_offsets_reset();
    game_state.display.backdrop = 0xE123;
    stage_load(1);
    stage_palettes_load();
    // The stage's music (request stage + 2).
    sound_request(3);
}

// Slot n's task: a turn every n + 1 frames.
[[noreturn]] void sleeper_task() {
    const int slot = game_state.current_slot_number;
    for (;;) {
        ++test_card_turns[slot];
        task_sleep(slot + 1);
    }
}

}  // namespace

void test_card_task() {
    clear_words(test_card_turns, kTaskSlotCount);
    title_active = 1;
    game_state.flow.play_state = kPlayNone;
    // The card is shown as a local play, so START opens the shell's pause
    // menu, whose end of play is the leave request that ends the cycle.
    {
        SystemDataRef sd;
        sd->playMode = 0;
    }
    // Stage 1's graphics and maps; the load clears the busy flag as the game
    // flow's first stage load does.
    card_start();
    for (int16_t slot = 1; slot < kTaskSlotCount; ++slot) task_create(slot, sleeper_task);
    for (;;) {
        card_frame(test_card_turns[0]);
        ++test_card_turns[0];
        task_sleep(1);
    }
}

}  // namespace mira2
