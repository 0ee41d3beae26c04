// The opening's event routines: the characters' introductions, the scroll's
// game flags, the white backdrop, and the finale with the title logo, which
// ends the scroll.
#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/screens/palette_steps.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/objects/opening/opening_data.h"
#include "games/mira2/objects/fades/fades.h"

namespace mira2 {

namespace {

constexpr int32_t kPx = 65536;
constexpr int32_t kObjectSlot = 1;

// Waits frame by frame for k free consecutive slots of pool A.
GameObject& free_run_wait(int k) {
    for (;;) {
        if (GameObject* o = pool_free_run_find(game_state.objects.pool_a, kPoolASlots, k, kPoolASlots)) return *o;
        wait_frame();
    }
}

GameObject& actor(GameObject& slot, int16_t param, int32_t x, int32_t y) {
    obj_init(slot, opening_actor_kind, param);
    slot.head.x = x * kPx;
    slot.head.y = y * kPx;
    return slot;
}

uint16_t* intro_row() { return bank_palette(kIntroPalette.bank, kIntroPalette.palette); }

}  // namespace

int opening_introduce(const uint8_t*) {
    ScreenWords& s = game_state.screens;
    WorldWords& w = game_state.world;
    // 1. The map stands still where it is.
    opening_x_restore();
    w.plane_a.prev_x = w.plane_a.x;
    w.plane_b.x = w.plane_b.prev_x = w.plane_a.x;
    wait_frames_3();
    colours_level(intro_row(), 16, 10);
    palette_changed[kIntroPalette.bank] = 1;
    // 2. The character's pair of actors (a step past the tables has none).
    if (s.opening_step < kIntroductions) {
        const Introduction& intro = introductions[s.opening_step];
        GameObject& first = free_run_wait(2);
        const int32_t mode = display_mode();
        GameObject& a = actor(first, 885, intro_place_885[mode].x, intro_place_885[mode].y);
        a.handler_active = intro.handler_885;
        GameObject& b = actor((&first)[1], 886, intro_place_886[mode].x, intro_place_886[mode].y);
        b.script = intro.script_886;
        // 3. Lit up, then the caption typed.
        wait_frames(26);
        for (int32_t step = 0; step < 5; ++step) {
            colours_step(intro_row(), 16, 1);
            palette_changed[kIntroPalette.bank] = 1;
            wait_frames_3();
        }
        wait_frames_60();
        text_type_click(intro.caption);
        wait_frames_60();
    }
    ++s.opening_step;
    opening_x_negate();
    return 1;
}

int opening_flags_event(const uint8_t*) {
    game_state.game_flags = 0x12ce;
    if (display_mode() == 0) {
        game_state.world.plane_b.x -= 4 * kPx;
        game_state.world.plane_b.prev_x -= 4 * kPx;
    }
    return 1;
}

int opening_clear_event(const uint8_t*) {
    text_planes_clear();
    game_state.display.backdrop = 0xFFFF;
    game_state.display.brightness = 0xFFFF;
    game_state.screens.text_column_clear = 0;
    return 1;
}

int opening_finale(const uint8_t*) {
    WorldWords& w = game_state.world;
    GameObject* pool = game_state.objects.pool_a;
    // 1. Everything on screen moves up and takes its later script.
    opening_x_restore();
    w.plane_a.prev_x = w.plane_a.x;
    w.plane_a.prev_y = w.plane_a.y;
    for (int32_t k = 0; k < kPoolASlots; ++k) {
        GameObject& o = pool[k];
        if (o.head.state == kObjFree) continue;
        o.head.y -= 32 * kPx;
        std::memcpy(&o.script, &o.area[kAreaLaterScript], sizeof o.script);
        o.anim_timer = 1;
    }
    // 2. The logo's four pieces, once there is room for them.
    wait_frames_120();
    GameObject& first = free_run_wait(4);
    for (int32_t k = 0; k < 4; ++k) {
        GameObject& piece = actor((&first)[k], static_cast<int16_t>(886 + k), logo_places[k].x, logo_places[k].y);
        piece.script = logo_scripts[k];
    }
    // 3. Lit through the fade tables; the logo goes into plane B.
    wait_frames(10);
    for (int32_t step = 0; step < 15; ++step) {
        for (int32_t t = 0; t < 3; ++t) {
            const PaletteRef& p = finale_palettes[t];
            std::memcpy(bank_palette(p.bank, p.palette), finale_fades[static_cast<size_t>(t)][static_cast<size_t>(step)].data(),
                        32);
            palette_changed[p.bank] = 1;
        }
        wait_frame();
    }
    std::memset(pool, 0, sizeof game_state.objects.pool_a);
    scroll_map_a_clear();
    wait_frames_60();
    PlanePosition& b = w.plane_b;
    b.prev_x = b.x - kPx;
    int32_t before = b.x;
    for (int32_t k = 0; k < 13; ++k) {
        opening_plane_b_step();
        b.prev_x = b.x;
        before = b.x;
        b.x -= 32 * kPx;
    }
    b.x = before;
    if (display_mode() == 0) b.prev_x = b.x - 4 * kPx;
    wait_frame();
    // 4. Back down through the fades, and out.
    for (int32_t step = 14; step >= 0; --step) {
        for (int32_t t = 0; t < 3; ++t) {
            const PaletteRef& p = finale_palettes[t];
            std::memcpy(bank_palette(p.bank, p.palette), finale_fades[static_cast<size_t>(t)][static_cast<size_t>(step)].data(),
                        32);
            palette_changed[p.bank] = 1;
        }
        wait_frames_3();
    }
    wait_frames_120();
    palette_fade_out(4);
    text_planes_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
    game_state.flow.chain_stop = 0;
    task_kill(kObjectSlot);
    game_state.game_flags = 0x12ce;
    return 0;
}

}  // namespace mira2
