// A scripted one-player game through our stages' bosses, the program's own
// main on the test disc: "game start" from the title, then stage by stage
// (but the families' stage 6, which has no boss)
// the player is carried along the ground to the stage's end (its x written
// as a scripted walk would leave it, the view following), where the stage's
// boss is placed from its list and starts from a cleared work block; 120
// frames later its parts stand as its assembly makes them (the coil
// guardian's head and twelve segments, the three-headed boss's twenty parts,
// the segmented boss's thirteen, the background-layer boss and its seven
// riding parts, the four-part boss's four; the
// rotating-layer boss, the burrowing creature's spawner and the stage
// guardian waiting for their arenas or the player), and every slot of the
// general list is either free or in use, as at the stage's start, but for
// the entries a boss reserved beyond the parts it built, which the next
// stage's reset gives back (on a mode-7 stage, which places its whole list
// at its start, from the first count on). Where the boss's fight ends on our
// stage (the burrowing creature's head, the three-headed boss's heads, the
// stage guardian, the four-part boss's body emptied of hit points) the boss
// is counted and its goal token comes; where it lands it is carried before
// the player and taken: stage 3 ends into stage 4, stage 4 into stage 5
// (the token landing on the mode-7 plane's floor, where the player stands),
// stage 7 into stage 8 and stage 8 into the ending. Stage 0's coil
// guardian, stage 1's segmented boss and stage 5's background-layer boss are
// fought through to their defeats (boss_game_coil.h, boss_game_segmented.h,
// boss_game_layer.h): stage 0 ends by itself into stage 1 by its token, stage
// 1 into stage 2 by its token, stage 5 (the background-layer boss's arena,
// whose boss comes with the stage's first columns, in view of the player,
// and falls to his shots) into stage 6 by the walk out of the stage. The
// burrowing creature's spawner, whose spot lies off our plane's
// ground, is carried in front of the player to make its segments. Stage 2's
// rotating-layer boss is fought in its arena (boss_game_rotor.h): its
// phases, its core emptied, the token taken at the pad, the gate opened and
// the stage ended into stage 3. Every other next stage is started as a
// clear walk's end starts it (game mode 2 with the next stage). The log keeps
// each boss's parts with their phase bytes, and the segmented boss's strike
// and end.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "games/morevant/data/writer/objects/boss_tables.h"
#include "games/morevant/data/writer/objects/layer_boss_tables.h"
#include "games/morevant/data/writer/objects/stage_end_tables.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/bosses/boss_types.h"
#include "games/morevant/tests/program/boss_game_coil.h"
#include "games/morevant/tests/program/boss_game_layer.h"
#include "games/morevant/tests/program/boss_game_rotor.h"
#include "games/morevant/tests/program/boss_game_segmented.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

using namespace console::ctrl;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }
void wram_set_word(uint32_t a, uint16_t v) {
    *wram7e(a) = static_cast<uint8_t>(v);
    *wram7e(a + 1) = static_cast<uint8_t>(v >> 8);
}

constexpr uint32_t kMode = 0x0278, kStage = 0x028D, kSection = 0x028F, kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint32_t kHomeX = 0x39;  // an object's home x word, its y word after it
constexpr uint32_t kWorkFirst = 0x1EB7, kWorkEnd = 0x1ED7;
constexpr int kGeneralFirst = 19, kGeneralLast = 49;

// The live slot (1-52) of `type`, 0 when none.
uint32_t live_of(uint8_t type) {
    for (int k = 1; k < 53; ++k) {
        const uint32_t s = obj::slot(k);
        if (wram(s) != 0 && wram(s + obj::kType) == type) return s;
    }
    return 0;
}
// The live objects of slots 1-52 by type.
std::map<int, int> live_types() {
    std::map<int, int> m;
    for (int k = 1; k < 53; ++k)
        if (wram(obj::slot(k)) != 0) ++m[wram(obj::slot(k) + obj::kType)];
    return m;
}
// Free entries of the general list plus its slots in use: 31 when none is
// lost.
int general_accounted() {
    const uint8_t top = wram(kFreeSlotsTop);
    int n = (top & 0x80) != 0 ? 0 : top / 2 + 1;
    for (int k = kGeneralFirst; k <= kGeneralLast; ++k) n += wram(obj::slot(k)) != 0;
    return n;
}

// The burrowing creature's head (type 0x88, parameter below 4), 0 when none.
uint32_t burrower_head() {
    for (int k = 1; k < 53; ++k) {
        const uint32_t q = obj::slot(k);
        if (wram(q) != 0 && wram(q + obj::kType) == 0x88 && wram(q + obj::kParameter) < 4) return q;
    }
    return 0;
}

// The parts whose fall ends a boss whose fight our stages let end: the
// three-headed boss's three heads, the stage guardian's first form, the
// four-part boss's body.
std::vector<uint32_t> vulnerable(uint8_t stage) {
    std::vector<uint32_t> v;
    if (stage == 4)
        for (uint32_t i = 0; i < 3; ++i) v.push_back(wram_word(0x1EBD + 2 * i));
    if (stage == 7 && live_of(0xA1) != 0) v.push_back(live_of(0xA1));
    if (stage == 8 && live_of(0xB1) != 0) v.push_back(live_of(0xB1));
    if (stage == 3 && burrower_head() != 0) v.push_back(burrower_head());
    return v;
}

struct Met {
    bool played = false, cleared_block = false, met = false, sent = false, token = false, ended = false,
         came_by_itself = false, head = false;
    uint8_t defeated = 0, end_mode = 0;
    int accounted_at_start = 0, accounted_after = 0;
    std::map<int, int> parts;
    std::string log;
    boss_game::CoilFight coil;
    boss_game::LayerFight layer;
    boss_game::RotorFight rotor;
};

using Seen = std::array<Met, writer::kBossStages>;

void play(bool& title, Seen& seen) {
    if (!to_the_title_menu(1)) return;
    title = true;
    frames(10);
    press(kCross);
    skip_the_opening_demo();
    for (uint8_t s = 0; s < writer::kBossStages; ++s) {
        Met& m = seen[s];
        m.came_by_itself = s > 0 && wram(kStage) == s && wram(kMode) != 4;
        if (s > 0 && !m.came_by_itself) {
            // The next stage as the clear walk's end starts it.
            *wram7e(kSection) = 0;
            *wram7e(kStage) = s;
            *wram7e(kMode) = 2;
        }
        m.played = until([s] { return wram(kMode) == 4 && wram(kStage) == s; }, 1200) && until_the_start_picture_ends();
        if (!m.played) {
            m.log = "mode " + std::to_string(wram(kMode)) + " stage " + std::to_string(wram(kStage));
            continue;
        }
        m.accounted_at_start = general_accounted();
        const writer::BossSpot spot = writer::boss_spot(s);
        const uint8_t type = writer::kStageBosses[s].type;
        if (type == 0) continue;  // none on the families' stage
        m.cleared_block = live_of(type) != 0;
        for (int f = 0; f < 600 && live_of(type) == 0; ++f) {
            // Each boss starts from a cleared work block (the stage start
            // clears it; a boss placed with the stage's first columns has
            // started already).
            if (f == 0) {
                m.cleared_block = true;
                for (uint32_t a = kWorkFirst; a < kWorkEnd; ++a) m.cleared_block = m.cleared_block && wram(a) == 0;
            }
            const uint16_t x = wram_word(kPlayerX);
            if (x + 0x60 < spot.x) wram_set_word(kPlayerX, static_cast<uint16_t>(x + 8));
            frame();
        }
        m.met = live_of(type) != 0;
        if (!m.met) continue;
        frames(120);
        m.parts = live_types();
        m.accounted_after = general_accounted();
        // The log: each part's type and phase byte (+0x0F).
        for (int k = 1; k < 53; ++k) {
            const uint32_t q = obj::slot(k);
            if (wram(q) != 0 && wram(q + obj::kType) >= 0x52)
                m.log += " " + std::to_string(wram(q + obj::kType)) + "/" + std::to_string(wram(q + obj::kHitCode));
        }
        if (s == 3) {
            // The burrowing creature's spawner makes its four segments once
            // it is in view, and its spot lies off our plane's ground: it is
            // carried (its home, which the plane's turn places it from) just
            // in front of the player, as the token is below.
            if (const uint32_t q = live_of(0x87); q != 0) {
                const uint16_t x = static_cast<uint16_t>(wram_word(kPlayerX) + 0x30), y = wram_word(kPlayerY);
                for (uint32_t field : {obj::kX, uint32_t{kHomeX}}) wram_set_word(q + field, x);
                for (uint32_t field : {obj::kY, uint32_t{kHomeX + 2}}) wram_set_word(q + field, y);
            }
            for (int f = 0; f < 600 && burrower_head() == 0; ++f) {
                frame();
            }
            m.head = burrower_head() != 0;
        }
        if (s == 0) m.token = boss_game::fight_the_coil_guardian(m.coil);
        if (s == 2) boss_game::fight_the_rotor_boss(m.rotor, general_accounted);
        if (s == 5) boss_game::fight_the_layer_boss(m.layer);
        if (s == writer::kSegmentedBossStage) { fight_segmented_boss(m.token, m.defeated, m.ended, m.log); continue; }
        const std::vector<uint32_t> falling = vulnerable(s);
        if (falling.empty() && !m.token) continue;
        // Emptied of hit points, each in the hit state its last hit leaves
        // it in: the boss's end counts it and sends in the goal token.
        for (uint32_t q : falling) {
            *wram7e(q + obj::kHitPoints) = 0;
            *wram7e(q) = 0x8C;
        }
        // The count as the token comes (a stage restarted after a miss
        // clears it).
        m.token = until(
            [&m] {
                const uint32_t t = live_of(89);
                if (t != 0 && !m.sent) m.sent = true, m.defeated = wram(0x1ED7);
                return t != 0 && wram(t + obj::kHitCode) == 7;
            },
            600);
        if (m.token) m.defeated = wram(0x1ED7);
        if (!m.token) continue;
        // Landed away from the player (our stages' targets lie in the first
        // section, the four-part boss's arena below our ground): carried in
        // front of the player, who walks into it; the stage's end follows
        // (stage 8's ending object).
        const uint32_t t = live_of(89);
        wram_set_word(t + obj::kX, static_cast<uint16_t>(wram_word(kPlayerX) + 0x30));
        wram_set_word(t + obj::kY, writer::goal_target_y(s));
        console::test::pad_press(kRight, vcount() + 1, 120);
        m.ended = until([s] { return s == 8 ? live_of(192) != 0 : wram(kMode) != 4; }, 900);
        m.end_mode = wram(kMode);
    }
    for (;;) frame();
}

TEST(MorevantBossGame, AScriptedGameMeetsEachStagesBossAndItsParts) {
    bool title = false;
    Seen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-boss-game");
    p.frames = 19200;
    const console::RunResult r = run_program_in_process(p, [&title, &seen] { play(title, seen); });
    ASSERT_TRUE(title) << r.message;
    // The parts 120 frames after each boss started (type, count).
    // The entries a boss reserved beyond the parts it built stay off the
    // list until the next stage's reset: the three-headed boss's 27 for 20,
    // the segmented boss's 17 for 13, the segmented creature's 9 for 8.
    const int kept[writer::kBossStages] = {0, 17 - 13, 0, 0, 27 - 20, 0, 0, 0, 0};
    const std::vector<std::map<int, int>> parts = {
        {{118, 1}, {119, 12}},
        {{97, 1}, {103, 1}, {117, 1}, {104, 1}, {98, 8}, {99, 1}},
        {{0x8C, 1}},
        {{0x87, 1}},
        {{87, 20}},
        {{0xC1, 8}},
        {},  // the families' stage: none
        {{0xA1, 1}},
        {{0xB1, 1}, {0xB2, 1}, {0xB8, 1}, {0xB9, 1}},
    };
    for (uint32_t s = 0; s < writer::kBossStages; ++s) {
        const Met& m = seen[s];
        ASSERT_TRUE(m.played) << "stage " << s << ": " << m.log;
        if (writer::kStageBosses[s].type == 0) continue;
        EXPECT_TRUE(m.cleared_block) << "stage " << s;
        EXPECT_TRUE(m.met) << "stage " << s << "'s boss, type " << int{writer::kStageBosses[s].type} << " x " << m.log;
        for (const auto& [type, count] : parts[s])
            EXPECT_EQ(m.parts.count(type) != 0 ? m.parts.at(type) : 0, count)
                << "stage " << s << " type " << type << ":" << m.log;
        if (s == 3) {
            EXPECT_TRUE(m.head) << "the burrowing creature's segments made";
            // The token lands on the plane's floor, where the player stands,
            // is taken, and the stage ends by it into stage 4 (game mode 2
            // with the next stage), not by a miss.
            EXPECT_EQ(m.end_mode, 2) << m.log;
        }
        if (s == 1 || s == 3 || s == 4 || s == 7 || s == 8) {
            EXPECT_TRUE(m.token) << "stage " << s << "'s goal token lands";
            EXPECT_EQ(m.defeated, 1) << "stage " << s << ": $1ED7 raised once";
            EXPECT_TRUE(m.ended) << "stage " << s << (s == 8 ? ": the ending" : ": the stage's end") << m.log;
        }
        if (s == 4) {
            // The three-headed boss on the mode-7 plane: its heads' fall ends
            // it and sends the token in, which lands on the plane's floor,
            // is taken, and the stage ends by it into stage 5.
            EXPECT_TRUE(m.sent) << "stage 4's goal token comes";
            EXPECT_EQ(m.end_mode, 2) << m.log;
        }
        if (s == writer::kSegmentedBossStage) {
            const SegmentedFight& f = segmented_fight();
            EXPECT_TRUE(f.landed) << f.log;
            // Its probe point (our data) on the ground's top, where the
            // player stands.
            EXPECT_EQ(f.landed_y + writer::kBodyProbeDrop, writer::section_start(s, 0).y) << f.log;
            ASSERT_TRUE(f.struck) << f.log;
            EXPECT_TRUE(f.arm_home) << f.log;
            // The strike runs down the arm from the last segment, each
            // segment 4 frames after the one before it, each shaking 64
            // frames after passing the order on; the last moves out 32
            // frames a pixel a frame, the others from their shake's end
            // until it stops them, so each reaches 4 pixels less.
            ASSERT_EQ(f.shake_start.size(), size_t{kArmSegments}) << f.log;
            for (size_t k = 0; k < kArmSegments; ++k) {
                EXPECT_EQ(f.shake_start[k] - f.shake_start[0], static_cast<int>(4 * k)) << "segment " << k << f.log;
                EXPECT_EQ(f.shake_frames[k], 4 + 64) << "segment " << k << f.log;
                const double steps = k == 0 ? 32 : 31 - 4.0 * k;
                EXPECT_NEAR(f.reach[k], steps, 1.5) << "segment " << k << f.log;
            }
            // The arm tip's fall: its end reaches the last segment, the chain
            // to the arm base, the base the body (a frame later: the body's
            // slot comes first); the body's burst, and 119 frames later the
            // goal token and the count.
            EXPECT_EQ(f.tip_destroyed, 1) << f.log;
            ASSERT_EQ(f.dying_at.size(), size_t{kArmSegments}) << f.log;
            for (size_t k = 0; k < kArmSegments; ++k) {
                EXPECT_GE(f.dying_at[k], 0) << "segment " << k << f.log;
                if (k > 0) { EXPECT_GE(f.dying_at[k], f.dying_at[k - 1]) << "segment " << k << f.log; }
            }
            EXPECT_GE(f.base_dying_at, f.dying_at.back()) << f.log;
            EXPECT_EQ(f.body_dying_at, f.base_dying_at + 1) << f.log;
            EXPECT_EQ(f.burst_to_token, 119) << f.log;
            EXPECT_EQ(f.defeated_after, f.defeated_before + 1) << f.log;
            EXPECT_TRUE(f.body_ended) << "the body and the front parts gone" << f.log;
            EXPECT_TRUE(f.parts_gone) << f.log;
            EXPECT_EQ(f.accounted_after_parts, kGeneralLast - kGeneralFirst + 1 - kept[s]) << f.log;
        }
        EXPECT_EQ(m.came_by_itself, s == 1 || s == 2 || s == 3 || s == 4 || s == 5 || s == 6 || s == 8) << "stage " << s << " after the stage before it ended by itself";
        if (s == 0) {
            // The coil guardian fought through: the arena, its phases and
            // shots, the hurt pause, the bursts, the token 200 frames after
            // the head's end animation, $1ED7 once.
            const boss_game::CoilFight& c = m.coil;
            ASSERT_TRUE(c.head) << m.log;
            EXPECT_TRUE(c.in_arena);
            EXPECT_TRUE(c.held_back) << "the player never past the head's x";
            EXPECT_TRUE(c.risen);
            ASSERT_GE(c.phases.size(), 6u) << c.log;
            EXPECT_EQ(std::vector<int>(c.phases.begin(), c.phases.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 1})) << c.log;
            EXPECT_GE(c.shots, 1) << "fired in the vertical sweep";
            EXPECT_EQ(c.shots_outside_sweep, 0);
            EXPECT_EQ(c.hurt_phase, 1);
            EXPECT_EQ(c.phase_after_hurt, 1) << c.log;
            EXPECT_NEAR(c.left_after_pause, c.left_at_hurt, 1) << "the pause's count kept through the 8 frames";
            EXPECT_EQ(c.left_after, c.left_after_pause - 4) << "and counted on";
            EXPECT_EQ(c.copy_after_hurt, 1) << "the segments' copy of the hit points";
            EXPECT_EQ(c.segments, 12);
            EXPECT_EQ(c.bursts, 6) << "segments 0-5 burst before their last burst";
            EXPECT_EQ(c.last_bursts, 12) << "every segment's last burst";
            EXPECT_GT(c.gone_after, 0) << "every segment gone";
            EXPECT_LT(c.gone_after, c.token_after);
            EXPECT_GT(c.dark_after, 0);
            EXPECT_NEAR(c.token_after - c.dark_after, 200, 1);
            EXPECT_EQ(c.defeated_at_token, 1);
            EXPECT_TRUE(c.head_gone);
            EXPECT_TRUE(c.token) << "the goal token lands";
            EXPECT_EQ(m.defeated, 1) << "$1ED7 raised once";
            EXPECT_TRUE(m.ended) << "stage 0's end" << c.log;
        }
        if (s == 2) {
            // The rotating-layer boss in its arena: the waits (the camera,
            // then the player at x 0x1A90 or more), the map, the jobs' four
            // fills (VRAM pages 1-3 whole, page 0 but for the mode-7 block
            // and map written over it), the two text tasks (0x15, 0x0E),
            // the rotated layer, the zoom from 0x60 by 12 a frame to 0x1D0
            // (31 frames; the pulse's first growing step adds 4 in the
            // satellites' frame), the thirteen satellites once, on their
            // rings and turning, the player untouched, the spin-up of 256
            // frames to speed 0x200; at the core's death $1ED7 once,
            // every satellite gone, the flicker of 126 frames from 0x10,
            // alternating with 0x12, the layer gone, no entry lost; the
            // token landed at our target in the arena, taken at the pad, the
            // gate open and the stage's end into stage 3.
            const boss_game::RotorFight& r = m.rotor;
            EXPECT_TRUE(r.camera_wait) << r.log;
            EXPECT_GE(r.player_at_lock, kRotorWakePlayer) << r.log;
            EXPECT_TRUE(r.map_loaded) << r.log;
            for (uint32_t page = 0; page < 4; ++page) { EXPECT_LT(r.filled_at_lock[page], 0x100) << "page " << page << r.log; }
            for (uint32_t page = 1; page < 4; ++page) { EXPECT_EQ(r.filled[page], 0x1000) << "page " << page << r.log; }
            EXPECT_GT(r.filled[0], 0x0C00) << r.log;
            EXPECT_EQ(r.text_tasks, (std::vector<uint8_t>{0x15, 0x0E})) << r.log;
            EXPECT_TRUE(r.mode7) << r.log;
            EXPECT_EQ(r.first_scale, 0x60) << r.log;
            EXPECT_EQ(r.zoom_frames, 31) << r.log;
            EXPECT_EQ(r.zoom_scale, kRotorZoomLimit + 4) << r.log;
            EXPECT_EQ(r.satellite_makes, 1) << r.log;
            EXPECT_EQ(r.pieces, 11) << r.log;
            EXPECT_EQ(r.cores, 1) << r.log;
            EXPECT_EQ(r.outer, 1) << r.log;
            EXPECT_TRUE(r.dangerous) << r.log;
            EXPECT_EQ(r.spin_up_frames, 256) << r.log;
            EXPECT_EQ(r.top_speed, kRotorSpinLimit) << r.log;
            EXPECT_LE(r.off_ring, 1) << "the satellites on their rings around the centre" << r.log;
            EXPECT_EQ(r.core_directions.size(), 32u) << "the core all the way round its ring" << r.log;
            EXPECT_GT(r.player_points_at_lock, 0) << r.log;
            EXPECT_EQ(r.player_points_at_end, r.player_points_at_lock) << "the rings clear of the player" << r.log;
            EXPECT_TRUE(r.core_emptied) << r.log;
            EXPECT_EQ(r.defeated, 1) << r.log;
            EXPECT_EQ(r.satellites_left, 0) << r.log;
            EXPECT_EQ(r.flicker_frames, 126) << r.log;
            EXPECT_EQ(r.first_mask, 0x10) << r.log;
            EXPECT_TRUE(r.flicker_alternates) << r.log;
            EXPECT_TRUE(r.layer_gone) << r.log;
            EXPECT_EQ(r.accounted, kGeneralLast - kGeneralFirst + 1) << r.log;
            EXPECT_TRUE(r.token) << r.log;
            EXPECT_NEAR(r.token_x, writer::kRotorArenaTokenX, 4) << r.log;
            EXPECT_TRUE(r.taken) << r.log;
            EXPECT_TRUE(r.gate_opened) << r.log;
            EXPECT_EQ(r.gate_slide, 50) << r.log;
            EXPECT_TRUE(r.ended) << r.log;
        }
        if (s == 5) {
            // The background-layer boss fought through in view: its parts
            // in sorted slots, its phases, the grabbers and a grab, the
            // spread on the screen and kept through a flinch, the player's
            // shots taking its points, the defeat clearing the parts and
            // sending the player out, $1ED7 once, the walk into stage 6.
            const boss_game::LayerFight& l = m.layer;
            EXPECT_EQ(l.parameters, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
            EXPECT_TRUE(l.boss_lowest);
            ASSERT_GE(l.phases.size(), 4u) << l.log;
            EXPECT_EQ(std::vector<int>(l.phases.begin(), l.phases.begin() + 4), (std::vector<int>{0, 2, 4, 6})) << l.log;
            EXPECT_EQ(l.grabbers, 2);
            EXPECT_EQ(l.flashes, 1);
            ASSERT_EQ(l.spread.size(), 16u) << "sixteen shots in all, the hit in between";
            for (size_t i = 0; i < l.spread.size(); ++i) EXPECT_EQ(l.spread[i], static_cast<int>(i)) << "level 0: from 0 up by 1";
            EXPECT_EQ(l.spread_after_flinch, 8);
            EXPECT_TRUE(l.boss_in_view) << "the boss on the screen as it attacks";
            EXPECT_EQ(l.grabs, 1) << "the gliding grabber catches the player where he stands";
            EXPECT_EQ(l.grabbed_not_18_above, 0) << l.grabs << " grabs";
            EXPECT_EQ(l.held_by_two, 0) << "one grabber holds him at a time";
            EXPECT_GT(l.partner_over, 0) << "while the other's box covered him too";
            EXPECT_GT(l.carried, 8) << "carried along";
            EXPECT_EQ(l.deepest, 0xC0) << "never below the floor's top";
            EXPECT_EQ(l.y_on_firing, 0xC0) << "back on the floor";
            EXPECT_EQ(l.spread_seen, 16) << "every spread shot on the screen";
            EXPECT_EQ(l.points_shot, writer::kLayerBossHitPoints[l.level]) << "all its points";
            EXPECT_TRUE(l.shot_down) << "by the player's shots" << l.log;
            EXPECT_EQ(l.defeat, (std::vector<int>{0, 1, 2}));
            EXPECT_TRUE(l.parts_gone);
            EXPECT_TRUE(l.sent) << "the player sent to the walk out of the stage";
            EXPECT_EQ(l.defeated, 1) << "$1ED7 raised once";
            EXPECT_TRUE(l.ended) << "into stage 6";
        }
        // A mode-7 stage places its whole list at its start: a boss there has
        // made its reservation by the first count.
        EXPECT_EQ(m.accounted_at_start, kGeneralLast - kGeneralFirst + 1 - (writer::mode7_stage(s) ? kept[s] : 0))
            << "stage " << s;
        EXPECT_EQ(m.accounted_after, kGeneralLast - kGeneralFirst + 1 - kept[s]) << "stage " << s << ":" << m.log;
    }
}

}  // namespace
}  // namespace morevant::test
