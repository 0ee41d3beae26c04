// Runs our screens (the versus, training, button-configuration and
// memory-card screens) as the task of game-task slot 0 on a disc of the
// module's files, frame by frame with the pads a test gives: the loaders'
// fixture keeps the engine's state, and this one keeps what the screens
// touch besides (flow words, pads, the text layer, the background layers)
// and hears the game sounds they ask for (slot 0's bank stands as a kind-1
// bank, so every request reaches the queue, which each frame empties).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {

class ScreenTaskTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        kept_.keep(game_flow);
        kept_.keep(pad_states);
        kept_.keep(text_entries);
        kept_.keep(fg_scroll);
        kept_.keep(camera);
        kept_.keep(bg2_scroll);
        kept_.keep(text_slot);
        kept_.keep(palette_fade_channels);
        kept_.keep(display_hold);
        // The pools and their free counts (the screens spawn and reset them).
        kept_.keep(effect_pool), kept_.keep(effect_free), kept_.keep(screen_pool), kept_.keep(screen_free);
        kept_.keep(projectile_pool), kept_.keep(projectile_free), kept_.keep(pool128), kept_.keep(free128);
        kept_.keep(part_pool), kept_.keep(part_free);
        std::memset(pad_states, 0, sizeof pad_states);
        game_flow = GameFlowState{};
        heard_.clear();
    }
    void TearDown() override {
        LoaderTest::TearDown();
    }

    // The pads of one frame: what each holds, its new presses those of them
    // it did not hold the frame before.
    static void pads(uint16_t pad0, uint16_t pad1 = 0) {
        const uint16_t held[2] = {pad0, pad1};
        for (int i = 0; i < 2; ++i) {
            PadState& p = pad_states[i];
            p.previous_held = p.held;
            p.held = held[i];
            p.previous_pressed = p.pressed;
            p.pressed = uint16_t(held[i] & ~p.previous_held);
        }
    }

    // Runs `body` as slot 0's task until it ends, hands its slot to another
    // task (`handed_to_` names it) or `passes` frames ran; before each frame
    // `frame(n)` (n from 0) sets the pads or looks at the screen. The frames
    // run.
    int play(void (*body)(), int passes, const std::function<void(int)>& frame = {}) {
        int ran = 0;
        handed_to_ = nullptr;
        // The shell's asset pack too: an edition's reload runs the shell's
        // system update, which reads it; and small character files, which
        // the battle screen's set-up reads when a round starts.
        const auto with_pack = [](const std::string& data) {
            write_small_characters(data);
            std::error_code ec;
            std::filesystem::copy_file(harness::test_disc_dir() + "/DATA.DPC", data + "/../../DATA.DPC",
                                       std::filesystem::copy_options::overwrite_existing, ec);
        };
        last_run_ = run_on_disc([&] {
            hear_every_sound();
            game_threads_init();
            game_thread_set(0, body);
            for (int waits = 0; ran < passes && waits < 100 * passes;) {
                const GameThreadSlot& s = game_thread_slots[0];
                if (s.state == kSlotFree && s.thread == 0 && ran > 0) break;
                const bool still_in_read = s.state == kSlotRunning && s.frames == 0 && ran > 0;
                if (!still_in_read && frame) frame(ran);
                game_thread_scheduler();
                console::display::WaitVblankStart();
                listen();
                if (still_in_read) {
                    ++waits;
                    continue;
                }
                ++ran;
                if (game_thread_slots[0].state == kSlotFree) break;
                if (game_thread_slots[0].entry != body) {
                    handed_to_ = game_thread_slots[0].entry;
                    break;
                }
            }
            game_threads_kill();
        }, with_pack);
        return ran;
    }

    // How many times the game sound `code` was asked for (by `side` when it
    // is 0 or 1).
    int heard(int32_t code, int side = -1) const {
        int n = 0;
        for (const Heard& h : heard_)
            if (h.effect == sound_map(code) && (side < 0 || h.side == side)) ++n;
        return n;
    }
    void hearing_clear() { heard_.clear(); }

    GameTaskEntry handed_to_ = nullptr;
    console::RunResult last_run_{};

    // The characters of text entries [first, first + count) that show, as our
    // font's codes turned back into text ('.' for a hidden entry).
    static std::string shown(int first, int count) {
        std::string s;
        for (int i = first; i < first + count; ++i) {
            const TextEntry& e = text_entries[i];
            if (e.page == 0) {
                s += '.';
            } else if (e.code < 10) {
                s += char('0' + e.code);
            } else if (e.code == 96) {
                s += ' ';
            } else if (e.code == 'P' + 64 || (e.code >= 'T' + 64 && e.code <= 'Z' + 64)) {
                s += char(e.code - 64);  // the letters past the clock's digits and the grid's frame
            } else {
                s += char(e.code);
            }
        }
        return s;
    }

private:
    struct Heard {
        int32_t effect;
        int side;
    };
    std::vector<Heard> heard_;

    static void hear_every_sound() {
        sound_state.set_byte[0] = 0x11;
        std::memset(sound_state.slot0_entries, 0, sizeof sound_state.slot0_entries);
        std::memset(sound_state.slot1_entries, 0, sizeof sound_state.slot1_entries);
        sound_state.program_bytes[0] = sound_state.program_bytes[1] = kProgramAreaBytes;
        sound_queue_clear();
    }
    void listen() {
        for (SoundQueueEntry& e : sound_state.queue) {
            if (!e.used) continue;
            const int32_t looked = sound_voice_lookup(e.code) & 0x7F;
            heard_.push_back({e.code, e.voice == looked ? 0 : 1});
        }
        sound_queue_clear();
    }
};

}  // namespace galvo
