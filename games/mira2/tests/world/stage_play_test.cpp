// A scripted play of each of our seven stages in a cycle of play: the
// stage's lists and maps as the test disc holds them, the scroll moved along
// the stage by the test (two pixels a frame at the stage's camera height),
// the world frame's steps and the object pass every frame, the one player
// kept alive by the test. The families met (the objects alive, by their
// kinds' params) are what the stage's data places; where the stage's boss
// is built, it is shot to pieces and the boss-destroyed task hands the stage
// over to the stage clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/data/writer/stage_lists_file.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bosses/missile_battery.h"
#include "games/mira2/objects/bosses/twin_arms.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/transports/transports.h"
#include "games/mira2/objects/world/outside_calls.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/task_fixture.h"
#include "games/mira2/tests/support/world_outside_use.h"

namespace {

using namespace mira2;
using namespace mira2_test;
namespace w = mira2::writer;

// The families by the params of their kinds' descriptors.
struct Family {
    int16_t first, last;
    const char* name;
};
constexpr Family kFamilies[] = {
    {140, 143, "gun emplacement"},   {150, 153, "map target"},       {240, 240, "shell barrage"},
    {250, 254, "troop truck"},       {260, 260, "prop"},             {270, 272, "twin-gun bunker"},
    {280, 280, "decoration"},        {310, 310, "launcher pit"},     {320, 322, "drop tower"},
    {330, 330, "up-cannon"},         {340, 340, "block"},            {360, 363, "beam barrier"},
    {370, 372, "long boss"},         {380, 380, "scenery piece"},    {390, 391, "gun post"},
    {400, 402, "scroll gate"},       {410, 412, "soldier gate"},     {420, 420, "gate prop"},
    {430, 430, "gate still"},        {450, 450, "wall gun"},         {460, 461, "armoured emplacement"},
    {470, 471, "field gun"},         {540, 544, "heavy tank"},       {550, 552, "armoured carrier"},
    {580, 582, "stronghold"},        {600, 601, "mine"},             {620, 624, "path tank"},
    {630, 639, "item box"},          {680, 681, "trap post"},        {730, 733, "creeping barrier"},
    {780, 788, "bastion boss"},      {800, 800, "rocket gunner"},    {810, 814, "gunner wave"},
    {820, 828, "armoured boss"},     {860, 863, "tank"},             {870, 871, "grenadier"},
    {930, 931, "foot soldier"},      {960, 960, "lurker"},           {980, 984, "fortified building"},
    {990, 991, "ambush soldier"},    {440, 440, "wall-gun decoration"}, {524, 524, "homing missile"},
    {590, 590, "still scenery"},     {700, 704, "raider vehicle"},   {560, 568, "armed transport"},
    {200, 221, "transport"},         {710, 710, "troop shelter"},    {711, 712, "pop-out soldier"},
    {713, 713, "soldier spawn point"}, {720, 722, "hatch boss"},     {723, 723, "troop door"},
    {740, 746, "backdrop column"},   {770, 779, "final carrier"},    {230, 231, "deck cannon"},
    {232, 232, "shield block"},      {570, 575, "four-stage bunker"}, {120, 121, "ridden vehicle"},
    {110, 112, "air strike"},        {130, 130, "animated decoration"}, {100, 102, "timed barrier"},
    {180, 193, "twin-arm boss"},     {480, 491, "heavy tank boss"},  {500, 515, "fortress"},
    {160, 163, "missile battery"},
};

const char* family_of(int16_t param) {
    for (const Family& f : kFamilies)
        if (param >= f.first && param <= f.last) return f.name;
    return nullptr;
}

struct Play {
    int stage = 0;              // stage index
    std::set<std::string> met;  // the families met
    bool boss_shot = false;     // the stage's boss was found and shot
    bool boarded = false;       // the player rode a transport or the ridden vehicle
    bool got_off = false;       // ... and was let off (riding cleared, or the driver's vehicle lost)
    int top_view = 9999;        // the view's least y
    bool cleared = false;       // slot 0 got the stage clear with the request byte set
};
Play g_play;

// The boss the test shoots, by its main part's param (in pool A, or in pool
// B's run as the final carrier is); null while none.
GameObject* alive_with_param(int16_t param) {
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != kObjFree && o.head.param == param) return &o;
    for (GameObject& o : game_state.objects.pool_b_run)
        if (o.head.state != kObjFree && o.head.param == param) return &o;
    return nullptr;
}

// A player who walks onto a transport or the ridden vehicle while it is a
// carrier rides it: the carrier's first touch, as the player's contact test
// makes it. Once let off, the test's player walks on.
void board_carriers(PlayerState& p) {
    if (g_play.boarded) {
        g_play.got_off |= p.riding != kPlayerRiding || p.head.state == kPlayerDying;
        return;
    }
    for (int16_t param : {kParamTransportA, kParamTransportB, kParamTransportC, kRiddenVehicleParam})
        if (GameObject* t = alive_with_param(param); t && t->is_item != 0) obj_player_hit(1, *t, p);
    g_play.boarded = p.riding == kPlayerRiding;
}

void shoot(GameObject& o) {
    PlayerShot shot{};
    shot.damage = 8;
    shot.x = o.head.x;
    shot.y = o.head.y;
    obj_shot_hit(o, shot, 0);
}

void note_families() {
    auto look = [](const GameObject* pool, int slots) {
        for (int i = 0; i < slots; ++i)
            if (pool[i].head.state != kObjFree)
                if (const char* f = family_of(pool[i].head.param)) g_play.met.insert(f);
    };
    look(game_state.objects.pool_a, kPoolASlots);
    look(game_state.objects.pool_b_run, kPoolBRunSlots);
}

// The boss each stage index ends with, by its main part's param: the twin
// arms, the heavy tank, the bastion, the fortress, the long boss, the missile
// battery and the final carrier (its body takes the hits of both hulls).
constexpr int16_t kBossParam[7] = {kParamBoss0Body, kParamBoss1Main, 780,  kParamFortressMain,
                                   370,             kParamBoss5,     kParamFinalCarrier};

// Slot 7: the play frame's world steps and the object pass, the scroll moved
// on, the player kept alive; at the stage's end the boss shot until the
// boss-destroyed task hands over, slot 0's clock put back in place of the
// stage clear. The view's y is the camera's start; it climbs while the stage
// scrolls it up (a departure), takes what a stage event sets, and at the
// first stage's end goes down to the map's bottom (y 496), where the
// twin-arm boss comes.
[[noreturn]] void play_task() {
    const int stage = g_play.stage;
    const int end = w::stage_length(stage + 1) - 384;
    int x = 0, after_clear = -1;
    int view_y = stage_camera_start[stage].y;
    for (;;) {
        WorldWords& wd = game_state.world;
        PlayerState& p = game_state.players[0];
        board_carriers(p);
        p.head.state = kPlayerNormal;
        p.health = p.max_health = 40;
        p.head.x = fixed(96);
        p.head.y = fixed(128);
        if (x < end) x += 2;
        if (wd.scroll_enabled != 0 && wd.scroll_vel_y < 0) view_y = std::max(0, view_y + wd.scroll_vel_y / 256);
        if (stage == 0 && x >= end) view_y = kBoss0ScrollBottom;
        g_play.top_view = std::min(g_play.top_view, view_y);
        // The final carrier drives both planes from its start on.
        const bool carrier = stage == 6 && alive_with_param(kParamFinalCarrier);
        for (PlanePosition* plane : {&wd.plane_a, &wd.plane_b}) {
            if (carrier) break;
            plane->prev_x = plane->x;
            plane->x = fixed(x);
            plane->prev_y = plane->y;
            plane->y = fixed(view_y);
        }
        rand_next();
        for (uint8_t& count : game_state.objects.draw_counts) count = 0;
        wd.scroll_vel_x = 2 << 8;
        wd.bg_vel_x = 2 << 8;
        map_a_stream();
        map_b_stream();
        stage_events_run();
        if (!carrier) view_y = whole_pixels(wd.plane_a.y);
        spawn_list_scan();
        run_frame();
        note_families();
        if (x >= end && kBossParam[stage] != 0 && game_state.flow.collisions_off == 0)
            if (GameObject* boss = alive_with_param(kBossParam[stage])) {
                g_play.boss_shot = true;
                // Shot as a player's shot finds it: while it takes shots.
                if (game_state.frame_counter % 4 == 0 && (boss->flags & kObjNoShotTest) == 0) shoot(*boss);
            }
        if (!g_play.cleared && game_state.slots[0].entry == &boss_stage_clear_task) {
            g_play.cleared = game_state.flow.clear_pending == kGameTrue;
            task_create(0, clock_task);
            game_state.flow.clear_pending = 0;
            after_clear = g_frame;
        }
        const bool boss_done = kBossParam[stage] == 0 || (after_clear >= 0 && g_frame > after_clear + 10);
        if (x >= end && boss_done) game_state.leave_flag = 1;
        task_sleep(1);
    }
}

// The stage's lists from the test disc's bytes, its maps in the loaders'
// buffers; the stage set-up's words for stage index `stage` with one player.
void stage_setup(int stage) {
    const w::Bytes lists = w::stage_info(stage + 1);
    stage_lists_take(stage + 1, lists.data(), static_cast<uint32_t>(lists.size()), "S_STAGE.BIN");
    const w::Bytes a = w::plane_a_map(stage + 1), b = w::plane_b_map(stage + 1);
    std::memset(plane_a_map, 0, sizeof plane_a_map);
    std::memset(plane_b_map, 0, sizeof plane_b_map);
    std::memcpy(plane_a_map, a.data(), a.size());
    std::memcpy(plane_b_map, b.data(), b.size());
    GameFlowWords& f = game_state.flow;
    f.stage_number = static_cast<uint8_t>(stage);
    f.play_state = kPlayRunning;
    f.players_in_game = 1;
    f.stage_running = 1;
    auto& o = game_state.objects;
    o.bullet_limit_a = o.bullet_limit_b = o.enemy_limit = 20;
    if (stage == 4) {
        game_state.world.bg_tiled = kGameTrue;
        game_state.world.bg_block_table = &stage4_bg_blocks;
    }
    game_state.world.plane_a.y = game_state.world.plane_b.y = fixed(stage_camera_start[stage].y);
    stage_lists_select(stage);
    planes_select_maps();
    game_state.world.first_fill = 1;
    spawn_list_scan();
    game_state.world.first_fill = 0;
}

// The stage's play in a cycle of at most 6000 frames.
Play play(int stage) {
    g_play = {};
    g_play.stage = stage;
    run_cycle(6000, [stage] {
        stage_setup(stage);
        task_create(7, play_task);
    });
    return g_play;
}

// The play's fixture: the bosses' (the work block, text planes, plane B's
// window, palettes and the frame's words put back), and besides the stage
// lists, the maps, plane A's window and the world's outside calls.
class StagePlay : public BossesTest {
protected:
    void SetUp() override {
        BossesTest::SetUp();
        saved_ = std::make_unique<Saved>();
        for (int f = 1; f <= kStageFiles; ++f) saved_->lists[f - 1] = *stage_lists(f);
        std::memcpy(saved_->map_a, plane_a_map, sizeof plane_a_map);
        std::memcpy(saved_->map_b, plane_b_map, sizeof plane_b_map);
        std::memcpy(saved_->window_a, plane_a_window, sizeof plane_a_window);
        outside_ = world_outside_game;
        outside_.pause_open = [] { return 0; };
        outside_.players_phase = []() -> PhaseRoutine { return nullptr; };
        saved_outside_ = world_outside_use(&outside_);
    }
    void TearDown() override {
        world_outside_use(saved_outside_);
        for (int f = 1; f <= kStageFiles; ++f) *const_cast<StageLists*>(stage_lists(f)) = saved_->lists[f - 1];
        std::memcpy(plane_a_map, saved_->map_a, sizeof plane_a_map);
        std::memcpy(plane_b_map, saved_->map_b, sizeof plane_b_map);
        std::memcpy(plane_a_window, saved_->window_a, sizeof plane_a_window);
        BossesTest::TearDown();
    }

private:
    struct Saved {
        StageLists lists[kStageFiles];
        uint8_t map_a[kPlaneAMapBytes];
        uint8_t map_b[kPlaneBMapBytes];
        uint8_t window_a[kPlaneWindowBytes];
    };
    std::unique_ptr<Saved> saved_;
    WorldOutside outside_{};
    const WorldOutside* saved_outside_ = nullptr;
};

using Set = std::set<std::string>;

TEST_F(StagePlay, EachStageMeetsTheFamiliesItsDataPlaces) {
    // What each stage's data places (stage_lists_file.cpp).
    const Set expected[7] = {
        {"decoration", "foot soldier", "item box", "twin-gun bunker", "prop", "troop truck", "grenadier",
         "ambush soldier", "trap post", "mine", "still scenery", "raider vehicle", "backdrop column",
         "twin-arm boss"},
        // The crew deck's crews jump off as foot soldiers.
        {"twin-gun bunker", "decoration", "field gun", "armoured emplacement", "tank", "path tank", "launcher pit",
         "homing missile", "heavy tank", "shell barrage", "foot soldier", "armed transport", "heavy tank boss"},
        // The bastion's hatches and the waves release foot soldiers; the
        // hatch transport's hatch is a gunner wave.
        {"decoration", "twin-gun bunker", "gunner wave", "rocket gunner", "lurker", "ambush soldier",
         "armoured boss", "fortified building", "creeping barrier", "soldier gate", "bastion boss",
         "foot soldier", "transport", "armed transport"},
        // The scroll gate's two guards are gunner-wave columns, which send
        // rocket gunners.
        {"armoured carrier", "wall gun", "gun post", "stronghold", "map target", "scroll gate", "gunner wave",
         "rocket gunner", "mine", "wall-gun decoration", "four-stage bunker", "transport", "fortress"},
        {"gun emplacement", "tank", "beam barrier", "drop tower", "up-cannon", "block", "scenery piece",
         "long boss", "animated decoration", "ridden vehicle", "air strike"},
        // The shelters and the spawn point let soldiers out through pop-out
        // soldiers; the hatch launches raiders.
        {"grenadier", "path tank", "wall gun", "gate prop", "lurker", "troop shelter", "pop-out soldier",
         "soldier spawn point", "foot soldier", "timed barrier", "transport", "troop door", "hatch boss",
         "raider vehicle", "missile battery"},
        {"foot soldier", "gun emplacement", "ambush soldier", "gate still", "tank", "item box",
         "armoured carrier", "final carrier", "deck cannon", "shield block"},
    };
    // The rides: the transport of contact kind 20 (stage index 2) leaves with
    // no climb of the view; the ridden vehicle (4) and the transport of kind
    // 17 (5) climb it to y 0 first; the stage-3 transport (3) is a carrier
    // only with the view above y 112, which this play never has.
    struct Ride {
        bool boarded;
        int top_view;
    };
    const Ride rides[7] = {{false, 0}, {false, 256}, {true, 448}, {false, 512}, {true, 0}, {true, 0}, {false, 256}};
    Set all;
    for (int stage = 0; stage < 7; ++stage) {
        SCOPED_TRACE(stage);
        const Play p = play(stage);
        all.insert(p.met.begin(), p.met.end());
        std::string met;
        for (const std::string& f : p.met) met += (met.empty() ? "" : "; ") + f;
        // The log of the families met, kept in the test's record and shown
        // on success too.
        RecordProperty("families_met_stage_" + std::to_string(stage), met);
        std::printf("stage index %d met: %s\n", stage, met.c_str());
        EXPECT_EQ(p.met, expected[stage]) << met;
        // The stage's boss shot to pieces: the boss-destroyed task sets the
        // request byte and puts the stage clear in slot 0.
        EXPECT_TRUE(p.boss_shot);
        EXPECT_TRUE(p.cleared);
        EXPECT_EQ(p.boarded, rides[stage].boarded);
        EXPECT_EQ(p.got_off, rides[stage].boarded);
        EXPECT_EQ(p.top_view, rides[stage].top_view);
    }
    // Every family of the table is met on some stage.
    Set families;
    for (const Family& f : kFamilies) families.insert(f.name);
    EXPECT_EQ(all, families);
}

}  // namespace
