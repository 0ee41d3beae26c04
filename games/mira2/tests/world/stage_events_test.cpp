// The stage events: each routine's effect on the scroll words, the ambient
// switches, the game flags, the stage switches, sounds and palettes; the
// camera following again after a scripted scroll; a right lock left to
// vertical scrolling.
#include <gtest/gtest.h>

#include <functional>

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::WorldTest;

using Mira2StageEvents = WorldTest;

// Table-driven: a case's before-step sets the words to something the event must change, the event
// runs, and the check reads the result. Words that an event has to clear are first made non-zero,
// since on a blank state the expected 0 would hold even if the event did nothing.
TEST_F(Mira2StageEvents, EachEventSetsItsWords) {
    // The cases' lambdas capture these references. They stay good through the loop because each
    // reset assigns into the same game_state object and doesn't replace it.
    WorldWords& w = game_state.world;
    StageWords& s = game_state.stage;
    struct Case {
        const char* name;
        EventRoutine event;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Raises both scroll words together, so that the locks and unlocks using it have to clear
    // both.
    const auto scripted = [&] { w.scroll_enabled = s.scroll_scripted_b = kGameTrue; };
    // The limits base is a set of bits. Locking right adds 4 and keeps the rest (1 becomes 5), and
    // unlocking right takes only the 4 away (7 becomes 3), while unlocking all ends at 0 whatever
    // was set.
    const Case cases[] = {
        {"lock down", ev_scroll_lock_down, scripted,
         [&] { EXPECT_EQ(w.scroll_limits_base, 1); EXPECT_EQ(w.scroll_enabled, 0); EXPECT_EQ(s.scroll_scripted_b, 0); }},
        {"lock up", ev_scroll_lock_up, scripted,
         [&] { EXPECT_EQ(w.scroll_limits_base, 2); EXPECT_EQ(w.scroll_enabled, 0); EXPECT_EQ(s.scroll_scripted_b, 0); }},
        {"lock right", ev_scroll_lock_right, [&] { w.scroll_limits_base = 1; },
         [&] { EXPECT_EQ(w.scroll_limits_base, 5); }},
        {"unlock right", ev_scroll_unlock_right, [&] { w.scroll_limits_base = 7; scripted(); },
         [&] { EXPECT_EQ(w.scroll_limits_base, 3); EXPECT_EQ(w.scroll_enabled, 0); EXPECT_EQ(s.scroll_scripted_b, 0); }},
        {"unlock all", ev_scroll_unlock_all, [&] { w.scroll_limits_base = 7; scripted(); },
         [&] { EXPECT_EQ(w.scroll_limits_base, 0); EXPECT_EQ(w.scroll_enabled, 0); EXPECT_EQ(s.scroll_scripted_b, 0); }},
        {"scripted", ev_scroll_scripted, [] {},
         [&] { EXPECT_EQ(w.scroll_enabled, 0x88); EXPECT_EQ(s.scroll_scripted_b, 0x88); }},
        {"bg mode 0", ev_bg_mode_0, [&] { w.bg_mode = 5; }, [&] { EXPECT_EQ(w.bg_mode, 0); }},
        {"bg mode 2", ev_bg_mode_2, [] {}, [&] { EXPECT_EQ(w.bg_mode, 2); }},
        {"bg mode 3", ev_bg_mode_3, [] {}, [&] { EXPECT_EQ(w.bg_mode, 3); }},
        {"bg mode 4", ev_bg_mode_4, [] {}, [&] { EXPECT_EQ(w.bg_mode, 4); }},
        {"bg mode 7", ev_bg_mode_7, [] {}, [&] { EXPECT_EQ(w.bg_mode, 7); }},
        {"bg sync", ev_bg_sync, [&] { w.plane_a = {1 << 16, 2 << 16, 3 << 16, 4 << 16}; },
         [&] {
             // Four different values, so that a field copied from the wrong source shows. The
             // previous position has to come across with the current one.
             EXPECT_EQ(w.plane_b.x, 1 << 16);
             EXPECT_EQ(w.plane_b.y, 2 << 16);
             EXPECT_EQ(w.plane_b.prev_x, 3 << 16);
             EXPECT_EQ(w.plane_b.prev_y, 4 << 16);
         }},
        {"bg follow", ev_bg_scroll_follow, [&] { w.scroll_enabled = kGameTrue; },
         [&] { EXPECT_EQ(w.scroll_enabled, 0); EXPECT_EQ(w.bg_scroll_hold, 0x88); }},
        {"ambient off", ev_ambient_off, [] {}, [&] { EXPECT_EQ(s.ambient_off, 0x88); }},
        {"ambient on", ev_ambient_on, [&] { s.ambient_off = s.ambient_limited = kGameTrue; },
         [&] { EXPECT_EQ(s.ambient_off, 0); EXPECT_EQ(s.ambient_limited, 0); }},
        {"ambient limit", ev_ambient_limit3, [] {}, [&] { EXPECT_EQ(s.ambient_limited, 0x88); }},
        {"flags", game_flags_stage, [] {}, [&] { EXPECT_EQ(game_state.game_flags, 0x12ce); }},
        {"flags alt", game_flags_stage_alt, [] {}, [&] { EXPECT_EQ(game_state.game_flags, 0x138e); }},
        {"switch 3", ev_switch_3_on, [] {}, [&] { EXPECT_EQ(game_state.world.bg_tiled, 0x88); }},
        {"switch 1", ev_switch_1_on, [] {}, [&] { EXPECT_EQ(s.stage_switch_1, 0x88); EXPECT_EQ(s.stage_switch_2, 0); }},
        {"switch 2", ev_switch_2_on, [] {}, [&] { EXPECT_EQ(s.stage_switch_2, 0x88); EXPECT_EQ(s.stage_switch_1, 0); }},
        {"sound 67", ev_sound_67, [] {},
         [&] { EXPECT_EQ(game_state.sound_pads.sound_ring[0], 67); EXPECT_EQ(game_state.sound_pads.sound_write, 1); }},
        {"stop 22", ev_sound_stop_22, [] {}, [&] { EXPECT_EQ(game_state.sound_pads.sound_ring[0], 244); }},
    };
    // Each case starts again from this copy. The sound cases depend on it: both expect their entry
    // in slot 0 of the ring, which holds only if no earlier case has queued a sound.
    const GameState blank = game_state;
    for (const Case& c : cases) {
        game_state = blank;
        c.before();
        // The routines get no event words here, so the table can only hold events that need none.
        // The velocity events, which take two, run from a list in the last test.
        EXPECT_EQ(c.event(nullptr), 1) << c.name;
        c.check();
    }
}

TEST_F(Mira2StageEvents, UnlockingAllAfterAScriptedScrollReturnsTheCameraToThePlayers) {
    ev_scroll_scripted();
    EXPECT_EQ(game_state.world.scroll_enabled, 0x88);
    ev_scroll_unlock_all();
    EXPECT_EQ(game_state.world.scroll_enabled, 0);
    EXPECT_EQ(game_state.stage.scroll_scripted_b, 0);
}

TEST_F(Mira2StageEvents, ARightLockLeavesOnlyVerticalScrollingUntilItsUnlock) {
    // Starts from a base with no limits set; a vertical bit left there would fail the check for
    // free up and down scrolling.
    ev_scroll_lock_right();
    // The frame's limits: the events' base with "no scrolling left" on top.
    const uint8_t limits = game_state.world.scroll_limits_base | kScrollNoLeft;
    EXPECT_EQ(limits & (kScrollNoRight | kScrollNoLeft), kScrollNoRight | kScrollNoLeft);
    EXPECT_EQ(limits & (kScrollNoUp | kScrollNoDown), 0);
    ev_scroll_unlock_right();
    EXPECT_EQ(game_state.world.scroll_limits_base & kScrollNoRight, 0);
}

TEST_F(Mira2StageEvents, ThePaletteSwapPutsTheStagesColoursInThreeSlots) {
    // The palette memory and its changed mark lie outside game_state, so they are saved and put
    // back by hand. The checks between are EXPECTs, which carry on after a failure and so still
    // reach the restore.
    uint16_t saved[512];
    std::memcpy(saved, palette_memory[2], sizeof saved);
    const uint8_t changed = palette_changed[2];
    // Fills by bytes, so every 16-bit colour reads 0x7F7F, the value looked for past the swapped
    // slots.
    std::memset(palette_memory[2], 0x7F, sizeof saved);
    palette_changed[2] = 0;
    game_state.flow.stage_number = 3;
    ev_palette_swap();
    for (int i = 0; i < 16; ++i) {
        // Slots 0 and 1 both take the first 16 colours of the stage's row, slot 2 the next 16. For
        // i = 5, entries 5 and 21 get the row's colour 5, and entry 37 gets its colour 21.
        EXPECT_EQ(palette_memory[2][i], palette_swap_colours[3][i]);
        EXPECT_EQ(palette_memory[2][16 + i], palette_swap_colours[3][i]);
        EXPECT_EQ(palette_memory[2][32 + i], palette_swap_colours[3][16 + i]);
    }
    // Entry 48 is the first of the fourth slot (3 * 16), which the swap must leave alone.
    EXPECT_EQ(palette_memory[2][48], 0x7F7F);
    EXPECT_NE(palette_changed[2], 0);
    std::memcpy(palette_memory[2], saved, sizeof saved);
    palette_changed[2] = changed;
}

// The swapped palettes are drawn in colour on every stage: a colour of
// brightness 0 converts to black (drawn as the opaque 0x8000), so none of the
// swap's colours may be one, or the plane's cells of those palettes vanish.
TEST_F(Mira2StageEvents, TheSwappedPalettesAreDrawnInColourOnEveryStage) {
    uint16_t saved[512];
    std::memcpy(saved, palette_memory[2], sizeof saved);
    // The conversion writes its results to the colour tables, so these need saving as well as the
    // palette memory.
    uint16_t saved_cluts[kBankPalettes][kPaletteColours];
    std::memcpy(saved_cluts, clut_banks[2], sizeof saved_cluts);
    const uint8_t changed = palette_changed[2];
    for (uint8_t stage = 0; stage < 7; ++stage) {
        game_state.flow.stage_number = stage;
        ev_palette_swap();
        palette_convert();
        // Covers the three slots the swap fills; colour 0 of each is not held to the rule.
        for (int p = 0; p < 3; ++p)
            for (int k = 1; k < 16; ++k)
                EXPECT_NE(clut_banks[2][p][k], 0x8000) << "stage " << int{stage} << ", palette " << p << ", colour " << k;
    }
    std::memcpy(palette_memory[2], saved, sizeof saved);
    std::memcpy(clut_banks[2], saved_cluts, sizeof saved_cluts);
    palette_changed[2] = changed;
}

TEST_F(Mira2StageEvents, TheEventListRunsThemWithTheirWords) {
    namespace w = mira2::writer;
    w::StageContent c;
    c.spawns = {};
    // With every trigger at 0, all four events are due at once and a single run takes them in list
    // order.
    c.events = {{0, world_id(kEvScrollScripted), {}},
                {0, world_id(kEvScrollVelocity), {512, -256}},
                {0, world_id(kEvBgVelocity), {-64, 32}},
                {0, world_id(kEvAmbientOff), {}}};
    const w::Bytes f = w::stage_lists_file(c);
    StageLists l;
    // A null result means the list was accepted. ASSERT ends the test here otherwise, before a
    // refused list is put to use.
    ASSERT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), l), nullptr);
    stage_lists_use(&l.spawns, &l.events);
    EXPECT_EQ(stage_events_run(), 1);
    EXPECT_EQ(game_state.world.scroll_vel_x, 512);
    // The negative words check that the values keep their sign on the way through the file.
    EXPECT_EQ(game_state.world.scroll_vel_y, -256);
    EXPECT_EQ(game_state.world.bg_vel_x, -64);
    EXPECT_EQ(game_state.world.bg_vel_y, 32);
    EXPECT_EQ(game_state.stage.ambient_off, 0x88);
    // The cursor counts bytes and ends past the last event: 6 for an event without words and 2
    // more for each word, so 10 for the two velocity events and 32 in all.
    EXPECT_EQ(game_state.stage.event_cursor, 6u + 10 + 10 + 6);
}

}  // namespace
