// Swooping planes: the start, the runs, the choice of a swing by distance
// and quadrant, the timed run and the roll.
#include "games/vantrel/program/enemies/swoop.h"

#include <cstdlib>
#include <utility>

#include "games/vantrel/data/enemy_paths.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/path_planes.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

namespace {

constexpr uint8_t kTurnRunning = 0x04;
constexpr uint8_t kMirrored = 0x08;
constexpr uint8_t kTowardTarget = 0x04;  // family bits
constexpr uint8_t kTimedRun = 0x08;
constexpr uint8_t kRoller = 0x10;
// Choices 0-8 therefore reach pairs 6-14.
constexpr int kFirstChoicePair = 6;  // the pair of choice k is entry k + 6

// The choice of swing by the larger distance e (rows e 6-14, in 8-pixel
// units) and the smaller one.
constexpr uint8_t kChoiceRow6[] = {0, 0, 0, 0, 0, 1};
// The row for distance e holds e entries, and swoop_aim's index never goes above 7, so it stays
// inside the row.
constexpr uint8_t kChoiceRow7[] = {0, 0, 0, 0, 1, 1, 2};
constexpr uint8_t kChoiceRow8[] = {1, 1, 1, 1, 2, 2, 3, 3};
constexpr uint8_t kChoiceRow9[] = {2, 2, 2, 2, 3, 3, 3, 4, 5};
constexpr uint8_t kChoiceRow10[] = {3, 3, 3, 3, 4, 4, 4, 5, 5, 6};
constexpr uint8_t kChoiceRow11[] = {4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7};
constexpr uint8_t kChoiceRow12[] = {5, 5, 5, 5, 5, 6, 6, 7, 7, 8, 8, 8};
constexpr uint8_t kChoiceRow13[] = {6, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8};
constexpr uint8_t kChoiceRow14[] = {7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr const uint8_t* kChoiceRows[9] = {kChoiceRow6,  kChoiceRow7,  kChoiceRow8,  kChoiceRow9, kChoiceRow10,
                                           kChoiceRow11, kChoiceRow12, kChoiceRow13, kChoiceRow14};

// The choice is kept in b36 because swoop_fly falls back on it when a plane's heading calls for no
// new decision.
void choose(EnemyObject& o, int choice, int pair) {
    o.b36 = static_cast<uint8_t>(choice);
    swoop_script(o, pair);
}

void choice_pair(EnemyObject& o, int choice) { choose(o, choice, choice + kFirstChoicePair); }

}  // namespace

// path_lookup has to run before the start is picked, since the pick depends on path_type. Random
// value 3 gives kC or kF, the two starts that make a plane of colour 1 a roller.
void swoop_start(int row) {
    EnemyObject& o = enemy_objects[row];
    count_appeared();
    o.hits = 0;
    path_lookup(o);
    const int r = object_random(row) & 3;
    static constexpr SideStart kType3[4] = {SideStart::kA, SideStart::kD, SideStart::kB, SideStart::kC};
    static constexpr SideStart kOther[4] = {SideStart::kH, SideStart::kE, SideStart::kG, SideStart::kF};
    const SideStart start = o.path_type == 3 ? kType3[r] : kOther[r];
    if ((start == SideStart::kC || start == SideStart::kF) && o.colour == 1) o.family |= kRoller;
    side_start(o, row, start);
    o.state = 1;
}

void swoop_script(EnemyObject& o, int pair) { turn_pair_begin(o, kTurnPairs[pair % kTurnPairCount]); }

// b36 records only the choice, not the pair given here, so a later repeat from b36 uses pair 0 + 6
// = 6.
void swoop_near(EnemyObject& o, int pair) { choose(o, 0, pair); }

// A later repeat from b36 uses pair 8 + 6 = 14, whatever pair is passed here.
void swoop_far(EnemyObject& o, int pair) { choose(o, 8, pair); }

void swoop_fly(EnemyObject& o) {
    // A roller leaves this branch only once family bit 2 is set; until then it neither fires here
    // nor reaches the run and turn code below.
    if ((o.family & kRoller) != 0 && (o.family & kTowardTarget) == 0) {
        swoop_roll(o);
        return;
    }
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    // The timed run is tested before the turn script, so a script that is already running waits
    // until the run's frames are used up.
    if ((o.family & kTimedRun) != 0) {
        swoop_run(o);
        return;
    }
    if ((o.motion & kTurnRunning) != 0) {
        swoop_turn_step(o);
        return;
    }
    const bool mirrored = (o.motion & kMirrored) != 0;
    switch (o.heading) {
    case 0:  // flying up
        // The plane keeps climbing while its signed y is under 128, and for as long as a retreat
        // lasts. After that the entry script gets the first say, and swoop_aim runs only if
        // another segment was started.
        if (retreat != 0 || object_y_signed(o) < 128) {
            object_move_y(o, 2);
            object_draw_or_remove(o);
        } else if (path_next_segment(o) != 0) {
            swoop_aim(o);
        } else {
            swoop_far(o, kNearPair);
        }
        return;
    case 8:  // flying down
        ++o.c21;
        swoop_aim(o);
        return;
    case 4:
    case 12:
        // True for heading 4 unmirrored and heading 12 mirrored; the other two combinations repeat
        // the last choice below.
        if ((o.heading == 12) == mirrored) {  // a run toward a side edge
            if (retreat != 0) return swoop_far(o, kFarPair);
            const bool left = o.heading == 4;
            const int room = left ? o.sprite.x - 16 : 224 - o.sprite.x;
            if ((left && o.sprite.x < 16) || (!left && o.sprite.x > 224) || room < 128) return swoop_near(o, kNearPair);
            if (room >= 240) return swoop_far(o, kFarPair);
            // Room of 128-239 gives choices 1-7. A plane flying left at x 216 has 200 pixels of
            // room: 200 / 16 - 7 = 5, which is pair 11.
            return choice_pair(o, room / 16 - 7);
        }
        break;
    default: break;
    }
    // The remainder holds the stored choice to 0-8, so the pair stays within 6-14.
    choice_pair(o, o.b36 % 9);
}

void swoop_aim(EnemyObject& o) {
    const int y = object_y_signed(o);
    // Below the bottom edge the difference keeps its sign, so a plane that has passed the player
    // gets a negative distance and takes the near swing.
    const int d = below_bottom(o) ? player_y - y : std::abs(player_y - y);
    if (!flies_toward_player(o)) return swoop_near(o, kNearPair);
    if ((o.motion & kTurnRunning) != 0) return swoop_near(o, kFarPair);
    if (d >= 120) return swoop_far(o, kFarPair);
    if (d <= 55) return swoop_near(o, kNearPair);
    int e = std::abs(player_x + 8 - o.sprite.x) / 8;
    int f = d / 8;
    // The rows are picked by the larger distance, whichever axis it lies on.
    if (e < f) std::swap(e, f);
    if (e < 6) return swoop_near(o, kNearPair);
    if (e > 14) return swoop_far(o, kFarPair);
    // Example: 96 pixels across and 80 down give e 12 and f 10. Half of e is 6, below f, so the
    // index is 4; row 12 holds 5 there, and the swing is pair 11.
    const int index = e / 2 < f ? f - e / 2 : f;
    choice_pair(o, kChoiceRows[e - 6][index]);
}

// Passing true selects the end rule of swooping planes: the script ends at heading 8, not at a
// target heading.
void swoop_turn_step(EnemyObject& o) { turn_pair_step(o, true); }

void swoop_run(EnemyObject& o) {
    int8_t dx, dy;
    run_step(o, &dx, &dy);
    object_move_xy(o, dx, dy);
    // With the bit cleared, the next frame of swoop_fly goes on to the turn script or the heading
    // switch.
    if (--o.c25 == 0) o.family &= static_cast<uint8_t>(~kTimedRun);
    object_draw_or_remove(o);
}

void swoop_roll(EnemyObject& o) {
    const bool mirrored = (o.motion & kMirrored) != 0;
    // Headings from 16 up are roll frames in groups of eight, each held for four frames. An
    // unmirrored plane at heading 4 starts at 24, steps up to 31 and leaves the roll with heading
    // 24 / 2 = 12. A mirrored one already leaves from the group's second frame, 25.
    if (o.heading < 16) {
        o.heading = static_cast<uint8_t>(2 * (o.heading & 12) + 16);
        o.c24 = 4;
    } else if (--o.c24 == 0) {
        o.c24 = 4;
        if ((o.heading & 7) == (mirrored ? 1 : 7)) {
            o.motion |= 0x10;
            o.heading = static_cast<uint8_t>((o.heading & 56) / 2);
        } else {
            ++o.heading;
        }
    }
    o.sprite.code = heading_sprite_code(o);
    // swoop_run never sees a rolling plane, so the bit is cleared here; left set, it would start a
    // timed run as soon as family bit 2 was set.
    o.family &= static_cast<uint8_t>(~kTimedRun);
    // It rolls away from the edge it came in at (its run's direction).
    const int x = o.sprite.x + ((o.motion & 1) != 0 ? -2 : 2);
    if (below_bottom(o) || x < 0 || x > 255) {
        object_free(o);
        return;
    }
    o.sprite.x = static_cast<uint8_t>(x);
    sprite_put(o.sprite);
}

}  // namespace vantrel
