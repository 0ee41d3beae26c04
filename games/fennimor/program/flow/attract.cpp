// Power-on, the attract steps and the start of a game.
#include "games/fennimor/program/flow/attract.h"

#include "games/fennimor/port/attract_bridge.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/flow/demo_scenes.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/hazards.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_arith.h"
#include "shell/platform/sound/bgm.h"

namespace fennimor {

namespace {

// Steps the game through power-on and the attract, one handler a call, chosen by kGameSubstate.
// Handlers draw at once or through the command ring. Some measure their length with the shared
// step timer, while the demonstration scenes run until kSceneStep reads 0xFF; z80_next_step then
// moves on. After each attract step credit_check may end the mode. z80_start_one_player takes the
// credit and sets the play mode itself.
constexpr int kFullMusicVolume = 127;

uint8_t& step_timer() { return Z80Memory[kStepTimer]; }

// step_timer - 1; true when it has reached 0 (256 frames from 0).
bool step_timer_done() { return --step_timer() == 0; }

// Steps 4-6: a scene runs until it sets scene_step to 0xFF.
bool scene_over() {
    if (Z80Memory[kSceneStep] != 0xFF) return false;
    // Cleared for the next scene, since a 0xFF left here would still read as the end in the next
    // step.
    Z80Memory[kSceneStep] = 0;
    z80_next_step();
    return true;
}

struct TitleSprite {
    int sprite;
    uint16_t cycle;
    uint8_t y;
};
// The title picture's four sprites, their animation cycles and places.
constexpr TitleSprite kTitleSprites[] = {
    {2, kRomTitleCycle2, 0x70},
    {14, kRomTitleCycle14, 0x30},
    {5, kRomTitleCycle5, 0xB0},
    {6, kRomTitleCycle6, 0xD0},
};
constexpr uint8_t kTitleSpriteX = 0x90;

void attract_step_0() {
    attract_bridge();
    z80_queue_command(3, 0);
    z80_queue_command(2, 0);
    z80_flash_logo_rows();
    z80_next_step();
}

void attract_step_1() {
    z80_flash_logo_rows();
    z80_clear_text_area();
    deck_draw_frame();
    sweep_setup();
    hatches_close();
    // Queued pictures and texts are drawn when the ring is drained, so the direct clear above
    // cannot wipe them.
    z80_queue_command(12, 0);
    z80_queue_command(4, 0);
    z80_logo_texts();
    // Counting down from 0 wraps to 255, which gives step 2 its 256 frames; it ends at 0 again, so
    // step 3 gets the same without a reload.
    step_timer() = 0;
    z80_next_step();
}

void attract_step_2() {
    fade_in_step();
    z80_notice_lines();
    z80_flash_logo_rows();
    if (!step_timer_done()) return;
    z80_clear_text_area();
    z80_queue_command(22, 0);
    z80_logo_texts();
    z80_next_step();
}

void attract_step_3() {
    z80_notice_lines();
    z80_flash_logo_rows();
    if (!step_timer_done()) return;
    // Step 7 leaves kSceneStep at 0xFF, so it has to be cleared before the next round of scenes
    // starts at step 4.
    Z80Memory[kSceneStep] = 0;
    z80_next_step();
}

void attract_step_6() {
    z80_scene_three();
    if (!scene_over()) return;
    sound_stop_all();
    bgm_set_volume(kFullMusicVolume);
}

void attract_step_7() {
    z80_demo_play();
    if (Z80Memory[kSceneStep] != 0xFF) return;
    // The demo's last sub-step clears the text area, so the picture and texts are queued anew.
    z80_queue_command(12, 0);
    z80_bonus_texts();
    z80_logo_texts();
    z80_next_step();
}

void attract_step_8() {
    z80_notice_lines();
    z80_flash_logo_rows();
    // The coin prompt blinks: printed or erased every 16 frames.
    const uint8_t frame = Z80Memory[kFrameCount];
    // Frame 0x20 prints record 63 and frame 0x30 erases it; the frames between queue nothing.
    if ((frame & 0x0F) == 0) z80_queue_command((frame & 0x10) == 0 ? 0 : 1, 63);
    if (!step_timer_done()) return;
    z80_clear_text_area();
    z80_queue_command(12, 0);
    z80_queue_command(0, 64);
    z80_queue_command(0, 65);
    z80_queue_command(0, 66);
    z80_logo_texts();
    for (const TitleSprite& t : kTitleSprites) {
        // Places are set once here; step 9 writes only codes and attributes.
        field(sprite_entry(t.sprite), kSpriteY) = t.y;
        field(sprite_entry(t.sprite), kSpriteX) = kTitleSpriteX;
    }
    z80_next_step();
}

void attract_step_9() {
    z80_notice_lines();
    z80_flash_logo_rows();
    // Each of a cycle's four codes stays for 8 frames: frame 26 gives 26 >> 3 = 3, the last code,
    // and frame 32 starts again at 0.
    const int phase = (Z80Memory[kFrameCount] >> 3) & 3;
    for (const TitleSprite& t : kTitleSprites) {
        field(sprite_entry(t.sprite), kSpriteCode) = Z80Memory[static_cast<uint16_t>(t.cycle + phase)];
        field(sprite_entry(t.sprite), kSpriteAttr) = 0;
    }
    if (!step_timer_done()) return;
    sound_stop_all();
    z80_hide_sprites();
    z80_next_step();
}

// A credit leaves the attract at whatever step, once the fade has begun.
void credit_check() {
    if (fade_level == 0 || Z80Memory[kCredits] == 0) return;
    sound_stop_all();
    z80_hide_sprites();
    // This comes after the step's own work, so the substate is 0 even if the step has just raised
    // it.
    z80_next_mode();
}

}  // namespace

void z80_next_step() { ++Z80Memory[kGameSubstate]; }

void z80_next_mode() {
    ++Z80Memory[kGameMode];
    Z80Memory[kGameSubstate] = 0;
}

void z80_logo_texts() {
    z80_queue_command(0, 17);
    z80_queue_command(0, 29);
}

void z80_mode_power_on() {
    if (Z80Memory[kGameSubstate] != 0) return;
    // The second number matters only for code 0, where it picks the text record; codes 2, 3, 6 and
    // 12 ignore it.
    const uint8_t commands[][2] = {{12, 0}, {0, 0}, {0, 2}, {0, 1}, {0, 3}, {0, 15}, {2, 15}, {3, 15}, {6, 15}};
    for (const auto& c : commands) z80_queue_command(c[0], c[1]);
    z80_next_mode();
}

void z80_mode_attract() {
    // Read once, so a handler that calls z80_next_step does not start the next step in the same
    // call.
    const uint8_t step = Z80Memory[kGameSubstate];
    if (step == 7 && (Z80Memory[kFrameCount] & 0x10) != 0) draw_text_entry(kStartPromptColour, kStartPromptEntry);
    switch (step) {
        case 0: attract_step_0(); break;
        case 1: attract_step_1(); break;
        case 2: attract_step_2(); break;
        case 3: attract_step_3(); break;
        case 4: z80_scene_one(); scene_over(); break;
        case 5: z80_scene_two(); scene_over(); break;
        case 6: attract_step_6(); break;
        case 7: attract_step_7(); break;
        case 8: attract_step_8(); break;
        case 9: attract_step_9(); break;
        case 10: Z80Memory[kGameSubstate] = 0; break;  // the attract starts over
        default: break;
    }
    credit_check();
}

void z80_start_one_player() {
    Z80Regs.A = Z80Memory[kCredits];
    // Credits are BCD: 0x10 less 1 is 0x0F, which z80_daa_sub turns into 0x09.
    z80_sub_n(1);
    z80_daa_sub();
    Z80Memory[kCredits] = Z80Regs.A;
    Z80Memory[kTwoPlayerGame] = 0;
    // The common start of one- and two-player games.
    Z80Memory[kCurrentPlayer] = 0;
    Z80Memory[kGameSubstate] = 0;
    Z80Memory[kGameMode] = 3;
    // Command 6 runs nothing, so the value in E has no effect on the screen.
    z80_queue_command(6, Z80Regs.E);
}

}  // namespace fennimor
