// Keeps what a run of the whole program changes in the engine (the loop's
// words, the text layer, the palettes, the video memory, the display
// buffers, pad states, music and sound state, the task slots, the frame
// counter, and the game's flow words, the fight's words, fighter records, side-enable mask, play
// kind, run, round and match state, the random state) as a test found it, and puts it back when the test ends; the engine's bank
// slots, which the run's bank loads fill, are left free. The shell's own
// state is reset at the start of every console run.
#pragma once
#include <cstring>
#include <vector>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/training.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/graphics/menus/shell_play_words.h"

namespace galvo_test {

class ProgramState {
public:
    ProgramState() { save(); }
    ~ProgramState() { restore(); }
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

private:
    struct Words {
        uint8_t menu, leave;
        int32_t quit, soft, exit, edition_program, play_mode;
        int32_t swap;
        galvo::MusicState music;
        uint8_t fade_running, dirty;
        galvo::PaletteFadeChannel channels[2];
        galvo::PadState pads[2];
        int32_t buffer_index;
    };

    void save() {
        using namespace galvo;
        words_ = Words{menu_hold, leave_request, quit_request, soft_reset_request, exit_request,
                       edition_program_request, play_mode_request, frame_swap_flag, music_state,
                       palette_fade_running, palette_dirty_count, {palette_fade_channels[0], palette_fade_channels[1]},
                       {pad_states[0], pad_states[1]}, display_buffer_index};
        sound_ = sound_state;
        game_ = Game{game_flow, match_state, run_state, round_work, active_sides, play_kind, front_mode,
                     game_over_mark, join_request, random_state};
        keep_flow(flow_);
        std::memcpy(fighters_, fighters, sizeof fighters_);
        std::memcpy(text_, text_entries, sizeof text_);
        std::memcpy(source_, source_palettes, sizeof source_);
        std::memcpy(working_, working_palettes, sizeof working_);
        std::memcpy(buffers_, display_buffers, sizeof buffers_);
        pages_.resize(kPageSlots * kPageBytes / 2);
        for (int s = 0; s < kPageSlots; ++s) std::memcpy(&pages_[s * kPageBytes / 2], vram_page(s), kPageBytes);
        cluts_.resize(kClutSlots * kClutSlotColours);
        std::memcpy(cluts_.data(), clut_slot(0), cluts_.size() * 2);
    }

    void restore() {
        using namespace galvo;
        game_threads_init();
        const Words& w = words_;
        menu_hold = w.menu;
        leave_request = w.leave;
        quit_request = w.quit;
        soft_reset_request = w.soft;
        exit_request = w.exit;
        edition_program_request = w.edition_program;
        play_mode_request = w.play_mode;
        frame_swap_flag = w.swap;
        music_state = w.music;
        palette_fade_running = w.fade_running;
        palette_dirty_count = w.dirty;
        palette_fade_channels[0] = w.channels[0];
        palette_fade_channels[1] = w.channels[1];
        pad_states[0] = w.pads[0];
        pad_states[1] = w.pads[1];
        display_buffer_index = w.buffer_index;
        display_buffer_cur = &display_buffers[display_buffer_index];
        engine_sound_banks_reset();
        sound_state = sound_;
        game_flow = game_.flow, match_state = game_.match, run_state = game_.run, round_work = game_.round;
        active_sides = game_.sides, play_kind = game_.kind, front_mode = game_.front;
        game_over_mark = game_.over, join_request = game_.join;
        flow_.restore();
        random_state = game_.random;
        std::memcpy(fighters, fighters_, sizeof fighters_);
        std::memcpy(text_entries, text_, sizeof text_);
        std::memcpy(source_palettes, source_, sizeof source_);
        std::memcpy(working_palettes, working_, sizeof working_);
        std::memcpy(display_buffers, buffers_, sizeof buffers_);
        for (int s = 0; s < kPageSlots; ++s) std::memcpy(vram_page(s), &pages_[s * kPageBytes / 2], kPageBytes);
        std::memcpy(clut_slot(0), cluts_.data(), cluts_.size() * 2);
    }

    struct Game {
        galvo::GameFlowState flow;
        galvo::MatchState match;
        galvo::RunState run;
        galvo::RoundWork round;
        uint8_t sides, kind;
        int8_t front;
        uint8_t over, join;
        uint16_t random;
    };

    // The flow's bytes of the title, the attract cycle, the selects and the
    // screens between fights.
    static void keep_flow(galvo::Kept& k) {
        using namespace galvo;
        k.keep(screen_phase), k.keep(attract_flag), k.keep(demo_flag), k.keep(title_next_flag);
        k.keep(demo_next_flag), k.keep(title_sequence_flag), k.keep(continue_offered), k.keep(ranking_allowed), k.keep(play_sub_kind);
        k.keep(continue_sides), k.keep(continuing_side), k.keep(select_finished), k.keep(cleared_character_mask);
        k.keep(clear_marks), k.keep(title_menu_state), k.keep(option_state), k.keep(prompt_state);
        k.keep(title_lights_state), k.keep(screen_step_flag), k.keep(demo_state), k.keep(next_select);
        k.keep(tile_banks), k.keep(sprite_banks);
        k.keep(versus_finished), k.keep(ending_started), k.keep(tally_flags), k.keep(bonus_total), k.keep(caption_close), k.keep(location_arrived), k.keep(map_flash_done), k.keep(banner_up), k.keep(text_slot);
        // The fight's words that a round reads before it sets them: a run
        // that ended with the intro done starts the next run's first intro
        // a frame early, and the game speed's place in its pattern picks
        // which frames run a second pass.
        k.keep(intro_done), k.keep(round_intro_active), k.keep(round_start_flags), k.keep(speed_pattern_pos);
        k.keep(extra_pass), k.keep(skip_flag), k.keep(slowmo_frames), k.keep(slowmo_divider), k.keep(slowmo_period);
        k.keep(slowmo_pending), k.keep(opponent_marks), k.keep(stage_order_taken), k.keep(loaded_select);
        k.keep(frame_counter);
    }

    galvo::Kept flow_;
    Words words_{};
    Game game_{};
    alignas(galvo::FighterRecord) unsigned char fighters_[sizeof galvo::fighters];
    galvo::SoundState sound_{};
    galvo::TextEntry text_[galvo::kTextEntries];
    uint16_t source_[galvo::kPaletteColours];
    uint16_t working_[galvo::kPaletteColours];
    galvo::DisplayBuffer buffers_[2];
    std::vector<uint16_t> pages_, cluts_;
};

}  // namespace galvo_test
