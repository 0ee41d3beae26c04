// The select task's steps 2 and 3 and the helpers of the battle engine's
// selects: the confirm sound, the ring cursor, the caption and palette 7.
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/screens/text_scripts.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {

constexpr int32_t kConfirmSound = 34;
constexpr int32_t kMoveSound = 33;
constexpr uint16_t kUp = 0x1000, kDown = 0x4000;
constexpr int32_t kFadeSleep = 31;

inline constexpr auto kCaption = text_script_on<16>(20, kNameShown, kTileFontHeader, 8, {{172, 224, "NAMES"}});

// Our palette 7: four 64-colour ramps (grey, red, green, blue).
uint16_t palette7_colour(int i) {
    // The 64 steps are halved to fit the 5 bits of a channel. Colour 100 lies in the second ramp
    // at step 36, so v is 18 and the result is 0x8012, a red. The top bit keeps the black entries
    // from being 0x0000, which the PSX treats as transparent.
    const int v = (i & 63) >> 1;
    switch (i >> 6) {
    case 0: return uint16_t(0x8000 | v | v << 5 | v << 10);
    case 1: return uint16_t(0x8000 | v);
    case 2: return uint16_t(0x8000 | v << 5);
    default: return uint16_t(0x8000 | v << 10);
    }
}

}  // namespace

void select_task_stage_step() {
    SelectState& s = select_state;
    // The first call picks the stage and loads the wait, and the 60th call after it moves on. A
    // forced stage has to be stored before stage_next runs.
    if (s.sub_step == 0) {
        ++s.sub_step;
        if (run_state.stage_fixed) run_state.stage = uint16_t(run_state.forced_stage);
        stage_next();
        s.wait = kSelectStageWait;
        flow_signal = 1;
        return;
    }
    if (--s.wait <= 0) {
        s.sub_step = 0;
        ++s.step;
        skip_flag = 0;
    }
}

void select_task_end_step() {
    // Raised before the fade, so it is already up while this task sleeps below.
    select_finished = 1;
    if (run_state.stage_fixed || demo_flag) {
        for (FighterRecord& f : fighters) {
            // The pad mark is saved as the joined mark before it is cleared, and a joined mark
            // already set is kept.
            if (!f.joined) f.joined = f.pad_driven;
            f.pad_driven = 0;
        }
    }
    fade_out_and_wait(1);
}

// Does not return until the fade has ended, so it must be called from a task that can sleep.
void fade_out_and_wait(int32_t speed) {
    palette_fade_out(speed);
    task_sleep(kFadeSleep * speed);
    while (palette_fade_running) task_sleep(1);
}

void select_sound_confirm(const FighterRecord& side) { sound_play(0, kConfirmSound, side.side & 1); }

void select_move(FighterRecord& side) {
    if (side.select_hold != 0) return;
    if (side.character < 12) {
        int slot = kNameRowOf[side.character];
        // The ring closes at both ends: up from row 0 leads to row 11, which is character 8. Up
        // and down pressed together cancel out. Characters past 11 have no row and do not move.
        if (side.buttons_new & kUp) slot = slot == 0 ? 11 : slot - 1;
        if (side.buttons_new & kDown) slot = slot == 11 ? 0 : slot + 1;
        side.character = kNameCharacterAt[slot];
    }
    // The caller must have stored this side's character beforehand, or the sound and the cleared
    // choice would follow a stale value.
    if (side.character != select_prev_character) {
        side.choice_flag = 0;
        sound_play(0, kMoveSound, side.side & 1);
    }
    name_select_list_draw(side);
}

void select_caption() { text_layer_put(kCaption.data(), 1); }

void palette7_load() {
    for (int i = 0; i < kPaletteSetColours; ++i) source_palettes[7 * kPaletteSetColours + i] = palette7_colour(i);
}

}  // namespace galvo
