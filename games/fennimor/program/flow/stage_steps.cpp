// The stage intro, set-up, end and transition, and the first turn's steps.
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/attract.h"
#include "games/fennimor/program/flow/barrel_animations.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/lesson.h"
#include "games/fennimor/program/flow/panel.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/play/barrels.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/hidden_item.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/player_setup.h"
#include "games/fennimor/program/play/roamer.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play/thrown_barrels.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_arith.h"
#include "shell/save/save_content.h"
#include "shell/save/system_update.h"

namespace fennimor {

namespace {

// Carries the game from one stage to the next: intro, return of a saved deck, set-up, stage end,
// transition, and the first turn's lesson. Each call does one frame's work and returns; kSceneStep
// selects the phase within a step, and a finished step calls z80_next_step or writes kGameSubstate
// itself. z80_stage_end decides the bonus flag, which then selects the transition and the start
// music. It also zeroes kSceneStep, so the transition begins at its first phase.
constexpr uint16_t kSprite19 = 0xEEFC;
constexpr uint16_t kSprite20 = 0xEF00;
constexpr int32_t kIntroHold = 50;
constexpr int kRemixWait = 32;

uint8_t& player_sprite(int offset) { return field(kSpritePlayer, offset); }
uint8_t& record(int offset) { return field(kPlayerRecord, offset); }
uint8_t& step_timer() { return Z80Memory[kStepTimer]; }
// Tests bit 0 alone; z80_stage_end stores 3 for a bonus stage and 0 for a normal one.
bool bonus() { return (Z80Memory[kBonusStage] & 1) != 0; }

// The stage-start music of a normal or a bonus stage.
void stage_start_music() {
    if (bonus()) {
        music_hook_j();
    } else {
        music_hook_f();
        music_hook_i();
    }
}

// The next stage's set-up at the end of a transition, and on a first turn.
void next_stage_setup() {
    stage_params_load();
    item_setup();
    deck_build();
    // Special barrels and hidden pirates both replace plain barrels in the deck map. Placing the
    // special ones first keeps the pirates from using up a band's last plain barrel.
    special_barrels_setup();
    hide_pirates();
    deck_draw_all();
    z80_player_setup();
    pirates_place();
}

// The checkpoint at every transition's caption: content a restore has not
// consumed is dropped, otherwise the checkpoint save scene is asked for (it
// runs only when the checkpoint setting is on).
void checkpoint_trigger() {
    if (save_content_is_dirty() != 0) {
        save_content_clear();
    } else {
        shell_request_save_scene();
    }
}

// The sprite of a bonus stage's transition: 0x80/0x81 by the timer, one pixel
// up a frame.
void bonus_sprite_19() {
    // Bit 3 of the timer flips the code every 8 counts: 0x37 gives 6 and code 0x80, 0x2F gives 5
    // and code 0x81.
    field(kSprite19, kSpriteCode) = static_cast<uint8_t>(0x80 + ((step_timer() >> 3) & 1));
    --field(kSprite19, kSpriteY);
    field(kSprite19, kSpriteAttr) = 0;
}

void transition_start() {
    z80_clear_objects();
    z80_hide_sprites();
    if (bonus()) {
        music_hook_g();
        field(kSprite20, kSpriteX) = 0x90;
        field(kSprite20, kSpriteY) = 0x7B;
        field(kSprite19, kSpriteX) = 0x90;
        field(kSprite19, kSpriteY) = 0xC3;
    } else {
        music_hook_e();
        player_sprite(kSpriteX) = 0x90;
        player_sprite(kSpriteY) = 0x7B;
    }
    z80_scene_next();
}

// The last transition step: the next stage set up, play goes on at step 5.
void transition_end() {
    z80_hide_sprites();
    next_stage_setup();
    Z80Memory[kRampTimer] = 0;
    // Written directly because the transition runs under step 7 and steps 12 to 15, and all of
    // them must come back to the play frame.
    Z80Memory[kGameSubstate] = 5;
    stage_start_music();
}

void normal_transition() {
    switch (Z80Memory[kSceneStep]) {
        case 0: transition_start(); break;
        case 1:
            checkpoint_trigger();
            z80_deck_caption();
            step_timer() = 0x78;
            z80_scene_next();
            break;
        case 2: {
            // From 0x78, 119 calls show a pose and the 120th moves on without drawing.
            const uint8_t t = --step_timer();
            if (t == 0) {
                z80_scene_next();
                break;
            }
            // The pose changes every 8 counts: t = 0x77 gives 14, and 14 & 3 picks entry 2.
            player_sprite(kSpriteCode) = Z80Memory[static_cast<uint16_t>(kRomTransitionCycle + ((t >> 3) & 3))];
            // Bit 5 of t is moved down to 0x10, so the attribute switches every 32 counts: 0x10 at
            // t = 0x77, 0 at t = 0x5F.
            player_sprite(kSpriteAttr) = static_cast<uint8_t>((t & 0x20) >> 1);
            break;
        }
        case 3: transition_end(); break;
        default: break;
    }
}

void bonus_transition() {
    switch (Z80Memory[kSceneStep]) {
        case 0: transition_start(); break;
        case 1:
            checkpoint_trigger();
            z80_queue_command(0, 36);
            z80_deck_caption();
            curtain_place();
            title_box_draw();
            step_timer() = 0x38;
            z80_scene_next();
            break;
        case 2:
            // From 0x38, 55 calls animate the opening; the 56th reloads the timer for the next
            // phase and clears 64 bytes, which is sixteen sprites of four bytes, as many as
            // curtain_place sets out.
            if (--step_timer() == 0) {
                step_timer() = 0x80;
                for (int i = 0; i < 64; ++i) Z80Memory[static_cast<uint16_t>(kSpriteTable + i)] = 0;
                title_box_draw();
                z80_queue_command(0, 36);
                z80_scene_next();
                break;
            }
            curtain_open_step();
            z80_flash_points_row();
            bonus_sprite_19();
            field(kSprite20, kSpriteCode) = Z80Memory[static_cast<uint16_t>(kRomBonusCycle + ((step_timer() >> 3) & 3))];
            field(kSprite20, kSpriteAttr) = 0;
            break;
        case 3:
            if (--step_timer() == 0) {
                z80_scene_next();
                break;
            }
            // The first 16 calls, timer 0x7F down to 0x70, keep sprite 19 rising. From 0x6F its
            // height stays put and the code alternates between 0x82 and 0x84 every 16 counts.
            if (step_timer() >= 0x70) {
                bonus_sprite_19();
            } else {
                field(kSprite19, kSpriteCode) = static_cast<uint8_t>(0x82 + ((step_timer() >> 3) & 2));
                field(kSprite19, kSpriteAttr) = 0;
            }
            // Stops at Y = 1 so the byte cannot wrap round to the bottom. From 0x7B that takes 122
            // of this phase's 127 drawing calls. roamer_pose_pairs gets its sprite through IY,
            // hence the assignment just before it.
            if (field(kSprite20, kSpriteY) >= 2) {
                --field(kSprite20, kSpriteY);
                Z80Regs.IY = kSprite20;
                roamer_pose_pairs();
            }
            title_box_cycle();
            break;
        case 4: transition_end(); break;
        default: break;
    }
}

}  // namespace

void z80_stage_intro() {
    Z80Regs.IY = kSpritePlayer;
    switch (Z80Memory[kSceneStep]) {
        case 0:
            player_sprite(kSpriteX) = 0x88;
            player_sprite(kSpriteY) = 0xF8;
            Z80Memory[kSceneTimer] = 0x41;
            music_hook_d();
            z80_scene_next();
            break;
        case 1:
            // The player figure walks up 128 units in 64 frames.
            Z80Regs.C = 0xC0;
            // On the tick that runs out, C is copied to the timer, so 0xC0 becomes the count for
            // the caption phase.
            z80_scene_tick();
            if (scene_tick_ended != 0) break;
            // The timer starts at 0x41, so 64 ticks reach this line before the 65th ends the
            // phase: Y goes from 0xF8 to 0x78.
            player_sprite(kSpriteY) = static_cast<uint8_t>(player_sprite(kSpriteY) - 2);
            player_sprite(kSpriteCode) = static_cast<uint8_t>(0x80 + ((Z80Memory[kSceneTimer] >> 2) & 1));
            player_sprite(kSpriteAttr) = (Z80Memory[kCurrentPlayer] & 1) != 0 ? 1 : 0;
            break;
        case 2:
            z80_ready_caption();
            z80_scene_next();
            break;
        case 3: {
            // Refilled on each call of this phase, so the hold in the next phase starts from the
            // full count.
            intro_pause = kIntroHold;
            z80_scene_tick();  // reloads with whatever C holds; set anew before its next use
            if (scene_tick_ended != 0) break;
            const uint8_t t = Z80Memory[kSceneTimer];
            uint8_t code;
            // t falls from 0xBF: the cycle runs for 137 frames down to 0x37, code 0x93 for 25
            // frames down to 0x1E, and code 0x98 for the last 29.
            if (t < 0x1E) {
                code = 0x98;
            } else if (t < 0x37) {
                code = 0x93;
            } else {
                code = Z80Memory[static_cast<uint16_t>(kRomIntroCycle + ((t >> 3) & 3))];
            }
            player_sprite(kSpriteCode) = code;
            break;
        }
        case 4:
            // The port holds the picture a little longer.
            if (intro_pause <= 0) {
                // Fifty calls count the hold down and the fifty-first leaves the step.
                z80_next_step();
            } else {
                --intro_pause;
            }
            break;
        default: break;
    }
}

void z80_stage_back() {
    z80_queue_command(9, 0);
    const uint16_t saved = (Z80Memory[kCurrentPlayer] & 1) != 0 ? kSavedDeckP2 : kSavedStageState;
    for (int i = 0; i < kDeckCells; ++i) {
        Z80Memory[static_cast<uint16_t>(kDeckMap + i)] = Z80Memory[static_cast<uint16_t>(saved + i)];
    }
    z80_next_step();
}

// Unlike next_stage_setup, this builds no deck and hides no pirates. The deck map must already
// hold the stage, as z80_stage_back leaves it, so barrels already taken stay gone.
void z80_stage_setup() {
    stage_params_load();
    item_setup();
    deck_draw_all();
    z80_player_setup();
    pirates_place();
    z80_draw_stage_blocks();
    z80_queue_command(9, 0);
    Z80Memory[kStageFlag3F4] = 2;
    record(kRecordCleared) = 0;
    Z80Memory[kPlainBarrelsTaken] = 0;
    Z80Memory[kRampTimer] = 0;
    stage_start_music();
    z80_next_step();
}

// Things still moving are allowed to play out while step_timer runs; the call that brings it to 0
// clears up and selects the next stage. The timer is not loaded here, so it must be set before
// this step is entered.
void z80_stage_end() {
    hit_tests();
    contents_step();
    const uint8_t roamer = Z80Memory[kRoamerRecord];
    if (roamer != 0 && roamer != 0xFF && roamer != 0xFE) roamer_step();
    if (Z80Memory[kBarrelsFlying] != 0) z80_thrown_barrels_step();
    if (--step_timer() != 0) return;

    z80_hide_sprites();
    z80_clear_text_area();
    Z80Memory[kBonusStage] = 0;
    Z80Memory[kRoamerRecord] = 0;
    field(kSpriteRoamer, kSpriteCode) = 0;
    // Stages after the sixteenth repeat indices 8 to 15; every fourth is a
    // bonus stage.
    uint8_t& index = record(kRecordStageIndex);
    // Index 15 becomes 16 and so 8, a normal stage; index 10 becomes 11, whose low two bits are 3,
    // a bonus stage.
    if (++index >= 16) index = 8;
    if ((index & 3) == 3) Z80Memory[kBonusStage] = 3;
    Z80Regs.A = record(kRecordStageNumber);
    // The stage number is packed decimal. z80_daa corrects the sum using the flags of this
    // addition, so nothing may come between them: 0x09 becomes 0x10, and 0x99 becomes 0x00.
    z80_add_a_n(1);
    z80_daa();
    record(kRecordStageNumber) = Z80Regs.A;
    Z80Memory[kSceneStep] = 0;
    z80_next_step();
}

void z80_stage_transition() {
    // Set on each call, since the bonus transition can leave IY pointing at sprite 20.
    Z80Regs.IY = kSpritePlayer;
    if (bonus()) {
        bonus_transition();
    } else {
        normal_transition();
    }
}

void z80_lesson_step() {
    z80_lesson();
    // 0xFF is the end mark z80_scene_end writes; until it appears the lesson is called again next
    // frame.
    if (Z80Memory[kSceneStep] == 0xFF) z80_next_step();
}

void z80_lesson_done() {
    record(kRecordFirstStart) = 0;
    Z80Memory[kSceneStep] = 0;
    z80_clear_text_area();
    music_state_clear();
    if (remix != 0) {
        music_hook_c();
        // z80_first_intro uses up these 32 calls before the first intro phase runs.
        remix_wait = kRemixWait;
    }
    z80_next_step();
}

void z80_first_intro() {
    if (remix != 0 && remix_wait != 0) {
        --remix_wait;
        return;
    }
    z80_stage_intro();
}

// Does the work of transition_end for a first turn, but starts the normal stage music without
// looking at the bonus flag. It sets step 5 directly because the step after 19 is the remix wait.
void z80_first_setup() {
    next_stage_setup();
    music_hook_f();
    music_hook_i();
    Z80Memory[kGameSubstate] = 5;
}

void z80_remix_opening_wait() {
    if (remix_wait != 0) {
        --remix_wait;
    } else {
        // With a count of 32, 32 calls only count down and the 33rd selects the stage intro.
        Z80Memory[kGameSubstate] = 2;
    }
}

}  // namespace fennimor
