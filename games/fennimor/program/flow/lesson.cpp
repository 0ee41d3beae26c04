// The first turn's lesson.
#include "games/fennimor/program/flow/lesson.h"

#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play/sweep.h"
#include "games/fennimor/program/text_helpers.h"
#include "shell/save/system_data.h"

namespace fennimor {

namespace {

// Runs the lesson in five sub-steps, one call a frame: caption, setup, play, clean-up and end.
// z80_lesson_setup writes the deck, pirate and player state that the shared play routines work on
// in step 2. lesson_over reads the same state to decide when play stops, so it has meaning only
// after the setup.
constexpr int32_t kCheatDoubleStep = 9;

// The offsets 0, 16 and 32 match the three pirates of z80_lesson_setup; a fourth would need its
// own test, or the lesson could end with it still about.
bool lesson_over() {
    if (remix != 0 && track_ended != 0) return true;
    if (Z80Memory[kSweepPhase] == 0) return true;
    return Z80Memory[kBarrelsFlying] == 0 && field(kPirateRecords, 0) == 0 && field(kPirateRecords, 16) == 0 &&
           field(kPirateRecords, 32) == 0 && Z80Memory[kPopupTimer] == 0;
}

}  // namespace

void z80_lesson() {
    switch (Z80Memory[kSceneStep]) {
        case 0:
            z80_lesson_caption();
            sprite_put(kSpritePlayer, 0x90, 0x7B, 0xFD);
            // With 0xB8 loaded, step 1 waits 183 frames and sets up on the 184th. The timer is a
            // byte, so the constant must stay within 1 to 255.
            Z80Memory[kSceneTimer] = kLessonCaptionFrames;
            music_hook_h();
            z80_scene_next();
            break;
        case 1:
            if (--Z80Memory[kSceneTimer] != 0) break;
            stage_params_load();
            z80_lesson_setup();
            music_hook_b();
            sweep_setup();
            z80_scene_next();
            // Without this, a track that had ended earlier would end a remixed lesson on its first
            // frame of play.
            track_ended = 0;
            z80_vib_d_request();
            break;
        case 2:
            z80_vib_hold_step();
            contents_step();
            sweep_step();
            // The state is tested before the extra step; the normal step below runs either way.
            if (cheat_is_on(kCheatDoubleStep) != 0 && Z80Memory[kPlayerObject] == 0xFF) hero_step();
            hero_step();
            z80_action_trigger();
            pirate_loop();
            hit_tests();
            if (lesson_over()) z80_scene_next();
            break;
        case 3:
            music_state_clear();
            z80_vib_d_stop();
            if (furthest_stage < 2) furthest_stage = 1;
            z80_clear_objects();
            z80_hide_sprites();
            Z80Memory[kSweepPhase] = 0;
            z80_scene_next();
            break;
        case 4: z80_scene_end(); break;
        default: break;
    }
}

void z80_lesson_setup() {
    deck_draw_frame();
    deck_draw_floor();
    deck_build_attract();
    deck_draw_cells();
    constexpr uint8_t kY[3] = {0x48, 0x78, 0xA8};
    constexpr uint8_t kCell[3] = {0x84, 0x87, 0x8A};
    for (int i = 0; i < 3; ++i) {
        // Neighbouring pirates are 0x30 pixels and three cells apart, 16 pixels to a cell, so kY
        // and kCell have to change together.
        sprite_put(sprite_entry(5 + i), 0xA8, kY[i], 0xA0);
        const uint16_t record = static_cast<uint16_t>(kPirateRecords + 16 * i);
        field(record, 0) = 0xFF;
        field(record, 6) = kCell[i];
        field(record, 15) = 0;
        field(record, 10) = 0;
    }
    field(kPlayerObject, 0) = 0xFF;
    field(kPlayerObject, 1) = field(kPlayerObject, 2) = field(kPlayerObject, 3) = 3;
    field(kPlayerObject, 7) = field(kPlayerObject, 8) = 0;
    sprite_put(kSpritePlayer, 0x48, 0x78, 0x80);
    // lesson_over takes phase 0 as the end, so the phase must be nonzero before play starts.
    Z80Memory[kSweepPhase] = 1;
    Z80Memory[kBonusStage] = 0;
}

}  // namespace fennimor
