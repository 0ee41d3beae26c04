/*
 * Decides contact by comparing 16-bit distances between centres with half sizes; the yes-or-no
 * tests all go through box_within. Each search stops at its first match, and pool A comes last,
 * after the players or, for the movement probe, after the blockers. An object that searches pool A
 * is first hidden from it by LeftOut, so its own state is reported from saved_state.
 */
#include "games/mira2/objects/motion/box_tests.h"

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

namespace {

constexpr uint8_t kInPlay = 64;  // the state from which a record takes part in the tests

uint16_t distance16(int32_t a, int32_t b) {
    // The difference wraps to 16 bits, so 32767 and -32768 are 1 apart. Negating in 32 bits lets
    // -32768 become 32768.
    const int16_t d = static_cast<int16_t>(a - b);
    return static_cast<uint16_t>(d < 0 ? -static_cast<int32_t>(d) : d);
}

bool both_counted(const GameObject& a, const GameObject& b) {
    return (a.flags & kObjCountedEnemy) != 0 && (b.flags & kObjCountedEnemy) != 0;
}

// a's state taken out while it searches the pool, so that it never finds
// itself; put back by the destructor.
class LeftOut {
public:
    explicit LeftOut(GameObject& a) : a_(a) {
        // The earlier saved_state is lost. State 0 is below kInPlay, so the pool loops pass the
        // object over.
        a_.head.saved_state = a_.head.state;
        a_.head.state = 0;
    }
    ~LeftOut() { a_.head.state = a_.head.saved_state; }
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;

private:
    GameObject& a_;
};

}  // namespace

bool box_within(int32_t a, int32_t b, int32_t c, int32_t d, int16_t w, int16_t h) {
    // Strictly less: a half size of 16 takes in distances 0 to 15.
    return distance16(a, b) < static_cast<uint16_t>(w) && distance16(c, d) < static_cast<uint16_t>(h);
}

int probe_blocked_at(int16_t x, int16_t y, uint8_t pass_through) {
    ObjectArea& area = game_state.objects;
    // A null blocker pointer is passed over.
    for (GameObject* b : area.blockers)
        if (b != nullptr && b->head.state >= kInPlay &&
            box_within(x, touch_x(*b), y, touch_y(*b), b->touch_w, b->touch_h))
            return 1;
    if (pass_through != 0) return 0;
    for (const GameObject& s : area.pool_a)
        if (s.head.state >= kInPlay && box_within(x, touch_x(s), y, touch_y(s), s.block_w, s.block_h)) return 1;
    return 0;
}

uint8_t probe_hits_body(GameObject& a) {
    for (const PlayerState& p : game_state.players)
        if (p.head.state >= kInPlay && probe_in_body_box(a, p)) return 1;
    const LeftOut left_out(a);
    for (const GameObject& s : game_state.objects.pool_a)
        if (s.head.state >= kInPlay && !both_counted(a, s) && probe_in_block_box(a, s)) return a.head.saved_state;
    return 0;
}

uint8_t box_find_contact(GameObject& a, ObjectHead*& out) {
    // Half sizes are added, so 10 and 6 touch at a distance of 15 but not at 16. The sum would
    // hide a width of 0, hence the separate check.
    for (PlayerState& p : game_state.players)
        if (p.head.state >= kInPlay && p.touch_w != 0 &&
            box_overlap(static_cast<int16_t>(a.block_w + p.touch_w), static_cast<int16_t>(a.block_h + p.touch_h), a,
                        p)) {
            out = &p.head;
            return 1;
        }
    const LeftOut left_out(a);
    for (GameObject& s : game_state.objects.pool_a)
        if (s.head.state >= kInPlay && !both_counted(a, s) && s.block_w != 0 &&
            box_overlap(static_cast<int16_t>(a.block_w + s.block_w), static_cast<int16_t>(a.block_h + s.block_h), a,
                        s)) {
            out = &s.head;
            // The result is formed before the destructor runs, when a.head.state is still 0.
            return a.head.saved_state;
        }
    out = nullptr;
    return 0;
}

uint8_t range_class_lookup(const ObjectHead& a, const ObjectHead& b, const RangeTable& table) {
    const uint16_t dx = distance16(whole_pixels(a.x), whole_pixels(b.x));
    const uint16_t dy = distance16(whole_pixels(a.y), whole_pixels(b.y));
    // Keeps the index inside the 96 entries. Distances of 100 and 40 give classes 3 and 1, entry 3
    // x 8 + 1 = 25.
    if (dx / 32 >= 12 || dy / 32 >= 8) return 255;
    return table[static_cast<size_t>(dx / 32 * 8 + dy / 32)];
}

}  // namespace mira2
