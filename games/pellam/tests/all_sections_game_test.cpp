// A one-player game through every section of the stage and round into the
// next loop, played at the pad the way a person plays it: fire tapped all the
// time, up onto every ledge that comes within reach, the walls of a held
// section shot down from the ground and from the ledge beside the upper one,
// items fetched (one graded item let go, to see the carrier bring it back),
// the stage-end item taken from the top of the last hill, START pressed
// whenever the continue countdown shows. The program runs as the frame loop
// runs it (queued commands, status lines, a program frame, the pads read);
// the person reads the screen from what the program shows: where the craft,
// the items, the walls and the ledges are.
//
// What the game shows on the way is kept in a log: every wave group A to I,
// the large enemies, each kind of item and the item carrier, the tally and
// two-stage bonuses and the walls, with the sections they came in and what
// became of them. The game must pass sections 0 to 25 in turn, hold at every
// wall section, end the stage into the loop end and start section 0 again,
// and the log must show every one of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/flow_driver.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;

// ---------------------------------------------------------------------------
// What the screen shows

// A record's place on the screen: its world X less the view's, 16 bits.
int screen_x_at(const uint8_t* x_field) { return static_cast<uint16_t>(be16(x_field) - be16(mem.camera_x)); }
int screen_x(const uint8_t* record) { return screen_x_at(record + obj::kX); }
bool on_screen(const uint8_t* record) { return screen_x(record) < 248; }

const uint8_t* craft() { return mem.craft_p1; }
int craft_y() { return craft()[obj::kY]; }
bool craft_standing() {
    const uint8_t* c = craft();
    return c[obj::kState] == 1 && c[obj::kFlag3] == 0 && (c[obj::kAction] == 1 || c[obj::kAction] == 5);
}

// The height of the nearest floor drawn above the craft within the 32 pixels
// a rise climbs, or -1. The ledges are what the terrain of the columns in
// view shows.
int floor_above() {
    const uint8_t* c = craft();
    const int column = ((screen_x(c) + 8) & 0xFF) >> 3;
    const uint8_t* bits = mem.terrain_ring + 4 * ((column + mem.map_column) & 31);
    for (int row = (craft_y() >> 3) + 1; row < 32; ++row) {
        const int height = 8 * row + 7;
        if (height - 5 > craft_y() + 32) break;
        if (bits[row >> 3] & (0x80 >> (row & 7))) return height;
    }
    return -1;
}

bool ordinary_item(uint8_t kind) { return kind < 10; }

// ---------------------------------------------------------------------------
// The person at the pad

class Person {
public:
    // The buttons held in this frame.
    uint16_t buttons(int frame, bool carrier_seen) {
        uint16_t b = 0;
        // Another go whenever the countdown runs (a fresh press each time).
        if (continue_state[0] == kStatusCountdown && (frame & 8)) b |= kButtonStart;
        if (frame % 4 < 2) b |= kButtonCross;
        const uint8_t* c = craft();
        if (c[obj::kState] == 0) return b;
        // A new craft flies in on its own; a direction takes it over as soon
        // as that is allowed.
        if (c[obj::kFlag3] != 0) return c[obj::kAction] == 7 && c[craft::kDownTimer] == 0 ? b | kButtonRight : b;
        int target_x = 64;
        bool climb = true, jump = false, drop = false;
        if (const uint8_t* w = standing_wall()) {
            // Close in on the wall: from the ground for the one on the ground,
            // from the ledge beside it for the one on the pillar.
            target_x = screen_x_at(w + ground::kX) - 40;
            climb = w[ground::kY] > 0x30;
            drop = !climb && craft_y() > 40;
        } else if (const uint8_t* item = item_to_fetch(carrier_seen)) {
            // Along the floor to it when it is level with the craft; when it
            // is within a jump, a jump just before it drifts overhead (the
            // craft keeps its place on the screen in the air, the item goes
            // on with the ground); else up the ledges or down through them on
            // the way.
            const int dy = item[obj::kY] - craft_y();
            const int ahead = screen_x(item) - screen_x(c);
            target_x = dy > 7 ? screen_x(item) - 9 : screen_x(item);
            jump = dy > 7 && dy < 40 && ahead >= 7 && ahead <= 11;
            climb = dy > 7;
            drop = dy < -7 && craft_y() > 40;
        } else if (const uint8_t* item = item_to_let_go(carrier_seen)) {
            // Over it, so that it passes.
            jump = std::abs(screen_x(item) - screen_x(c)) < 24 && std::abs(item[obj::kY] - craft_y()) < 8;
            climb = false;
        }
        const int x = screen_x(c);
        if (craft_standing()) {
            if (x < target_x - 3) b |= kButtonRight;
            else if (x > target_x + 3) b |= kButtonLeft;
            else if (c[obj::kHeading] != 1 && (frame & 1)) b |= kButtonRight;  // face the way the enemies come
            const bool up = jump || (climb && floor_above() >= 0);
            // A rise or a drop starts on a fresh press.
            if (up && !(last_ & kButtonUp)) b |= kButtonUp;
            else if (drop && !(last_ & kButtonDown)) b |= kButtonDown;
        }
        last_ = b;
        return b;
    }

private:
    static const uint8_t* standing_wall() {
        if (mem.scroll_mode != 1) return nullptr;
        const uint8_t* upper = nullptr;
        for (int i = 0; i < kGroundObjects; ++i) {
            const uint8_t* r = mem.ground_objects + i * kGroundRecordSize;
            if (r[ground::kFlags] == 0 || r[ground::kType] != 2 || screen_x_at(r + ground::kX) >= 256) continue;
            if (r[ground::kY] < 0x30) return r;
            upper = r;
        }
        return upper;
    }
    // An item in view to take: any but the graded ones until the carrier has
    // been seen (those are let go, to see it come).
    static const uint8_t* item_to_fetch(bool carrier_seen) {
        for (int i = 0; i < kItems; ++i) {
            const uint8_t* r = mem.items + i * kObjectRecordSize;
            if (r[obj::kState] != 1 || !on_screen(r)) continue;
            if (ordinary_item(r[obj::kFlag3]) && !carrier_seen) continue;
            return r;
        }
        return nullptr;
    }
    static const uint8_t* item_to_let_go(bool carrier_seen) {
        if (carrier_seen) return nullptr;
        for (int i = 0; i < kItems; ++i) {
            const uint8_t* r = mem.items + i * kObjectRecordSize;
            if (r[obj::kState] == 1 && on_screen(r) && ordinary_item(r[obj::kFlag3])) return r;
        }
        return nullptr;
    }

    uint16_t last_ = 0;
};

// The platform layer's pad buffers as a pad with these buttons down fills them
// (active low, high byte first); the second pad is not there.
void pad_holds(uint16_t buttons) {
    const uint16_t word = static_cast<uint16_t>(~buttons);
    pad_buffers[0] = PsxPadBuffer{0, kPadDigital, {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)}, {}};
    pad_buffers[1] = PsxPadBuffer{0xFF, 0, {0xFF, 0xFF}, {}};
}

// ---------------------------------------------------------------------------
// The log of what the game showed

struct Entry {
    std::string what;
    std::vector<int> sections;  // where it was on the screen, in order
    int met = 0;                // how many came on the screen
    int done = 0;               // how many were shot down, taken or broken
};

class Log {
public:
    Entry& operator[](const std::string& what) {
        for (Entry& e : entries_)
            if (e.what == what) return e;
        entries_.push_back(Entry{what, {}, 0, 0});
        return entries_.back();
    }
    void seen(const std::string& what) {
        std::vector<int>& s = (*this)[what].sections;
        if (s.empty() || s.back() != mem.stage_number) s.push_back(mem.stage_number);
    }
    const std::vector<Entry>& entries() const { return entries_; }
    std::string text() const {
        std::string t;
        for (const Entry& e : entries_) {
            char line[64];
            std::snprintf(line, sizeof line, "%-24s met %4d, done %4d; sections", e.what.c_str(), e.met, e.done);
            t += line;
            for (int s : e.sections) t += " " + std::to_string(s);
            t += "\n";
        }
        return t;
    }

private:
    std::vector<Entry> entries_;
};

// Watches the records of one kind: a record counts as met the first frame it
// is live on the screen after it was placed (or filled anew: `identity`
// changed), and as done when `done` first holds for it.
class Watch {
public:
    explicit Watch(int count)
        : met_(static_cast<size_t>(count)), done_(static_cast<size_t>(count)), identity_(static_cast<size_t>(count)) {}
    void step(Log& log, int i, bool placed, int identity, bool live, bool done, const std::string& name) {
        if (!placed || identity != identity_[i]) met_[i] = done_[i] = false;
        identity_[i] = identity;
        if (!placed) return;
        if (live) {
            log.seen(name);
            if (!met_[i]) ++log[name].met;
            met_[i] = true;
        }
        if (met_[i] && done && !done_[i]) {
            ++log[name].done;
            done_[i] = true;
        }
    }

private:
    std::vector<bool> met_, done_;
    std::vector<int> identity_;
};

struct Group {
    const char* name;
    uint8_t* first;
    int count;
    int size;
};

std::string item_name(uint8_t kind) {
    if (kind < 10) return "item: graded";
    if (kind == 10) return "item: levelled";
    if (kind == 0xFF) return "item: special";
    return "item: stage end";
}

class Observer {
public:
    Observer() {
        for (const Group& g : groups_) watches_.emplace_back(g.count);
        // The order of the log.
        for (const Group& g : groups_) log[g.name];
        for (uint8_t kind : {0, 10, 0xFF, 0xFE}) log[item_name(kind)];
        for (const char* name : {"item carrier", "tally bonus", "two-stage bonus", "wall"}) log[name];
    }

    void frame() {
        for (size_t k = 0; k < std::size(groups_); ++k) {
            const Group& g = groups_[k];
            for (int i = 0; i < g.count; ++i) {
                const uint8_t* r = g.first + i * g.size;
                const uint8_t state = r[obj::kState];
                // Started (not just placed), in view, and not yet marked hit.
                const bool live = state == 1 && on_screen(r) && r[obj::kY] < 0xF0;
                watches_[k].step(log, i, state != 0, 0, live, state == 2, g.name);
            }
        }
        for (int i = 0; i < kItems; ++i) {
            const uint8_t* r = mem.items + i * kObjectRecordSize;
            const std::string name = item_name(r[obj::kFlag3]);
            // A release launches an item over whatever its slot held: a new
            // kind is a new item.
            items_.step(log, i, r[obj::kState] != 0, r[obj::kFlag3], r[obj::kState] == 1 && on_screen(r),
                        r[obj::kState] == 2, name);
        }
        const uint8_t* carrier = mem.special_carrier;
        carrier_.step(log, 0, carrier[obj::kState] != 0, 0, carrier[obj::kState] != 0 && on_screen(carrier),
                      carrier[obj::kAction] == 2, "item carrier");
        for (int i = 0; i < kGroundObjects; ++i) {
            const uint8_t* r = mem.ground_objects + i * kGroundRecordSize;
            const char* names[3] = {"tally bonus", "two-stage bonus", "wall"};
            const uint8_t type = r[ground::kType];
            if (type > 2) continue;
            const bool in_view = screen_x_at(r + ground::kX) < 256;
            // Taken (a tally bonus), touched (a two-stage one), broken (a wall).
            const bool done = type == 0 ? r[ground::kCounter] >= 4 : type == 1 ? r[ground::kCounter] >= 2
                                                                              : (r[ground::kFlags] & 4) != 0;
            // The ring of records is refilled in place: a new world X is a new object.
            ground_.step(log, i, r[ground::kFlags] != 0, be16(r + ground::kX), in_view, done, names[type]);
        }
    }

    bool carrier_seen() { return log["item carrier"].met > 0; }

    Log log;

private:
    const Group groups_[11] = {
        {"wave A", mem.wave_a, kWaveA, kObjectRecordSize},
        {"wave B", mem.wave_b, kWaveB, kObjectRecordSize},
        {"wave C", mem.wave_c, kWaveC, kObjectRecordSize},
        {"wave D", mem.wave_d, kWaveD, kObjectRecordSize},
        {"wave E", mem.wave_e, kWaveE, kObjectRecordSize},
        {"wave F", mem.wave_f, kWaveF, kObjectRecordSize},
        {"wave G", mem.wave_g, kWaveG, kObjectRecordSize},
        {"wave H", mem.wave_h, kWaveH, kObjectRecordSize},
        {"wave I", mem.wave_i, kWaveI, kObjectRecordSize},
        {"large enemy", mem.large_enemies, kLargeEnemies, kLargeEnemyRecordSize},
        {"large enemy's shot", mem.large_shots, kLargeShots, kObjectRecordSize},
    };
    std::vector<Watch> watches_;
    Watch items_{kItems}, carrier_{1}, ground_{kGroundObjects};
};

TEST(AllSections, APersonPlaysEverySectionAndMeetsEveryGroup) {
    harness::run_console([] {
        pellam_test::machine_started();
        pad_start();
        Person person;
        Observer seen;
        std::vector<int> sections;
        std::vector<int> holds;  // frames each wall section held the scroll
        int continues = 0, held_since = -1, frame = 0;
        bool loop_end = false;
        int stage_end_taker = 0;
        auto one_frame = [&](uint16_t buttons) {
            pad_holds(buttons);
            pellam_test::loop_frame();
            pad_read();
            ++frame;
        };
        // The attract side, then a game as the port starts one from the
        // shell's play-mode menu.
        for (int i = 0; i < 120; ++i) one_frame(0);
        play_session();
        while (!(mem.game_mode == 2 && mem.game_phase == 1 && mem.game_state == 2) && frame < 2000) one_frame(0);
        ASSERT_EQ(mem.game_state, 2) << "the game's play begins";

        while (frame < 120000) {
            const uint8_t before = continue_state[0];
            one_frame(person.buttons(frame, seen.carrier_seen()));
            if (before == kStatusCountdown && continue_state[0] == kStatusPlaying) ++continues;
            ASSERT_EQ(mem.game_phase, 1) << "the game went on at frame " << frame;
            if (mem.game_state == 4 && !loop_end) {
                loop_end = true;
                stage_end_taker = mem.stage_end_player;
            }
            // What play shows: the play itself, and the loop end's first
            // frames (before its own figures come up).
            if (mem.game_state == 2 || (mem.game_state == 4 && mem.game_substate == 0)) seen.frame();
            if (mem.game_state != 2) continue;
            if (sections.empty() || sections.back() != mem.stage_number) sections.push_back(mem.stage_number);
            if (mem.scroll_mode == 1 && held_since < 0) held_since = frame;
            if (mem.scroll_mode != 1 && held_since >= 0) {
                holds.push_back(frame - held_since);
                held_since = -1;
            }
            if (loop_end && mem.loop_count == 1) break;
        }
        const std::string log = seen.log.text();
        std::printf("%d frames, %d continues; the scroll held for", frame, continues);
        for (int h : holds) std::printf(" %d", h);
        std::printf(" frames\n%s", log.c_str());

        // Sections 0 to 25 in turn, then 0 of the next loop.
        std::vector<int> all;
        for (int s = 0; s < 26; ++s) all.push_back(s);
        all.push_back(0);
        EXPECT_EQ(sections, all);
        EXPECT_TRUE(loop_end);
        EXPECT_EQ(mem.loop_count, 1);
        // Each wall section held the scroll, and shooting its walls down
        // ended most holds well before their time (20 x 64 frames) ran out.
        ASSERT_EQ(holds.size(), 6u);
        int shot_down = 0;
        for (int h : holds) shot_down += h < 19 * 64;
        EXPECT_GE(shot_down, 4);
        EXPECT_EQ(stage_end_taker, 1) << "the stage-end item was taken by player 1";

        for (const Entry& e : seen.log.entries()) {
            EXPECT_GT(e.met, 0) << e.what << " never came\n" << log;
            EXPECT_GT(e.done, 0) << e.what << ": none shot down, taken or broken\n" << log;
        }
    });
}

}  // namespace
