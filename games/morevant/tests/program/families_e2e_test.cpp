// MOREVANT's stage 6, where every enemy family and generator meets, played
// at the pad on the program's own main: a first run plays to the quit and
// saves the system data onto the stick (a person who played once); the stick
// then carries a checkpoint of a game at stage 6 (as an area's end saves
// one), so the next run's play-mode menu offers "Continue", which resumes it
// through the title's "game start". The player walks right, jumps what comes
// at it (what stands on the ground it jumps rather than shoots), shoots what
// flies ahead at the height of its shots, and would use the game's lives and
// continues as a person does; it logs the families it meets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "console/utility/savedata_testhooks.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/interfaces/save_block.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/tests/enemies/families_counts.h"
#include "games/morevant/tests/enemies/family_entries.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "games/morevant/tests/support/run_count.h"
#include "shell/platform/game_interface.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/save_slots.h"
#include "shell/save/savedata/savedata_keys.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

using namespace console::ctrl;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }

std::string save_folder(const std::string& out, const char* slot) {
    return out + "/ms/PSP/SAVEDATA/ULUS47206" + slot;
}

// In play: START, the pause page's quit answered yes and the save that
// follows answered yes; then, the game started again from its reset at the
// title, its menu's "exit" (the play-mode menu's first item brings the
// title's menu up), which leaves for the front end and ends the run. Whether
// the save wrote the system data onto the stick.
bool quit_save_and_leave(const std::string& out) {
    press(kStart);
    if (!until([] { return video.menu_open_flag != 0 && in_game_menu.state == kMenuPausePage; }, 60)) return false;
    press(kDown);
    press(kDown);
    press(kCross);
    if (!until([] { return in_game_menu.state == kMenuQuitPage; }, 30)) return false;
    const int runs = game_runs();
    press(kUp);
    press(kCross, 2);
    answer_the_save(1200);
    const bool saved = std::filesystem::exists(save_folder(out, "U000") + "/SAVE.DAT");
    if (to_the_title_menu(runs + 1)) {
        frames(10);
        press(kDown);
        press(kDown);
        press(kCross);
    }
    return saved;
}

// Run 1: the title, "game start", then the quit with the save of the system
// data onto the new stick.
void save_the_system_data(bool& saved, const std::string& out) {
    if (!to_the_title_menu(1)) return;
    frames(10);
    press(kCross);  // "game start", where the menu's cursor begins
    skip_the_opening_demo();
    if (!until([] { return wram(0x0278) == 4; }, 900)) return;
    frames(30);
    saved = quit_save_and_leave(out);
    for (;;) frame();
}

// The checkpoint file of a game at the start of stage 6, section 0: the
// lives and credits a new game has (the default option's 2 lives, 5
// credits), the first weapon, no score, the default settings.
void write_the_checkpoint(const std::string& out) {
    GameCheckpoint block{};
    block.stage = static_cast<uint8_t>(writer::kFamiliesStage);
    block.cell_0290 = 5;
    block.cell_02a4 = 2;
    block.cells_02ad[1] = 1;  // the carried form of a new game
    block.setting_a = 2, block.setting_b = 4;
    block.option_104 = 2, block.option_105 = 4;
    std::vector<uint8_t> image(kCheckpointFileMax, 0);
    CheckpointRecord r;
    r.used = 1;
    r.offset = static_cast<int32_t>(kCheckpointHeaderSize);
    r.size = static_cast<int32_t>(sizeof block);
    checkpoint_set_record(image.data(), game_title_index(), r);
    std::memcpy(image.data() + kCheckpointHeaderSize, &block, sizeof block);
    checkpoint_set_total(image.data(), static_cast<int32_t>(kCheckpointHeaderSize + sizeof block));
    checkpoint_refresh_checksum(image.data());
    // As the save-data utility writes it, so that the run, doing the front
    // end's part, hands it over.
    console::test::savedata_write_stored(out + "/ms", kSaveProductCode, "U001", kSaveFileName, image,
                                         savedata_slot_key(SaveSlot::Checkpoint).bytes);
}

// The player's cells: slot 0's position; the game mode ($0278, 4 in play).
// The stage's ground: at y 0xC0, from x 0x1100 on at 0x2C0 (a drop of two
// block rows); the walk ends 48 pixels short of the map's right edge.
constexpr uint32_t kPlayerSlot = 0x043C, kGameMode = 0x0278;
constexpr uint16_t kGroundY = 0x00C0;
constexpr uint16_t kMapEnd = writer::kFamiliesStageColumns * 256 - 0x30;
uint16_t ground_y_at(uint16_t x) { return x < writer::kFamiliesLowGroundX ? kGroundY : writer::kFamiliesLowGroundY; }
uint16_t player_x() { return wram_word(kPlayerSlot + obj::kX); }
uint16_t player_y() { return wram_word(kPlayerSlot + obj::kY); }
uint8_t slot_byte(int k, uint32_t field) { return wram(obj::slot(k) + field); }

// An object the player keeps away from: what is alive in slots 19-49 and in
// view, but for the invisible generators and spawners and the carried items
// (types 36, 121, 0x9F, 0x4E and 0x22); its place from the player's.
struct Near {
    int dx, dy;
};
std::vector<Near> in_view() {
    std::vector<Near> v;
    for (int k = 19; k <= 49; ++k) {
        if (slot_byte(k, obj::kState) == 0 || (slot_byte(k, obj::kRunFlags) & 0x40) == 0) continue;
        const uint8_t type = slot_byte(k, obj::kType);
        if (type == 36 || type == 121 || type == 0x9F || type == 0x4E || type == 0x22) continue;
        v.push_back({static_cast<int16_t>(wram_word(obj::slot(k) + obj::kX) - player_x()),
                     static_cast<int16_t>(wram_word(obj::slot(k) + obj::kY) - player_y())});
    }
    return v;
}

struct Seen {
    bool continued = false, playing = false, at_the_end = false;
    std::string mode;
    int deaths = 0;
    bool on_low_ground = false;  // the player stood at the low ground's y past the drop
    // The stage list's entries met (made and running), with the player's x
    // when each was first seen: the log of the families met.
    std::vector<int> met_at = std::vector<int>(writer::kEnemyFamilies, -1);
    // The counts and lists at the stage's (last) start, once no member of
    // the counted populations was alive (at once at the first start), and
    // afterwards.
    FamilyCounts at_start, after;
    bool at_rest = false;
    std::set<int> types_met;  // every type seen running in slots 19-49
    std::set<int> left;       // the types alive in slots 19-49 afterwards
};

// Every stage-list entry of a running object of slots 19-49 (placement
// writes its entry number into +0x2C).
void note_the_met(Seen& seen) {
    for (int k = 19; k <= 49; ++k) {
        const uint8_t state = slot_byte(k, obj::kState);
        if (state != 0 && state != kObjFirstStart) seen.types_met.insert(slot_byte(k, obj::kType));
        const int e = family_of_entry(slot_byte(k, obj::kRegistration));
        if (state == 0 || state == kObjFirstStart || e < 0) continue;
        const writer::EnemyFamily& f = writer::kEnemyFamilyList[e];
        if (slot_byte(k, obj::kType) == f.type && seen.met_at[e] < 0) seen.met_at[e] = player_x();
    }
}

FamilyCounts counts_now() { return read_family_counts([](uint32_t a) { return wram(a); }); }

// Until play runs again after the stage-name screen (a life lost restarts
// the stage; without lives the continue screen's upper row, where its cursor
// starts, continues): a face button now and then, as a person goes on.
bool back_in_play() {
    for (int i = 0; i < 40 && wram(kGameMode) != 4; ++i) press(kCross, 30);
    return wram(kGameMode) == 4 && until_the_start_picture_ends();
}

void play_the_stage(Seen& seen, const std::string& out) {
    skip_the_opening(900);
    if (!until_the_title_counts(1, 900)) return;
    frames(60);
    press(kStart, 2);
    if (!until(scene_open, 120)) return;
    frames(30);
    press(kCross, 30);  // "Continue", the menu's first item
    if (!until([] { return title_active != 0 && title_cells.state == kTitleMenu; }, 240)) return;
    seen.continued = true;
    frames(10);
    press(kCross);  // "game start"
    seen.playing = until([] { return wram(kGameMode) == 4; }, 900);
    seen.mode = std::to_string(wram(kGameMode)) + " stage " + std::to_string(wram(0x028D));
    if (!seen.playing || !until_the_start_picture_ends()) return;

    // Right held; a jump (CROSS) when something comes within 32-64 pixels
    // ahead low enough to touch, or closer still (in the air a second jump
    // when it is right there); CIRCLE every sixth frame
    // while something flies ahead at the height of the shots. Time enough
    // for a life or two lost on the way (each restarts the section).
    console::test::pad_hold(kRight, vcount() + 1);
    int airborne = 0;
    bool second_jump = true, at_rest = false;
    for (int f = 0; f < 10000 && player_x() < kMapEnd; ++f) {
        if (wram(kGameMode) != 4) {
            ++seen.deaths;
            if (!back_in_play()) return;
            at_rest = false;
            console::test::pad_hold(kRight, vcount() + 1);
            continue;
        }
        note_the_met(seen);
        if (!at_rest) {
            const FamilyCounts now = counts_now();
            if (population_alive(now) == 0) seen.at_start = now, at_rest = true;
        }
        bool jump = false, close = false, aim = false;
        for (const Near& n : in_view()) {
            if (n.dx >= 32 && n.dx < 64 && n.dy > -48 && n.dy < 24) jump = true;
            if (n.dx > -24 && n.dx < 40 && n.dy > -40 && n.dy < 24) jump = true;
            if (n.dx > -20 && n.dx < 24 && n.dy > -32 && n.dy < 32) close = true;
            if (n.dx >= 0 && n.dx < 176 && n.dy > -48 && n.dy < -16) aim = true;
        }
        const bool grounded = player_y() == ground_y_at(player_x());
        if (grounded && player_x() >= writer::kFamiliesLowGroundX + 0x40) seen.on_low_ground = true;
        if (grounded) second_jump = true;
        if (jump && grounded) {
            console::test::pad_press(kCross, vcount() + 1, 8);
        } else if (close && !grounded && second_jump && airborne > 12) {
            console::test::pad_press(kCross, vcount() + 1, 8);
            second_jump = false;
        }
        airborne = grounded ? 0 : airborne + 1;
        if (!jump && !close && aim && f % 6 == 0) console::test::pad_press(kCircle, vcount() + 1, 2);
        frame();
    }
    console::test::pad_release_all(vcount() + 1);
    seen.at_the_end = player_x() >= kMapEnd && wram(kGameMode) == 4;
    if (!seen.at_the_end) return;
    // At the map's end, the pad let go: two seconds at least for the last
    // shots and bursts to go and the last flyers to leave the view.
    for (int f = 0; f < 600 && (f < 120 || population_alive(counts_now()) != 0); ++f) {
        note_the_met(seen);
        frame();
    }
    seen.at_rest = at_rest;
    seen.after = counts_now();
    for (int k = 19; k <= 49; ++k)
        if (slot_byte(k, obj::kState) != 0) seen.left.insert(slot_byte(k, obj::kType));
    quit_save_and_leave(out);
    for (;;) frame();
}

// The game at stage 6 from a checkpoint the stick carries, played through
// at the pad to the map's end: every family of the stage's list is met (the
// log: each entry with the player's x where it was first met), and
// afterwards the generators' counts, the placed types' counts and the free
// lists are back at their values at the stage's (last) start
// (families_counts.h), but for what has no end of its own and stays.
// (A life lost restarts the player's section: the start is then the
// restart's.)
TEST(MorevantFamilies, StageSixAtThePadMeetsEveryFamilyAndTheCountsComeBack) {
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-families");
    p.frames = 3000;
    bool saved = false;
    const console::RunResult first = run_program_in_process(p, [&saved, &p] { save_the_system_data(saved, p.out); });
    ASSERT_TRUE(saved) << "the first run saved the system data: " << first.message;
    write_the_checkpoint(p.out);

    Seen seen;
    ProgramConfig again = p;
    again.frames = 16000;
    const console::RunResult r = run_program_in_process(again, [&seen, &again] { play_the_stage(seen, again.out); });
    ASSERT_TRUE(seen.continued) << "the play-mode menu's \"Continue\": " << r.message;
    ASSERT_TRUE(seen.playing) << "play of the checkpoint's stage (mode and stage " << seen.mode << ")";
    EXPECT_EQ(seen.mode, "4 stage 6");
    ASSERT_TRUE(seen.at_the_end) << "the player reached the map's end (" << seen.deaths << " lives lost)";
    EXPECT_TRUE(seen.on_low_ground) << "down the drop, on the low ground";

    std::string log, missing;
    for (uint32_t e = 0; e < writer::kEnemyFamilies; ++e) {
        const std::string family = std::to_string(writer::kEnemyFamilyList[e].type) + "/" +
                                   std::to_string(writer::kEnemyFamilyList[e].parameter);
        if (seen.met_at[e] < 0) missing += family + " ";
        else log += family + " at x " + std::to_string(seen.met_at[e]) + "; ";
    }
    std::printf("families met (%d lives lost): %s\n", seen.deaths, log.c_str());
    std::string types;
    for (int t : seen.types_met) types += std::to_string(t) + " ";
    std::printf("types met: %s\n", types.c_str());
    EXPECT_EQ(missing, "") << "families not met";
    // The generators' members: segmented flyers (61), flapping flyers (120),
    // swarm flyers (95) and the swoopers they turn into (94), edge flyers
    // (122), the hoppers (0x94) that drop in while the view crosses the
    // hopper spawner's stretches, and the block formations (81), made where
    // the formation generator's probe meets the streamed map's ground while
    // the scroll is in its window (below the view: a formation's head off
    // screen deletes it whole).
    for (int member : {61, 120, 95, 94, 122, 0x94, 81}) EXPECT_EQ(seen.types_met.count(member), 1u) << member;
    // The families' own shots: the sentry's (151) and the patrol gunner's
    // (0x86).
    for (int shot : {151, 0x86}) EXPECT_EQ(seen.types_met.count(shot), 1u) << shot;
    // What may stay is what has no end of its own: generators (type 36),
    // the sentry (109), the patrol gunner (0x80) and a swooping flyer still
    // hovering (0x93); nothing of the counted populations.
    for (int type : seen.left) EXPECT_TRUE(type == 36 || type == 109 || type == 0x80 || type == 0x93) << type;
    ASSERT_TRUE(seen.at_rest) << "a moment after the start with none of the counted populations alive";
    EXPECT_EQ(population_alive(seen.after), 0);
    EXPECT_EQ(family_count_faults(seen.at_start, seen.after), "");
}

}  // namespace
}  // namespace morevant::test
