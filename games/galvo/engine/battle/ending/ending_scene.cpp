// The ending scene's steps, its load and its palettes, and the text reset of
// the staff roll.
#include <cstring>

#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

EndingState ending_state;

namespace {

constexpr uint16_t kLayerOrder = 0x3012;
constexpr uint16_t kAllSets = 511;
constexpr int32_t kBlack = -31;
// Rows of 16 colours to write, at most 128 entries, which stays below the fixed colours starting
// at 208.
constexpr int kExtraRows[4] = {8, 3, 1, 1};  // characters 8-11
constexpr int kRowColours = 16;

// Our colours: the extra rows of characters 8-11 and the 48 fixed colours
// of set 7 at 208 (a warm ramp).
uint16_t extra_colour(int character, int i) {
    // Red and blue mirror each other: character 8 at i = 0 gives red 24 and blue 7, the word
    // 0x9C18. Bit 15 keeps an entry from being 0, which the PlayStation draws as transparent.
    const int v = (i * 2 + character * 3) & 31;
    return uint16_t(0x8000 | v | (31 - v) << 10);
}
uint16_t fixed_colour(int i) {
    // The ramp restarts at i = 32, so the 48 entries hold one and a half ramps.
    const int v = i & 31;
    return uint16_t(0x8000 | v | (v / 2) << 5);
}

int16_t& flow_timer2() { return game_flow.timers[4]; }

void draw_step() {
    frame_draw_scene();
    draw_lists_reset();
}

// Returns null when the pool gives no object. The callers here drop the result, so the scene then
// runs without that object.
EffectObject* spawn(uint8_t type, uint8_t sub_type) {
    EffectObject* o = obj_alloc();
    if (!o) return nullptr;
    o->in_use = 1;
    o->type = type;
    o->sub_type = sub_type;
    o->state = o->sub_state = o->step = o->step2 = 0;
    return o;
}

}  // namespace

FighterRecord& ending_fighter() { return fighters[ending_state.second_side ? 1 : 0]; }

void ending_scene_step() {
    switch (game_flow.detail) {
    case 0:
        ++game_flow.detail;
        plane_order = kLayerOrder;
        plane_enable_mask = 8;
        scene_reset();
        task_sleep(2);
        run_screen_words[0] = kEndingScreen;
        // Also spawns the two picture objects and clears the pose's event state, so it comes
        // before the pose object is spawned.
        ending_load();
        spawn(kTypeEndingPose, ending_character);
        music_play(kEndingMusic[ending_character % 12]);
        flow_timer2() = kEndingFrames;
        break;
    case 1:
        // The 900th call starts the fade and still draws its frame, so no frame is left out
        // between the two steps.
        if (--flow_timer2() <= 0) {
            ++game_flow.detail;
            palette_fade_out(kEndingFadeSpeed);
        }
        draw_step();
        break;
    default:
        if (palette_fade_running) {
            draw_step();
            break;
        }
        // The first call after the fade draws nothing. Detail returns to 0 so that the next
        // sub-step starts from its own first step.
        game_flow.detail = 0;
        ++game_flow.sub_step;
        scene_reset();
        break;
    }
}

// Relies on second_side being set beforehand, as it decides which fighter is loaded and which
// graphics buffer is free to take the file.
void ending_load() {
    EndingState& e = ending_state;
    const int side = e.second_side ? 1 : 0;
    // The ending's file in the other side's buffer, the fighter in its own.
    uint8_t* file = side_graphics[1 - side];
    e.file_bytes = engine_file_load_count(kEndingFile, file);
    fighter_chr_load(&fighters[side], side_graphics[side], 1);
    // The three blocks, each only when it lies inside what was read.
    uint32_t at = 0;
    for (int i = 0; i < 3; ++i) {
        at += kEndingBlockOffsets[i];
        // The count is tested for being positive before the unsigned cast, since a negative one
        // would turn into a huge size. An empty read leaves all three blocks null.
        e.blocks[i] = e.file_bytes > 0 && at < uint32_t(e.file_bytes) ? file + at : nullptr;
    }
    e.pending_sound = 0, e.bob_phase = 0, e.last_seen = 0;
    spawn(kTypeEndingPicture, 0);
    spawn(kTypeEndingPicture, 1);
}

// Characters 0 to 7 keep the rows set 7 already has and get just the 48 fixed colours. The source
// colours are written first, then the sets are put at black, so the fade-in starts from there with
// the new colours.
void ending_palette_setup() {
    const int character = ending_character % 12;
    uint16_t* set7 = &source_palettes[7 * kPaletteSetColours];
    if (character >= 8) {
        const int n = kExtraRows[character - 8] * kRowColours;
        for (int i = 0; i < n; ++i) set7[i] = extra_colour(character, i);
    }
    for (int i = 0; i < 48; ++i) set7[208 + i] = fixed_colour(i);
    palette_apply_level(kAllSets, kBlack);
    task_sleep(3);
    palette_fade_in(kEndingFadeSpeed);
}

// Packs six separate rows one after another at the start of set 8: five out of set 0 and the first
// row of set 1.
void ending_palette_gather() {
    run_screen_words[0] = kEndingGatherScreen;
    constexpr int kFrom[6] = {0, 96, 128, 224, 240, kPaletteSetColours};
    uint16_t* set8 = &source_palettes[8 * kPaletteSetColours];
    for (int i = 0; i < 6; ++i) palette_copy(set8 + 16 * i, &source_palettes[kFrom[i]], kRowColours);
}

// Frees the entries from 31 up whoever wrote them. The script position is left alone;
// staff_roll_step rewinds it when it finds state 0.
void ending_text_reset() {
    text_roll_done = 0;
    staff_roll.state = staff_roll.sub_state = 0;
    staff_roll.moved = 0;
    for (int i = kRollFirstEntry; i < kTextEntries; ++i) {
        text_entries[i].page = 0;
        staff_roll.used[i] = 0;
    }
}

}  // namespace galvo
