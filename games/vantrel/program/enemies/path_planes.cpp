// Path planes: the start of each path type, the entry flight onto the
// playfield, the on-screen handlers that set up the flight, the script's
// segments, and the squadron members' step scripts.
#include "games/vantrel/program/enemies/path_planes.h"

#include <cstdlib>

#include "games/vantrel/data/enemy_paths.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/formation.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

namespace {

// The entries are even because blink_step flips attribute bit 0: palette 2 alternates with 3.
constexpr uint8_t kPalettes[4] = {0, 2, 4, 0};
// Stages below this (by game level) are early: their side starts lie higher.
constexpr uint8_t kEarlyStageLimit[4] = {2, 13, 32, 32};
// The entry steps (dy, dx) by step number.
constexpr int8_t kEntrySteps[8][2] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

void set_code(EnemyObject& o) { o.sprite.code = heading_sprite_code(o); }

void top_start(EnemyObject& o, uint8_t x, uint8_t heading) {
    o.sprite.x = x;
    o.heading = heading;
    o.sprite.code = 32;
    object_set_y9(o, 255);
    o.c22 = 6;
    o.motion = 2;
}

void start_type(EnemyObject& o, int row, uint8_t r) {
    switch (o.path_type) {
    case 0:
        // Bit 6 of r picks the side: x is 8-71 or 168-231, never the middle.
        top_start(o, static_cast<uint8_t>(8 + (r & 63) + ((r & 64) != 0 ? 160 : 0)), 12);
        break;
    case 1: top_start(o, static_cast<uint8_t>(48 + (r & 127)), 32); break;
    case 2: top_start(o, static_cast<uint8_t>(80 + (r & 127)), 32); break;
    case 3: side_start(o, row, static_cast<SideStart>((r & 12) / 4)); break;
    case 4: side_start(o, row, static_cast<SideStart>(4 + (((r + frame_counter) / 4) & 3))); break;
    default: {
        // Bit 3 of r both adds 8 to y and picks the side, so starts from the right lie at 136-143
        // or 152-159.
        object_set_y9(o, 128 + (r & 31));
        uint8_t motion = o.motion & 0x80;
        if ((r & 8) != 0) {
            o.sprite.x = 239;
            o.c22 = 5;
            o.sprite.code = 16;
            o.heading = 24;
            motion |= 1;
        } else {
            o.sprite.x = 1;
            o.c22 = 4;
            o.sprite.code = 48;
            o.heading = 40;
        }
        // Mirrored, unless the script turns into a type-3 flight later.
        if (o.path.get()[2] != 3) motion |= 8;
        o.motion = motion;
        break;
    }
    }
    o.state = 1;
}

// The approach code of a type-0 plane: 4 when it lies as far across as up or
// down from the player (in 8 and 16 pixel units), else bit 1 when it is right
// of the player and bit 0 when it is nearer across.
uint8_t approach_code(const EnemyObject& o) {
    // A plane 80 pixels right of the player's centre line and 160 lines higher has f = v = 10 and
    // gets 4. At 40 pixels f is 5, which gives 2 + 1 = 3: a drift to the left every frame in
    // type0_flight.
    const int f = std::abs(o.sprite.x - (player_x + 8)) / 8;
    const int v = std::abs(o.sprite.y - player_y) / 16;
    if (f == v) return 4;
    return static_cast<uint8_t>((o.sprite.x > player_x + 8 ? 2 : 0) | (f < v ? 1 : 0));
}

uint8_t roll_heading(uint8_t h) {
    // The quarters 0, 4, 8, 12 become 16, 24, 32, 40, each the first frame of a group of eight
    // that turn_frame can run through.
    if (h < 16) return static_cast<uint8_t>(2 * (h & 12) + 16);
    return h;
}

void group_member_left(EnemyObject& o) {
    // A member's script field points to its group's record, whose byte 1 counts the members left.
    // object_free leaves that field alone, so this works after the member was freed, but must run
    // once for each member.
    uint8_t* group = const_cast<uint8_t*>(o.script.get());
    if (--group[1] == 0) group_gone = 1;
}

void group_member_seen(EnemyObject& o) {
    if (below_bottom(o)) return;
    o.status &= static_cast<uint8_t>(~kObjFlag4);
    // Bit 4 of motion moves the member to the flight branch of group_member_step, where edges and
    // fire count.
    o.motion |= 0x10;
    if (o.group < 96 && (o.motion & 15) == 4) extra_life_shown = 4;
}

int8_t member_dx(const EnemyObject& o) {
    const auto dx = static_cast<int8_t>(o.path.get()[1]);
    return (o.motion & 0x20) != 0 ? static_cast<int8_t>(-dx) : dx;
}

}  // namespace

void path_lookup(EnemyObject& o) {
    const uint8_t* script = kPathTable[o.path_id % kPathCount];
    // Byte 0 is the first flight type; path then points to the type of the next segment, which
    // path_next_segment reads.
    o.path_type = script[0];
    o.path = script + 1;
}

void path_plane_start(int row) {
    EnemyObject& o = enemy_objects[row];
    count_appeared();
    o.blink = 1;
    o.hits = 0;
    // Group members skip the path lookup, so their path and the counters c21, c22 and c24 must be
    // set before this runs.
    if (o.group >= 32) {
        o.state = 1;
        return;
    }
    // The upper half of the attribute is kept because it holds bit 8 of y.
    o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & 0xF0) | kPalettes[o.colour & 3]);
    if ((o.family & kFormationFlyer) != 0) {
        formation_start(row);
        return;
    }
    path_lookup(o);
    current_object = &o;
    current_row = row;
    start_type(o, row, object_random(row));
}

void side_start(EnemyObject& o, int row, SideStart start) {
    const bool early = stage_index < kEarlyStageLimit[game_level & 3];
    const int s = frame_counter & 31;
    const int t = s + (player_x & 31);
    struct Start {
        uint8_t x;
        int early_y, late_y;  // plus s for A and H, t for the others
        bool by_s;
        uint8_t heading, step, motion;
        bool timed;  // a timed straight run first
    };
    // Entries n and 7 - n mirror each other: opposite edge, same heights, mirror bit set in the
    // second half. Type 3 draws from 0-3 and type 4 from 4-7.
    static constexpr Start kStarts[8] = {
        {1, 224, 144, true, 8, 0, 2, false},     {239, 128, 80, false, 0, 3, 3, false},
        {239, 128, 88, false, 4, 5, 1, true},    {239, 144, 104, false, 4, 5, 1, false},
        {1, 144, 104, false, 12, 4, 8, false},   {1, 128, 88, false, 12, 4, 8, true},
        {1, 128, 80, false, 0, 2, 11, false},    {239, 224, 144, true, 8, 1, 10, false}};
    const Start& k = kStarts[static_cast<int>(start) & 7];
    o.sprite.x = k.x;
    // With frame_counter 10 and player_x 40, t is 10 + 8 = 18, so start 1 lies at 146 in an early
    // stage and 98 in a late one.
    object_set_y9(o, static_cast<unsigned>((early ? k.early_y : k.late_y) + (k.by_s ? s : t)) & 0xFF);
    o.heading = k.heading;
    o.c22 = k.step;
    o.motion = static_cast<uint8_t>((o.motion & 0x80) | k.motion);
    if (k.timed) {
        o.family |= 0x08;
        // The run is 2-33. Family bit 3 outlasts path_on_screen, whose masks for types 3 and 4
        // keep it.
        o.c25 = static_cast<uint8_t>(2 + (object_random(row) & 31));
    }
    o.speed = 2;
    o.c21 = 0;
    set_code(o);
}

void path_plane_enter(int row) {
    EnemyObject& o = enemy_objects[row];
    if (o.group >= 32) {
        group_member_step(o);
        return;
    }
    if ((o.family & kFormationFlyer) != 0) {
        formation_enter(row);
        return;
    }
    const int8_t* step = kEntrySteps[o.c22 & 7];
    const int moved = object_move(o, step[1], step[0]);
    if ((o.status & kObjActive) == 0) return;  // left the playfield
    // Only a plane in the band below the bottom edge goes on entering; for others the first step
    // sets up the flight.
    if (!below_bottom(o)) {
        o.c21 = 0;
        path_on_screen(o);
    }
    if (moved == 0) sprite_put(o.sprite);
}

// Runs at the end of the entry and again for each new segment. Each flight type numbers its
// headings differently, so the old heading is converted before set_code looks up the picture.
void path_on_screen(EnemyObject& o) {
    uint8_t h = o.heading;
    switch (o.path_type) {
    case 0:
        o.motion &= 0x8B;
        o.family = static_cast<uint8_t>((o.family & 0xC0) | approach_code(o));
        o.c25 = 0;
        o.c22 = 0;
        o.speed = 2;
        // Type 0 headings start at 48: 12 from a top start becomes 48 + 24 = 72, and 40 also
        // becomes 72.
        if (h < 48)
            h = (h & 60) < 16 ? static_cast<uint8_t>(48 + 2 * (h & 60)) : static_cast<uint8_t>((h & 60) + 32);
        else
            h &= 124;
        break;
    case 1:
    case 2:
        if (o.path_type == 2) o.motion |= 8;
        o.motion &= o.path_type == 2 ? 0x8B : 0x83;
        o.family &= 0xC0;
        o.c21 = o.c22 = o.c23 = 0;
        o.speed = 2;
        if (h < 16)
            h = roll_heading(h);
        else if (h > 48)
            h = static_cast<uint8_t>(((h - 48) & 24) + 16);
        break;
    case 3:
    case 4:
        if (o.path_type == 4) o.motion |= 8;
        o.motion &= o.path_type == 4 ? 0x8B : 0x83;
        o.speed = 2;
        // A swooping plane keeps its roller bit.
        o.family &= object_family(o) == kFamilySwoop ? 0xD8 : 0xC8;
        // This undoes roll_heading: 40 gives 24 / 2 = 12. Side starts are below 16 already.
        if (h > 15) h = static_cast<uint8_t>(((h - 16) & 24) / 2);
        break;
    default:
        o.motion &= static_cast<uint8_t>(~0x10);
        o.c22 = 4;
        // A count of 1 turns the heading off its multiple of 8 in the first flight frame;
        // otherwise type5_flight would ask for the next segment before any roll.
        o.c23 = 1;
        if (h < 16)
            h = roll_heading(h);
        else if (h >= 48)
            h = static_cast<uint8_t>((((h & 124) - 48) ^ 16) + 16);
        o.speed = 2;
        break;
    }
    o.heading = h;
    set_code(o);
    o.state = 2;
}

int path_next_segment(EnemyObject& o) {
    const uint8_t type = o.path.get()[0];
    // Type 255 ends the script. On 0 nothing has changed, so callers may ask again later.
    if (type == 255 || retreat != 0) return 0;
    o.path = o.path.get() + 1;
    o.path_type = type;
    o.state = 1;
    path_on_screen(o);
    return 1;
}

void path_plane_fly(int row) {
    EnemyObject& o = enemy_objects[row];
    shot_hit_test(o);
    if (o.group >= 32) {
        group_member_step(o);
        return;
    }
    if ((o.family & kFormationFlyer) != 0) {
        formation_fly(row);
        return;
    }
    path_flight(o);
}

uint8_t heading_mirror(const EnemyObject& o, uint8_t h) {
    if ((o.motion & 0x20) == 0) return h;
    // Heading 4 becomes 12 here, and 24 becomes 40 on the next line. member_dx negates dx by the
    // same motion bit, so picture and movement agree.
    if (h < 16) return static_cast<uint8_t>(-h & 15);
    if ((h & 8) != 0) return static_cast<uint8_t>(((h - 16) ^ 16) + 16);
    if (h >= 32 && h <= 39 && (o.group & 0x40) != 0 && (o.motion & 15) == 3)
        return static_cast<uint8_t>((-h & 7) | 32);
    return h;
}

void group_member_step(EnemyObject& o) {
    if (o.state == 1 || (o.motion & 0x10) == 0) {
        if ((o.group >> 6) == 2) {  // waits in place
            sprite_put(o.sprite);
            return;
        }
        // c22 delays the member, unmoved and undrawn; only then does c21 count its entry moves.
        if (o.state == 1 && o.c22 != 0) {
            --o.c22;
            return;
        }
        object_move_xy(o, member_dx(o), static_cast<int8_t>(o.path.get()[0]));
        if (o.state == 1 && --o.c21 == 0) o.state = 2;
        group_member_seen(o);
        sprite_put(o.sprite);
        return;
    }
    // In flight on the playfield: it fires, and leaves at the edges.
    enemy_fire(o, plane_fire_interval, static_cast<uint8_t>(o.sprite.x + 8), o.sprite.y);
    const int moved = object_move(o, member_dx(o), static_cast<int8_t>(o.path.get()[0]));
    // object_move leaves live_enemy_count alone for groups of 32 and up, so the departure is
    // booked in the group's record instead.
    if ((o.status & kObjActive) == 0) {
        group_member_left(o);
        return;
    }
    if (--o.c24 == 0) group_member_path_next(o);
    if (moved == 0) sprite_put(o.sprite);
}

void group_member_path_next(EnemyObject& o) {
    const uint8_t* step = o.path.get();
    switch (step[2]) {
    case 0: o.c24 = 127; return;  // the last step goes on
    case 255:
        // The duration depends on the member's number in the low bits of group, so members sharing
        // a script can turn at different times. This form is a byte longer, hence step + 5.
        o.c24 = kGroupDurations[step[3] % kGroupDurationLists][o.group & 15];
        o.heading = heading_mirror(o, step[4]);
        o.path = step + 5;
        break;
    default:
        o.c24 = step[2];
        o.heading = heading_mirror(o, step[3]);
        o.path = step + 4;
        break;
    }
    set_code(o);
}

}  // namespace vantrel
