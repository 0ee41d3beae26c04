// The attract's first demonstration fight of either program on the engine
// (GALVO's and QV2's end-to-end plays), watched at every vertical blank of a
// run of the program's own entry with nobody at the pad:
// - the engine's frame counter at each blank, which the frame loop closes
//   once a frame after the game tasks, against the blanks and against the
//   demonstration's own count of its fight frames (the flow's frame count,
//   which the demonstration counts up once a frame);
// - two projectiles out at once: whenever a fighter's projectile has come
//   within 50 pixels of the other fighter, that fighter is handed one of the
//   same type (the engine's projectile_throw, as a move hands one over),
//   which starts 80 pixels ahead of it, past the first and short of the
//   fighter the first came from, and flies at that fighter; whether that second projectile is spent on
//   its fighter (its vitality -2) or on a projectile (-1);
// - a piece of breakable debris (effect type 28, the engine's
//   effect_spawn_at) put between the fighters 300 frames into the fight, and
//   on which of its frames it is registered for drawing, by the parity of the
//   frame counter that frame ran with (one less than the blank shows).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/program/watched_run.h"

namespace galvo_test {

struct DemoFightSeen {
    // The frame counter.
    uint32_t last_counter = 0;
    int counted_blanks = 0;     // blanks after the frame loop's first frame
    int counter_off_steps = 0;  // of them, blanks where it did not advance by exactly one
    int fight_blanks = 0;       // blanks of the first demonstration fight
    uint32_t fight_first_counter = 0, fight_last_counter = 0;
    int16_t fight_first_count = 0, fight_last_count = 0;
    bool fight_over = false;
    // Two projectiles out.
    int second_handed = 0;       // second projectiles handed over with the first in flight
    int second_on_fighter = 0;   // of them, spent on the fighter they flew at
    int second_on_projectile = 0;
    galvo::EffectObject* second = nullptr;
    // The debris.
    galvo::EffectObject* debris = nullptr;
    int16_t debris_timer = 0;
    bool debris_done = false;
    int debris_frames = 0;  // frames the debris ran
    int debris_drawn_odd = 0, debris_drawn_even = 0;
};

namespace demo_fight {

inline DemoFightSeen* g_seen = nullptr;

inline bool in_fight() {
    using galvo::game_flow;
    return game_flow.mode == 5 && game_flow.phase == 1 && game_flow.step == 1 && game_flow.sub_step == 3;
}

inline bool listed(const galvo::EffectObject* o) {
    using namespace galvo;
    if (o->layer >= 8) return false;
    for (int i = 0; i < draw_count8[o->layer]; ++i)
        if (draw_list8[o->layer][i].get() == o) return true;
    return false;
}

// The first projectile in flight whose owner's opponent holds none.
inline galvo::EffectObject* first_in_flight() {
    using namespace galvo;
    for (EffectObject& p : projectile_pool) {
        FighterRecord* owner = p.owner.get();
        if (p.in_use != 1 || p.state != 1 || owner == nullptr) continue;
        FighterRecord* t = owner->opponent.get();
        if (t != nullptr && t->own_projectile.get() == nullptr) return &p;
    }
    return nullptr;
}

inline void projectiles_look(DemoFightSeen& s) {
    using namespace galvo;
    if (s.second != nullptr) {
        if (s.second->in_use == 1 && s.second->vitality >= 0) return;
        if (s.second->vitality == -2) ++s.second_on_fighter;
        if (s.second->vitality == -1) ++s.second_on_projectile;
        s.second = nullptr;
    }
    EffectObject* first = first_in_flight();
    if (first == nullptr) return;
    FighterRecord& from = *first->owner.get();
    FighterRecord& to = *from.opponent.get();
    const int toward = from.x_px() > to.x_px() ? 1 : 0;  // the facing that looks at `from`
    if (to.facing != toward || std::abs(first->x_px() - to.x_px()) > 50) return;
    if (std::abs(from.x_px() - to.x_px()) <= 80) return;  // the second starts between them
    s.second = projectile_throw(to, first->type, 0);
    if (s.second != nullptr) ++s.second_handed;
}

inline void debris_look(DemoFightSeen& s) {
    using namespace galvo;
    if (s.debris == nullptr) {
        if (s.fight_blanks != 300) return;
        const int x = (fighters[0].x_px() + fighters[1].x_px()) / 2;
        s.debris = effect_spawn_at(28, 0, x, 120, nullptr);
        return;
    }
    if (s.debris_done) return;
    if (s.debris->in_use == 0 || s.debris->type != 28) {
        s.debris_done = true;
        return;
    }
    // Its flight frames count its 80 frames down (the start's frame leaves 0).
    const int16_t timer = effect_fields(s.debris).timer;
    if (timer <= 0 || timer == s.debris_timer || s.debris->state != 1) return;
    s.debris_timer = timer;
    ++s.debris_frames;
    const bool odd = ((frame_counter - 1) & 1) != 0;
    if (listed(s.debris)) ++(odd ? s.debris_drawn_odd : s.debris_drawn_even);
}

inline void look() {
    using namespace galvo;
    DemoFightSeen& s = *g_seen;
    if (frame_counter != 0) {
        if (s.last_counter != 0) {
            ++s.counted_blanks;
            if (frame_counter != s.last_counter + 1) ++s.counter_off_steps;
        }
        s.last_counter = frame_counter;
    }
    if (s.fight_over) return;
    if (!in_fight()) {
        if (s.fight_blanks > 0) s.fight_over = true;
        return;
    }
    if (s.fight_blanks++ == 0) s.fight_first_counter = frame_counter, s.fight_first_count = game_flow.frame_count;
    s.fight_last_counter = frame_counter, s.fight_last_count = game_flow.frame_count;
    projectiles_look(s);
    debris_look(s);
}

}  // namespace demo_fight

// A run of the program's entry through its first demonstration fight (5000
// frames: the title stands about 25 seconds first).
inline console::RunResult demo_fight_run(const char* tag, DemoFightSeen& seen) {
    demo_fight::g_seen = &seen;
    const console::RunResult r = watched_run(tag, 5000, demo_fight::look);
    demo_fight::g_seen = nullptr;
    return r;
}

// What both programs' runs show: the counter at one a blank and the fight's
// own count over the fight; a second projectile out striking its fighter and
// never meeting the first; the debris drawn on its odd frames only.
inline void expect_demo_fight(const console::RunResult& r, const DemoFightSeen& s) {
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;

    EXPECT_GT(s.counted_blanks, 4000) << "the frame loop runs";
    EXPECT_EQ(s.counter_off_steps, 0) << "one game frame a blank, each counted once";
    ASSERT_TRUE(s.fight_over) << "the demonstration fights";
    EXPECT_GE(s.fight_blanks, 1000);
    EXPECT_EQ(s.fight_last_counter - s.fight_first_counter, uint32_t(s.fight_blanks - 1));
    EXPECT_EQ(int16_t(s.fight_last_count - s.fight_first_count), s.fight_blanks - 1)
        << "the demonstration's own count of its frames";

    ASSERT_GT(s.second_handed, 0) << "two projectiles out at once";
    EXPECT_GT(s.second_on_fighter, 0) << "the second strikes the fighter it flies at";
    EXPECT_EQ(s.second_on_projectile, 0) << "the two never met";

    ASSERT_NE(s.debris, nullptr);
    EXPECT_GE(s.debris_frames, 79) << "its 80 frames";
    EXPECT_GE(s.debris_drawn_odd, 30) << "drawn on the odd frames";
    EXPECT_EQ(s.debris_drawn_even, 0) << "and never on the even ones";
}

}  // namespace galvo_test
