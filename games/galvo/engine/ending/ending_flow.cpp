// The ending's phase machine: the first frame's set-up and the epilogue, the
// character's scenes, the hold and closing picture, the credits, the finish
// and the leave to the attract cycle.
#include <cstring>

#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// Takes the ending from the epilogue to the attract cycle as a machine driven by game_flow: step
// picks the phase, sub_step the stage within it, and timers and flags carry the waits from frame
// to frame. ending_frame runs one phase a frame, and the phases here move on by writing the step
// themselves. The open and credits_open flags mark the first frame of phases 0 and 3, where files
// are loaded; open is cleared on the way out so that a later ending is set up afresh.
uint8_t ending_continue_flag;

namespace {

constexpr int32_t kPlayerTaskSlot = 2;
constexpr int16_t kHoldFrames = 300;
constexpr uint8_t kContinueTextAttribute = 46;

void flow_words_below_phase_clear() {
    game_flow.step = game_flow.sub_step = game_flow.detail = game_flow.screen_prepared = 0;
}

}  // namespace

void ending_frame() {
    camera_hold_once = 1;
    // The text runs before the phase, so scenes that wait on ending_text_running see this frame's
    // state.
    ending_text_command(-1);
    switch (game_flow.step) {
    case 0: ending_phase_open(); break;
    case 1: ending_phase_scenes(); break;
    case 2: ending_phase_after(); break;
    case 3: ending_phase_credits(); break;
    case 4: ending_phase_finish(); break;
    default: ending_leave(); break;
    }
}

void ending_phase_open() {
    EndingFlowState& s = ending_flow_state;
    if (!s.open) {
        // Taken before ending_data_load, which sets side_mode to 1 and picks the font's place by
        // this byte.
        s.remembered_side_mode = side_mode;
        draw_lists_reset();
        text_layer_clear();
        s.open = 1;
        s.credits_open = 0;
        // The ending data overwrite the two side buffers, so neither side may go on counting its
        // character's graphics as loaded.
        side_graphics_state[0].loaded = side_graphics_state[1].loaded = kNoCharacter;
        message_state.done = 0;
        message_state.started = 0;
        camera.hold = bg2_scroll.hold = 0;
        ending_data_load();
        if (play_kind == 2) {
            scene_reset();
            bg_lists_clear();
            // Skips the epilogue and the scenes: sub-step 7 falls to the default case of
            // ending_phase_after, which goes to the credits or the finish on the next frame.
            game_flow.step = 2;
            game_flow.sub_step = 7;
            game_flow.detail = 0;
            game_flow.screen_prepared = 0;
            return;
        }
    }
    camera.state = 0;
    ending_prescene_frame();
}

void ending_phase_scenes() { ending_character_scenes(ending_character % 12); }

void ending_phase_after() {
    GameFlowState& f = game_flow;
    // Worked out before the switch: the frame that finds the fade over draws nothing, as
    // scene_reset takes the scene down in it.
    const bool scene_runs = f.sub_step <= 2 || (f.sub_step == 3 && palette_fade_running);
    if (scene_runs) {
        ending_line_phase -= 0x4000;
        ending_objects_frame();
    }
    switch (f.sub_step) {
    case 0:
        if (f.screen_prepared == 0) {
            ending_continue_flag = 0;
            // The sides still in play go to the name entry (or the game over
            // when the ranking is off), whose end leaves play.
            f.screen_prepared = 1;
            for (FighterRecord& p : fighters) {
                if ((active_sides & (1 << (p.side & 1))) == 0 || p.panel_state > 1) continue;
                p.panel_active = 0;
                p.panel_state = ranking_allowed ? 3 : 4;
                p.panel_substep = 0;
            }
        }
        // Holds here until no side is left in play; with none in play at the start, the 300-frame
        // hold begins on the first frame.
        if (active_sides == 0) {
            f.sub_step = 1;
            f.timers[3] = kHoldFrames;
        }
        break;
    case 1:
        if (--f.timers[3] <= 0) {
            const EndingForm& form = ending_form();
            f.sub_step = 2;
            f.timers[3] = form.before_fade_frames;
            if (form.continue_used != nullptr && form.continue_used()) {
                ending_continue_flag = 1;
                screen_text_put(kContinueTextEntry, kContinueTextEntries, 136, 40, kContinueTextAttribute,
                                "CONTINUED");
            }
        }
        break;
    case 2:
        if (--f.timers[3] <= 0) {
            f.sub_step = 3;
            palette_fade_out(4);
            music_request(6, 2);
        }
        break;
    case 3:
        if (!palette_fade_running) {
            f.sub_step = 4;
            scene_reset();
        }
        break;
    case 4:
        bg_lists_clear();
        f.sub_step = 5;
        break;
    case 5:
        // screen_prepared is still 1 from sub-step 0 and would otherwise reach the scene steps
        // set.
        f.detail = f.screen_prepared = 0;
        f.sub_step = 6;
        break;
    case 6: ending_scene_step(); break;
    default:
        // The finish is run directly, so the credits of step 3 are passed over.
        if (ending_join_flag) {
            ending_phase_finish();
        } else {
            skip_flag = 0;
            f.step = 3;
            f.sub_step = 0;
        }
        break;
    }
}

void ending_phase_credits() {
    EndingFlowState& s = ending_flow_state;
    if (!s.credits_open) {
        draw_lists_reset();
        scene_reset();
        text_layer_clear();
        frame_begin_text();
        // This wipes the ending data, so the scene that drew from them is reset first. The palette
        // block lies outside the area, but characters 0 to 3 left set 18 in it, hence the load of
        // set 19 below.
        std::memset(work_area(), 0, kWorkAreaBytes);
        credits_area_clear();
        for (int i = 0; i < 3; ++i) task_sleep(1);
        music_request(4, 0);
        ending_palette_file_load(19);
        ending_palette_gather();
        s.credits_open = 1;
    }
    // In the credits round_lost serves as the switch between the fights and the roll.
    if (match_state.round_lost) {
        credits_fights_frame();
    } else {
        credits_roll_frame();
    }
}

void ending_phase_finish() {
    music_request(4, 0);
    text_layer_clear();
    bg_lists_clear();
    // One frame passes between two clears, so anything put on the text layer or the lists
    // meanwhile is removed too.
    task_sleep(1);
    text_layer_clear();
    bg_lists_clear();
    if (play_kind == 2) {
        // Hands the flow on to the caller's next phase with the lower words at zero, instead of
        // going to step 5 and the attract cycle.
        ++game_flow.phase;
        flow_words_below_phase_clear();
        scene_reset();
        frame_begin_text();
        palette_defaults_set();
        palette_apply_level(kPaletteSetsShown, 225);
        ending_flow_state.open = 0;
        return;
    }
    game_flow.step = 5;
    game_flow.sub_step = 0;
}

void ending_leave() {
    fight_running = 0;
    skip_flag = 0;
    game_flow.mode = game_flow.phase = 0;
    flow_words_below_phase_clear();
    ending_flow_state.open = 0;
    game_thread_kill(kPlayerTaskSlot);
    front_mode = 1;
    edition_reload();
}

}  // namespace galvo
