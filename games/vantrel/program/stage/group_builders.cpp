// The group builders of the wave spawner, small machines run by their
// request bytes: reserve the records, take the sprites, launch. The squadron
// (5 or 10 path planes flying a shared group step script), the formation
// wave of two-sprite bombers, the large and giant bombers, the bonus plane.
#include <cstring>

#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

// Turns spawn requests into live enemy records over repeated calls. A squadron or formation call
// reserves at most one record and one sprite entry, then returns; progress stays in a static
// reservation, so a full table only delays the launch. Once all pieces are held, the records are
// filled from the stage tables, their status is written last and the request byte is cleared. The
// two bombers keep their reserved row between calls in the same way, while the bonus plane needs
// everything in one call. Size and variant are read again on each call, so the request must not
// change before the launch.
uint8_t formation_wave_counter = 0;
uint8_t squadron_counter_pos = 0;
uint8_t squadron_counters[16] = {};

namespace {

constexpr int kMaxMembers = 10;
constexpr uint8_t kOriginCounterB = 8, kOriginHighB = 9, kOriginCounterA = 12, kOriginHighA = 13;

// Start point of a group: the formation table's offsets are added to y and x with 8-bit
// wrap-around, and third goes unchanged into c21 of each member.
struct Origin {
    uint8_t y, x, third;
};

// A builder's reservation lists: per member its record (row x 4 + 1, 0 none)
// and its sprite entries (kNoSprite none).
struct Reservation {
    int reserved = 0;
    uint8_t member[kMaxMembers] = {};
    uint8_t sprite[kMaxMembers] = {};
    uint8_t sprite2[kMaxMembers] = {};
    // Holds the origin fixed while the sprites are collected, since the frame counter and random
    // pool move on between calls.
    bool origin_taken = false;
    Origin origin{};
    int range = 3;
};

Reservation g_squadron;
Reservation g_formation;
// -1 means that no record is reserved yet, because 0 is a valid row.
int g_large_row = -1;
uint8_t g_large_sprites[4];
int g_large_taken = 0;
int g_giant_row = -1;

void reservation_clear(Reservation& r) {
    r = Reservation{};
    std::memset(r.sprite, kNoSprite, sizeof r.sprite);
    std::memset(r.sprite2, kNoSprite, sizeof r.sprite2);
}

// Undoes the packing: row 3 is stored as 13, and 13 >> 2 gives 3 again.
int row_of(uint8_t member) { return member >> 2; }

// One record a call until `size` are reserved; true when all are.
bool reserve(Reservation& r, int size) {
    if (r.reserved >= size) return true;
    int row = 0;
    if (object_slot_alloc(&row) != 0) return false;
    r.member[r.reserved++] = static_cast<uint8_t>(row * 4 + 1);
    // The call that takes the last record already returns true, so the caller goes on to the
    // sprites in that same call.
    return r.reserved >= size;
}

// An origin counter pair of the random pool: low + 1, and the high byte + 1
// (+ 1 more when the low byte wrapped). The new low byte.
uint8_t origin_advance(int low, int high) {
    // From low 0xFF and high 0x10 the pair becomes 0x00 and 0x12; without a wrap high goes up by
    // 1.
    const uint8_t s = static_cast<uint8_t>(random_pool[low] + 1);
    random_pool[low] = s;
    random_pool[high] = static_cast<uint8_t>(random_pool[high] + 1 + (s == 0 ? 1 : 0));
    return s;
}

// Indices 0 to 4 depend on the frame counter or the random pool, the higher ones give constants.
// squadron_build relies on this: above 4 it may ask again for each member and still get the same
// point.
Origin squadron_origin(int index) {
    switch (index) {
        case 0: return {static_cast<uint8_t>(0xD0 + (frame_counter & 15)), 0, 16};
        case 1: return {static_cast<uint8_t>(0xC0 + (frame_counter & 31)), 0, 8};
        case 2:
        case 3: {
            // Gives y from 0x80 to 0x9F and third from 8 to 23.
            const uint8_t s = origin_advance(kOriginCounterA, kOriginHighA);
            return {static_cast<uint8_t>(0x80 + (s & 31)), 0, static_cast<uint8_t>((random_pool[kOriginHighA] & 15) + 8)};
        }
        case 4: {
            const uint8_t s = origin_advance(kOriginCounterB, kOriginHighB);
            uint8_t x;
            // A ship near either edge gives x from 92 to 148 in steps of 8. Otherwise the steps
            // are 4, from 92 to 120 with the ship at 70 or more and from 120 to 148 with it at 60
            // to 69.
            if (player_x < 60 || player_x > 147)
                x = static_cast<uint8_t>((s & 0x38) + 92);
            else
                x = static_cast<uint8_t>(((s >> 2) & 7) * 4 + (player_x >= 70 ? 92 : 120));
            return {0, x, static_cast<uint8_t>((random_pool[kOriginHighB] & 15) + 8)};
        }
        case 5: return {72, 0, 8};
        case 6:
        case 8: return {0, 24, 8};
        case 7:
        case 11: return {0, 40, 8};
        case 9: return {160, 0, 8};
        case 10: return {240, 24, 8};
        default: return {224, 0, 8};
    }
}

}  // namespace

// Empties only the builders' own lists; the marks in the enemy records and in sprite_slot_used
// stay as they are.
void builders_clear() {
    reservation_clear(g_squadron);
    reservation_clear(g_formation);
    g_large_row = -1;
    g_large_taken = 0;
    g_giant_row = -1;
}

void formation_counters_clear() {
    formation_wave_counter = 0;
    squadron_counter_pos = 0;
}

// Without a failed allocation this takes twice the size in calls: for five planes, calls 1 to 5
// reserve records, calls 5 to 9 take sprites and call 10 launches.
void squadron_build() {
    const int size = (squadron_param & 0xE0) == 0x60 ? 10 : 5;
    Reservation& r = g_squadron;
    if (!reserve(r, size)) return;
    squadron_state |= 0x40;
    const int variant = squadron_state & 0x0F;
    // Squadrons of ten use the tables from index 5 on, capped at 12: variant 3 gives 8, variant 9
    // gives 12.
    const int index = variant + (size == 10 ? 5 : 0) > 12 ? 12 : variant + (size == 10 ? 5 : 0);
    for (int n = 0; n < size; ++n) {
        if (r.sprite[n] != kNoSprite) continue;
        if (!r.origin_taken || index > 4) {
            r.origin = squadron_origin(index);
            r.origin_taken = true;
        }
        uint8_t entry = 0;
        if (sprite_slot_alloc(3, &entry) != 0) return;
        r.sprite[n] = static_cast<uint8_t>(entry);
        return;  // one member a call
    }
    squadron_state |= 0x20;
    const uint8_t* formation =
        size == 10 ? data::kSquadronFormationsOfTen[index - data::kFirstIndexOfTen] : data::kSquadronFormations[index];
    // The members share one pair of counter bytes through their script pointer. The 16 bytes hold
    // eight pairs used in rotation, so the ninth squadron takes the first pair again.
    uint8_t* counter = &squadron_counters[squadron_counter_pos];
    for (int n = 0; n < size; ++n) {
        EnemyObject& o = enemy_objects[row_of(r.member[n])];
        o.sprite.slot = static_cast<uint8_t>(r.sprite[n] * 4);
        o.motion = static_cast<uint8_t>(variant);
        o.group = static_cast<uint8_t>((squadron_param & 0xF0) | n);
        // Ten planes all follow path 0 of their index, while in a squadron of five each member has
        // its own. The two leading bytes are start values and the steps begin after them.
        const uint8_t* path = data::kSquadronPaths[index][size == 10 ? 0 : n];
        o.c24 = path[0];
        o.heading = path[1];
        o.path = path + 2;
        o.colour = 2;
        o.score_class = 2;
        o.script = counter;
        const uint8_t* e = formation + 4 * n;
        o.sprite.y = static_cast<uint8_t>(r.origin.y + e[0]);
        o.sprite.x = static_cast<uint8_t>(r.origin.x + e[1]);
        o.c21 = r.origin.third;
        o.c22 = e[2] & 0x7F;
        if ((e[2] & 0x80) != 0) o.motion |= 0x20;
        o.sprite.attr = e[3];
        o.sprite.code = data::kHeadingCodes[o.heading & 15];
        o.state = 0;
        o.hits = 0;
        o.family = 0;
        o.fire_timer = 1;
    }
    counter[0] = counter[1] = static_cast<uint8_t>(size);
    squadron_counter_pos = static_cast<uint8_t>((squadron_counter_pos + 2) & 15);
    // Done after all records are filled. 0x11 drops the reservation bit 0x20 but sets bit 0, which
    // also keeps object_slot_alloc away from the record.
    for (int n = 0; n < size; ++n) enemy_objects[row_of(r.member[n])].status = 0x11;
    reservation_clear(r);
    squadron_state = 0;
}

namespace {

// With bit 7 clear the low three bits are the size, 0 to 7. With it set, bits 5 and 6 select 1, 2,
// 3 or 5: 0xA0 gives 2 and 0xE0 gives 5.
int formation_size() {
    if ((formation_param & 0x80) == 0) return formation_param & 7;
    const int bits = (formation_param >> 5) & 3;
    return bits == 3 ? 5 : bits + 1;
}

Origin formation_origin(int* range) {
    *range = 3;
    if ((formation_param & 0x80) == 0) {
        // Successive waves alternate between left and right and creep to the right: x is 32, 177,
        // 33, 178 and so on, until the offset wraps after 15.
        const uint8_t w = formation_wave_counter++;
        const auto offset = static_cast<uint8_t>(((w + 1) >> 1) & 15);
        return {0, static_cast<uint8_t>((w & 1) != 0 ? 176 + offset : 32 + offset), 16};
    }
    switch (formation_param & 7) {
        case 4: {
            // The range follows x because it picks the sprite entries tried first: up to 97 it is
            // 16-17, up to 128 just the common 4-15, beyond that 24-25.
            const auto x = static_cast<uint8_t>((frame_counter / 16) * 4 + 48);
            *range = x <= 97 ? 2 : x <= 128 ? 3 : 1;
            return {225, x, 8};
        }
        case 0: return {225, 32, 8};
        case 1: return {225, 112, 8};
        case 2: return {225, 32, 8};
        case 3: return {225, 2, 8};
        case 5: return {225, 192, 8};
        default: return {0, 0, 8};
    }
}

}  // namespace

// Each member needs two sprite entries, taken one a call, so a wave launches after three calls per
// member at the earliest. A size of 0 drops the request at once.
void formation_wave_build() {
    const int size = formation_size();
    Reservation& r = g_formation;
    if (size == 0) {
        reservation_clear(r);
        formation_state = 0;
        return;
    }
    if (!reserve(r, size)) return;
    for (int n = 0; n < size; ++n) {
        if (r.sprite[n] != kNoSprite && r.sprite2[n] != kNoSprite) continue;
        if (!r.origin_taken) {
            r.origin = formation_origin(&r.range);
            r.origin_taken = true;
        }
        uint8_t entry = 0;
        if (sprite_slot_alloc(r.range, &entry) != 0) return;
        (r.sprite[n] == kNoSprite ? r.sprite[n] : r.sprite2[n]) = static_cast<uint8_t>(entry);
        return;
    }
    // Without bit 7 the origin's x is 32-47 or 176-191, so the shift by 7 gives table 0 for the
    // left side and 1 for the right.
    const uint8_t* table = (formation_param & 0x80) != 0 ? data::kFormationVariantTables[formation_param & 7]
                                                          : data::kFormationTables[r.origin.x >> 7];
    const auto colour = static_cast<uint8_t>((formation_state >> 5) & 3);
    for (int n = 0; n < size; ++n) {
        EnemyObject& o = enemy_objects[row_of(r.member[n])];
        o.sprite.slot = static_cast<uint8_t>(r.sprite[n] * 4);
        o.sprite2.slot = static_cast<uint8_t>(r.sprite2[n] * 4);
        // Mask 0x98 leaves the low three bits free for the member number.
        o.group = static_cast<uint8_t>((formation_param & 0x98) | n);
        o.colour = colour;
        o.score_class = colour;
        const uint8_t* e = table + 4 * n;
        o.sprite.y = static_cast<uint8_t>(r.origin.y + e[0]);
        o.sprite.x = static_cast<uint8_t>(r.origin.x + e[1]);
        o.c21 = r.origin.third;
        o.c22 = static_cast<uint8_t>((e[2] & 0x7F) * 4);
        o.motion = static_cast<uint8_t>(((e[2] & 0x80) != 0 ? 0x20 : 0) | (formation_param & 7));
        o.sprite.attr = static_cast<uint8_t>(e[3] | colour * 2);
        o.state = 0;
        o.hits = 0;
        o.family = 0xC0;
        o.fire_timer = 1;
    }
    for (int n = 0; n < size; ++n) enemy_objects[row_of(r.member[n])].status = 0x11;
    reservation_clear(r);
    formation_state = 0;
}

// Takes as many of the four sprite entries as it can in one call. g_large_taken keeps the count,
// so a later call continues where this one ran out.
void large_bomber_build() {
    if (g_large_row < 0) {
        int row = 0;
        if (object_slot_alloc(&row) != 0) return;
        g_large_row = row;
        g_large_taken = 0;
        // Marks the plane and its parts as having no sprite while the entries are still being
        // collected.
        enemy_objects[row].sprite.slot = kNoSprite;
        for (SpriteSlot& p : large_bomber_parts) p.slot = kNoSprite;
    }
    while (g_large_taken < 4) {
        uint8_t entry = 0;
        if (sprite_slot_alloc_high(&entry) != 0) return;
        g_large_sprites[g_large_taken++] = static_cast<uint8_t>(entry);
    }
    EnemyObject& o = enemy_objects[g_large_row];
    const auto colour = static_cast<uint8_t>(large_bomber_state & 3);
    // The first entry goes to the plane itself, the other three to its parts.
    o.sprite.slot = static_cast<uint8_t>(g_large_sprites[0] * 4);
    for (int p = 0; p < 3; ++p) {
        large_bomber_parts[p].slot = static_cast<uint8_t>(g_large_sprites[p + 1] * 4);
        large_bomber_parts[p].attr = static_cast<uint8_t>(colour * 2);
    }
    o.family = 0;
    o.score_class = colour;
    o.colour = colour;
    o.sprite.attr = static_cast<uint8_t>(colour * 2);
    o.state = 0;
    o.status = 0x41;
    g_large_row = -1;
    large_bomber_state = 0;
}

void giant_bomber_build() {
    if (g_giant_row < 0) {
        // Cleared before the wait below, so that a bit left from an earlier escort movement can't
        // pass as the arrival this build waits for.
        escort_left.arrived &= static_cast<uint8_t>(~1);
        escort_right.arrived &= static_cast<uint8_t>(~1);
        large_plane_mark = 1;
        int row = 0;
        if (object_slot_alloc(&row) != 0) return;
        g_giant_row = row;
        enemy_objects[row].sprite.slot = kNoSprite;
        return;
    }
    // Nothing is taken until both escorts have arrived, no escort shot is in flight and sprite
    // entries 16 to 31 are all free; the giant then claims the whole block at once.
    if ((escort_left.arrived & 1) == 0 || (escort_right.arrived & 1) == 0) return;
    for (int i = 3; i < 9; ++i)
        if ((player_shots[i].flags & kShotInFlight) != 0) return;
    for (int e = 16; e < 32; ++e)
        if ((sprite_slot_used[e] & 0x80) != 0) return;
    for (int e = 16; e < 32; ++e) sprite_slot_used[e] |= 0x80;
    EnemyObject& o = enemy_objects[g_giant_row];
    const auto colour = static_cast<uint8_t>(giant_state & 3);
    o.colour = colour;
    o.score_class = colour;
    o.sprite.attr = static_cast<uint8_t>(colour * 2);
    // Bit 3 of the request moves to bit 1 of the family: state 0x0A gives colour 2 and family
    // 0x42.
    o.family = static_cast<uint8_t>(0x40 | ((giant_state & 0x08) >> 2));
    o.state = 0;
    o.status = 0x41;
    g_giant_row = -1;
    giant_state = 0;
}

void bonus_plane_build() {
    int row = 0;
    if (object_slot_alloc(&row) != 0) return;
    uint8_t entry = 0;
    if (sprite_slot_alloc(3, &entry) != 0) {
        // Gives the record back, as nothing is remembered between calls and each retry would
        // otherwise reserve another one. The request bit stays set, so the build can be tried
        // again.
        enemy_objects[row].status &= static_cast<uint8_t>(~0x20);
        return;
    }
    EnemyObject& o = enemy_objects[row];
    object_set_sprite(row, entry);
    o.motion = 0;
    o.group = 0;
    o.state = 0;
    o.family = 0;
    bonus_plane_request &= static_cast<uint8_t>(~1);
    o.status = 0xC1;
}

}  // namespace vantrel
