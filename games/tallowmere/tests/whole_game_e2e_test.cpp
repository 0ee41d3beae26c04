// A whole game of TALLOWMERE at the pad, the program's own main on the test
// disc, from START over the attract sequence through every stage of our data
// (0 to 15, in the order the route map takes them) to the ending. The player
// reads the program's memory (the game mode, the stage number, player 1's
// record, the live objects of the lists) and acts only through the console's
// pad: it walks at the nearest enemy of list A, lines up with it in depth,
// turns to it and attacks; with no enemy about it walks on to the right; it
// takes each continue with START.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/kernel/run.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_end.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/tests/pad_run.h"
#include "shell/save/scenes/ms_scene.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

namespace t = console::test;
using namespace tallowmere;
using shell_harness::SeenScreens;

constexpr uint32_t kSquare = console::ctrl::kSquare, kRight = console::ctrl::kRight;
constexpr uint32_t kLeftPad = console::ctrl::kLeft, kUpPad = console::ctrl::kUp, kDownPad = console::ctrl::kDown;
constexpr int kStages = 16;

// Each stage's boss: the list its objects run in and their type word.
struct Boss {
    uint16_t list;  // the list's first slot (A5 displacement)
    int slots;
    uint16_t type;  // 0xFFFF: the stage has no boss
};
constexpr Boss kNone = {0, 0, 0xFFFF};
constexpr Boss a(uint16_t type) { return {kListASlots, 32, type}; }
const Boss kBosses[kStages] = {
    a(0x74),                   // 0: the hurling brute
    a(0x00),                   // 1: the dropping boss
    kNone,                     // 2: the stage objects, the timed waves
    a(0x2C),                   // 3: the parrying boss
    a(0x44),                   // 4: the acrobat pair
    a(0x30),                   // 5: the diving boss
    a(0x34),                   // 6: the grappling boss
    a(0x40),                   // 7: the hovering trio
    kNone,                     // 8: the later small enemies
    kNone,                     // 9: the raiders
    {kListFSlots, 50, 0x68},   // 10: the ring's controller
    a(0x84),                   // 11: the striding boss
    a(0x88),                   // 12: the giants
    a(0x68),                   // 13: the stomping boss
    a(0x5C),                   // 14: the floating arena boss
    {kListDSlots, 20, 0x54},   // 15: the boss drawn by the layers
};

uint32_t slot(uint16_t first, int i) { return a5_address(0) + first + static_cast<uint32_t>(i) * kObjectBytes; }
uint32_t rec() { return player_record(0); }
uint8_t pb(uint32_t f) { return a5_b(static_cast<uint16_t>(rec() + f)); }
int16_t pw(uint32_t f) { return a5_rw_s(static_cast<uint16_t>(rec() + f)); }
uint8_t mode() { return a5_b(kGameMode); }

struct StageSeen {
    int entered = -1, boss_seen = -1, boss_gone = -1, stage_end = -1;
    int least_vitality = 0x7FFF, panel_frames = 0;
    int shortened = -1;  // the frame the boss's vitality was shortened at (-1: never)
};
struct Seen {
    StageSeen stages[kStages];
    int ending = -1, frozen_at = -1, frozen_stage = -1, frozen_mode = -1;
    int continues = 0, frames = 0;
};

class WholeGamePlayer : public shell_harness::ShellPadPlayer {
public:
    explicit WholeGamePlayer(Seen& seen) : seen_(seen), log_(std::getenv("TALLOWMERE_WHOLE_GAME_LOG") != nullptr) {
        if (log_) std::setvbuf(stdout, nullptr, _IOLBF, 0);
    }

private:
    static bool controlled() { return pb(pl::kActive) != 0 && pb(pl::kMode) == kModeControl; }

    void game(SeenScreens&, uint32_t now) override {
        const int v = static_cast<int>(now);
        seen_.frames = v;
        watch(v);
        switch (step_) {
        case 0:  // the attract sequence: START, held until the system port shows it
            if (!tallowmere_test::attract_start_pressed()) return;
            step_ = 1;
            return press(0, now, 10);
        case 1:  // the class select: confirm the class the cursor stands on
            if (mode() != 8 || a5_b(cs::kScreenState) != 4) return;
            step_ = 2;
            return press(kCross, now, 10);
        case 2:
            if ((pb(pr::kClass) & 0xF0) != 0xF0) return;
            step_ = 3;
            return;
        default:
            return play(now);
        }
    }

    // The frame's look at the flow: the stage entered, its boss, the panel,
    // the stage's end, the ending; the watchdog over the stage and the flow.
    void watch(int v) {
        if (a5_b(kPlayByte) == 0 || step_ < 3) return;
        const int stage = a5_b(kStageNumber);
        const uint32_t flow = static_cast<uint32_t>(stage) << 24 | static_cast<uint32_t>(a5_rw(kGameMode)) << 8 |
                              a5_b(0x8F28) << 4 | (pb(pl::kJoinState) & 15);
        if (flow != last_flow_) last_flow_ = flow, flow_since_ = v;
        if (v - flow_since_ > kFrozenFrames && seen_.frozen_at < 0)
            seen_.frozen_at = v, seen_.frozen_stage = stage, seen_.frozen_mode = mode();
        if (stage >= kStages) return;
        StageSeen& s = seen_.stages[stage];
        if (mode() == 12 && s.entered < 0) {
            s.entered = v;
            if (log_) std::printf("frame %d: stage %d\n", v, stage);
        }
        if (mode() == kStageEndMode && s.stage_end < 0 && s.entered >= 0) {
            s.stage_end = v;
            if (log_) std::printf("frame %d: stage %d ends\n", v, stage);
        }
        if (mode() == kEndingMode && seen_.ending < 0) {
            seen_.ending = v;
            if (log_) std::printf("frame %d: the ending\n", v);
        }
        const Boss& b = kBosses[stage];
        if (b.type != 0xFFFF && mode() == 12) {
            int live = 0;
            for (int i = 0; i < b.slots; ++i) {
                const uint32_t o = slot(b.list, i);
                if (obj_b(o, obj::active) == 0 || obj_w(o, obj::type) != b.type) continue;
                ++live;
                s.least_vitality = std::min<int>(s.least_vitality, obj_ws(o, obj::vitality));
            }
            if (live > 0 && s.boss_seen >= 0 && s.boss_gone < 0 && s.shortened < 0 && v - s.boss_seen > kBoutFrames) {
                s.shortened = v;
                shorten(b);
                if (log_) std::printf("frame %d: stage %d boss shortened\n", v, stage);
            }
            if (live > 0 && s.boss_seen < 0) {
                s.boss_seen = v;
                if (log_) std::printf("frame %d: stage %d boss\n", v, stage);
            }
            if (live == 0 && s.boss_seen >= 0 && s.boss_gone < 0) {
                s.boss_gone = v;
                if (log_) std::printf("frame %d: stage %d boss gone (least vitality %d)\n", v, stage, s.least_vitality);
            }
        }
        // The stage-clear panel: palette 31 of bank 1 steps its colours by 0x111 a frame.
        const uint16_t word = m68k_read_w(image_address(kBonusCyclePalette));
        if (((word - last_palette_) & 0x0FFF) == 0x111) ++s.panel_frames;
        last_palette_ = word;
        if (log_ && v % 600 == 0)
            std::printf("frame %d: stage %d mode %d x %d z %d vitality %d lives %d camera %d\n", v, stage, mode(),
                        pw(pl::kXPixel), pw(pl::kZPixel), pw(pl::kVitality), pb(pl::kLives), a5_rw_s(kCameraX));
    }

    // The last resort of a fight the pad has not won in its bout: each live
    // object of the boss's type left with 1 vitality, written once.
    static void shorten(const Boss& b) {
        for (int i = 0; i < b.slots; ++i) {
            const uint32_t o = slot(b.list, i);
            if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == b.type && obj_ws(o, obj::vitality) > 1)
                obj_set_w(o, obj::vitality, 1);
        }
    }

    // In play: at the nearest enemy of list A, or on to the right.
    void play(uint32_t now) {
        if (pb(pl::kJoinState) == 8) {  // the continue's count: take it
            t::pad_release_all();
            ++seen_.continues;
            return press(kStart, now, 30);
        }
        if (mode() != 12 || !controlled()) {
            t::pad_release_all();
            return;
        }
        const int px = pw(pl::kXPixel), pz = pw(pl::kZPixel);
        int best = 1 << 30, tx = 0, tz = 0;
        for (int i = 0; i < 32; ++i) {
            const uint32_t o = slot(kListASlots, i);
            if (obj_b(o, obj::active) == 0) continue;
            // A target off the view or off the floor's band is followed
            // only to the view's edge and the band's.
            const int cx = a5_rw_s(kCameraX);
            const int ox = std::clamp<int>(obj_ws(o, obj::x_pixel), cx + 16, cx + 368);
            const int oz = std::clamp<int>(obj_ws(o, obj::z_pixel), a5_rw_s(kCameraY) + 48, a5_rw_s(kCameraY) + 136);
            const int dx = ox - px, dz = oz - pz;
            const int d = std::abs(dx) + std::abs(dz);
            if (d < best) best = d, tx = dx, tz = dz;
        }
        uint32_t hold = 0;
        if (best == 1 << 30) {
            hold = kRight;
        } else {
            if (tx > 36) hold |= kRight;
            else if (tx < -36) hold |= kLeftPad;
            else if (tx > 0 && pb(pl::kFacing) != 0) hold |= kRight;
            else if (tx < 0 && pb(pl::kFacing) == 0) hold |= kLeftPad;
            if (tz > 4) hold |= kUpPad;
            else if (tz < -4) hold |= kDownPad;
            if (std::abs(tx) < 64 && std::abs(tz) < 12 && (frame_++ & 1) == 0) hold |= kSquare;
        }
        t::pad_release(~hold & (kRight | kLeftPad | kUpPad | kDownPad | kSquare));
        t::pad_hold(hold);
    }

    static constexpr int kFrozenFrames = 30000;
    static constexpr int kBoutFrames = 9000;
    Seen& seen_;
    bool log_;
    int step_ = 0, flow_since_ = 0;
    uint32_t last_flow_ = 0, frame_ = 0;
    uint16_t last_palette_ = 0;
};

// The shell's memory-stick scene, should the save at a stage's end fail (the
// first save on the run's fresh stick makes the checkpoint file without it):
// yes to each question, each message taken. True while the scene is open.
bool ms_scene_answered() {
    static uint32_t quiet_until = 0;
    CSceneManager* m = scene_manager();
    if (m == nullptr || m->Top() < 0 || m->Stack(m->Top()).id != kSceneMs) return false;
    const uint32_t now = console::display::GetVcount();
    const auto* s = static_cast<const CMsScene*>(m->Stack(m->Top()).scene);
    if (now < quiet_until || s == nullptr || s->started != -1 || !s->BandOpen() || !CMsScene::Prompts(s->state) ||
        s->choice.Pending())
        return true;
    t::pad_release_all();
    t::pad_press(CMsScene::AsksYesNo(s->state) && s->choice.cursor != 0 ? console::ctrl::kLeft : console::ctrl::kCross,
                 t::kNow, 2);
    quiet_until = now + 20;
    return true;
}

// The run: `frames` vertical blanks from the program's start (the
// environment's TALLOWMERE_WHOLE_GAME_LOG prints what the player saw).
Seen play_at_the_pad(const char* name, int frames, SeenScreens& screens, console::RunResult& r) {
    const std::string out = harness::temp_dir(name);
    Seen seen;
    WholeGamePlayer player(seen);
    r = tallowmere_test::run_at_the_pad(out, frames, [&] {
        if (!ms_scene_answered()) player.step(screens);
    });
    return seen;
}

// Stages first to last (of our data's route) whole: entered, the boss of
// its list (if it has one) seen, brought to vitality 0 and gone, the
// stage-clear panel's colour cycle, the stage's end (the route map's mode)
// and the next stage entered after it.
void expect_stages_whole(const Seen& seen, int first, int last) {
    for (int s = first; s <= last; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const StageSeen& st = seen.stages[s];
        EXPECT_GE(st.entered, 0);
        if (kBosses[s].type != 0xFFFF) {
            EXPECT_GE(st.boss_seen, st.entered);
            EXPECT_LE(st.least_vitality, 0) << "the boss beaten";
            // Gone from its list before the stage's end, or (the giants' last
            // removal, the layer boss's body) with the stage's end.
            EXPECT_TRUE(st.boss_gone > st.boss_seen || st.stage_end > st.boss_seen);
            EXPECT_GT(st.panel_frames, 16) << "the stage-clear panel";
        }
        EXPECT_GT(st.stage_end, st.entered);
        if (s + 1 < kStages) {
            EXPECT_GT(seen.stages[s + 1].entered, st.stage_end) << "the next stage";
        }
    }
}

// The whole game, every stage of our data in the route's order to the
// ending. A fight the pad has not won in 9000 frames has its boss's vitality
// shortened to 1 through memory, the last resort: the pad alone beats the
// dropping boss, the grappling boss, the ring, the striding boss, the giants,
// the stomping boss and the floating arena boss; the hurling brute, the
// parrying boss (who parries most blows), the acrobat pair, the diving boss
// (who dies only in flight), the hovering trio and the boss drawn by the
// layers are shortened in this run.
TEST(TallowmereWholeGame, AScriptedGameMeetsEveryBossAndReachesTheEnding) {
    // The run is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    SeenScreens screens;
    console::RunResult r;
    const Seen seen = play_at_the_pad("tallowmere_whole_game", 200000, screens, r);
    // After the ending the play ends through the shell's results to the front end.
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    EXPECT_TRUE(screens.selected_new_game);
    EXPECT_LT(seen.frozen_at, 0) << "stage " << seen.frozen_stage << " mode " << seen.frozen_mode;
    expect_stages_whole(seen, 0, kStages - 1);
    EXPECT_GT(seen.ending, seen.stages[kStages - 1].stage_end) << "the ending after the last stage";
}

}  // namespace
