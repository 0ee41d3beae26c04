// Keeps the fighter records, the fighter loop's globals, the flow bytes it
// reads, the hot state and the random numbers as a test found them, and puts
// them back when it ends. Gives both fighters their sides and opponents and
// a frame record to point at.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <memory>
#include <vector>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

// The fighter runs a test watches: side, and what ran (2: the fighter's
// routine, through the probe below).
struct Call {
    int side;
    int which;
    bool operator==(const Call& o) const { return side == o.side && which == o.which; }
};
inline std::vector<Call> calls;
inline void record(int which) { calls.push_back({hot_state().current_fighter->side, which}); }
inline void PrintTo(const Call& c, std::ostream* os) { *os << "{side " << c.side << ", " << c.which << "}"; }

// A pad-driven fighter's run while the fighters are frozen is its side's
// input_track (word 5) and an animation step: `probed_fighters` makes both
// sides run so, with the probe below in word 5, which passes 2 to
// `fighter_probe` on the current fighter.
inline void (*fighter_probe)(int which) = nullptr;
inline void fighter_probe_run() {
    if (fighter_probe) fighter_probe(2);
}
inline void probed_fighters() {
    fighters_frozen = 1;
    for (FighterRecord& f : fighters) {
        f.pad_driven = 1;
        f.phase() = 1;
        FighterTable& t = hot_state().fighter_table[f.side & 1];
        t.words[fighter_table_word::init] = 0;
        t.words[fighter_table_word::input_track] = routine_word(fighter_probe_run);
    }
}

class FightersGuard : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::make_unique<Saved>();
        Saved& s = *saved_;
        for (int i = 0; i < 2; ++i) s.fighters[i] = fighters[i];
        std::memcpy(s.hot, &hot_state(), sizeof s.hot);
        s.bytes = {throw_side_bits, first_side_marker, post_throw_holdoff, front_fighter, front_fighter_prev,
                   creature_gaps_on, play_kind, scripted_scene, run_complete, fighters_frozen,
                   rules_edition[0], rules_edition[1], random_count_flag};
        s.refs = {throw_first, throw_second, order_first, order_second};
        for (int i = 0; i < 8; ++i) s.obstacles[i] = creature_table[i];
        s.touching = bodies_touching, s.overlap = overlap_x;
        s.random = random_state, s.calls = random_call_count;
        s.run = run_state, s.round = round_work;
        s.hook = fighter_probe;
        s.scroll = camera.x;

        std::memset(frames_, 0, sizeof frames_);
        for (int i = 0; i < 2; ++i) {
            FighterRecord& f = fighters[i];
            f = FighterRecord{};
            f.side = uint8_t(i);
            f.opponent = &fighters[1 - i];
            f.anim = frames_[i];
        }
        throw_side_bits = post_throw_holdoff = 0;
        throw_first = throw_second = nullptr;
        play_kind = scripted_scene = run_complete = fighters_frozen = 0;
        run_state.special_stage = 0;
        rules_edition[0] = rules_edition[1] = 2;
        random_count_flag = 0;
        fighter_probe = nullptr;
        camera.x = 0;
        calls.clear();
    }
    void TearDown() override {
        Saved& s = *saved_;
        for (int i = 0; i < 2; ++i) fighters[i] = s.fighters[i];
        std::memcpy(&hot_state(), s.hot, sizeof s.hot);
        throw_side_bits = s.bytes[0], first_side_marker = s.bytes[1], post_throw_holdoff = s.bytes[2];
        front_fighter = s.bytes[3], front_fighter_prev = s.bytes[4], creature_gaps_on = s.bytes[5];
        play_kind = s.bytes[6], scripted_scene = s.bytes[7], run_complete = s.bytes[8];
        fighters_frozen = s.bytes[9], rules_edition[0] = s.bytes[10], rules_edition[1] = s.bytes[11];
        random_count_flag = s.bytes[12];
        throw_first = s.refs[0], throw_second = s.refs[1], order_first = s.refs[2], order_second = s.refs[3];
        for (int i = 0; i < 8; ++i) creature_table[i] = s.obstacles[i];
        bodies_touching = s.touching, overlap_x = s.overlap;
        random_state = s.random, random_call_count = s.calls;
        run_state = s.run, round_work = s.round;
        fighter_probe = s.hook;
        camera.x = s.scroll;
    }

    // The frame record each fighter points at (24 bytes: byte 13 the push
    // box, byte 15 the draw priority).
    static uint8_t* frame_of(int side) { return frames_[side]; }

    // The post-step ends in the facing update, which sets both facing targets
    // while the fighters stand 25 pixels or more apart: a mark no update
    // writes shows whether it ran.
    static void facing_mark() { fighters[0].facing_wanted = fighters[1].facing_wanted = 7; }
    static bool facing_updated() { return fighters[0].facing_wanted != 7; }

private:
    static inline uint8_t frames_[2][24];
    struct Saved {
        FighterRecord fighters[2];
        uint8_t hot[sizeof(HotState)];
        std::array<uint8_t, 13> bytes;
        std::array<console::Ref32<FighterRecord>, 4> refs;
        console::Ref32<EffectObject> obstacles[8];
        int16_t touching, overlap;
        uint16_t random;
        uint32_t calls;
        RunState run;
        RoundWork round;
        void (*hook)(int);
        int32_t scroll;
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace galvo
