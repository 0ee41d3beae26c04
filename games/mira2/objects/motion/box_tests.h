// The box tests: is a probe point inside another record's box, do two boxes
// overlap, which player or object does a box touch, and how far apart two
// things are in 32-pixel classes. They take any record with the object
// layout (a game object or a player): position, the contact box (touch_dx,
// touch_dy, touch_w, touch_h) and the probe point (probe_dx, probe_dy);
// objects also have a blocking box (block_w, block_h) centred like the
// contact box.
//
// Differences are 16-bit signed whole pixels, their absolute values compared
// with the half sizes as unsigned 16-bit numbers; a half width of 0 never
// matches.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// |a - b| < w and |c - d| < h, as the tests compare them.
bool box_within(int32_t a, int32_t b, int32_t c, int32_t d, int16_t w, int16_t h);

template <class Body>
int16_t probe_x(const Body& a) { return static_cast<int16_t>(whole_pixels(a.head.x) + a.probe_dx); }
template <class Body>
int16_t probe_y(const Body& a) { return static_cast<int16_t>(whole_pixels(a.head.y) + a.probe_dy); }
template <class Body>
int16_t touch_x(const Body& a) { return static_cast<int16_t>(whole_pixels(a.head.x) + a.touch_dx); }
template <class Body>
int16_t touch_y(const Body& a) { return static_cast<int16_t>(whole_pixels(a.head.y) + a.touch_dy); }

// a's probe point within (w, h) of b's contact-box centre.
template <class A, class B>
int probe_box_test(int16_t w, int16_t h, const A& a, const B& b) {
    return box_within(probe_x(a), touch_x(b), probe_y(a), touch_y(b), w, h) ? 1 : 0;
}
// a's probe point in b's contact box.
template <class A, class B>
int probe_in_body_box(const A& a, const B& b) { return probe_box_test(b.touch_w, b.touch_h, a, b); }
// a's probe point in b's blocking box (an object's).
template <class A>
int probe_in_block_box(const A& a, const GameObject& b) { return probe_box_test(b.block_w, b.block_h, a, b); }
// The contact-box centres of a and b within (w, h) of each other.
template <class A, class B>
int box_overlap(int16_t w, int16_t h, const A& a, const B& b) {
    return box_within(touch_x(a), touch_x(b), touch_y(a), touch_y(b), w, h) ? 1 : 0;
}

// Byte 66 of a record: the pass-through byte (a player's invuln_timer) that
// lets the prober through the pool's blocking boxes.
inline uint8_t pass_through_byte(const PlayerState& p) { return p.invuln_timer; }
inline uint8_t pass_through_byte(const GameObject& o) { return o.work[66 - 60]; }

// The player movement's test: 1 when a's probe point lies in the contact box
// of a blocker object (state 64 or more), or, unless a's pass-through byte is
// set, in the blocking box of a pool-A object in state 64 or more.
int probe_blocked_at(int16_t x, int16_t y, uint8_t pass_through);
template <class Body>
int probe_blocked(const Body& a) { return probe_blocked_at(probe_x(a), probe_y(a), pass_through_byte(a)); }

// The object families' test: 1 when a's probe point lies in the contact box
// of a player in state 64 or more; a's state when it lies in the blocking box
// of another pool-A object in state 64 or more (pairs that both have flag
// 0x80 left out); else 0.
uint8_t probe_hits_body(GameObject& a);

// The vehicles' test: a's blocking box against each player's contact box
// (state 64 or more, touch_w not 0) → 1 with out = that player; then against
// the blocking boxes of the other pool-A objects in state 64 or more (pairs
// that both have flag 0x80 left out, block_w not 0) → a's state with out =
// that object; else 0 with out = null.
uint8_t box_find_contact(GameObject& a, ObjectHead*& out);

// The family's range table: 12 x classes by 8 y classes, entry x class x 8 +
// y class.
using RangeTable = std::array<uint8_t, 96>;
// The entry for |dx| / 32 and |dy| / 32 of the two positions (unsigned 16-bit
// whole pixels); 255 when |dx| is 384 or more or |dy| 256 or more.
uint8_t range_class_lookup(const ObjectHead& a, const ObjectHead& b, const RangeTable& table);

}  // namespace mira2
