#include "games/mira2/framework/common/helpers.h"

#include <cstdint>

namespace mira2 {

namespace {

// By 16 x (player 1 in play) + 48 x (player 2) + 80 x (player 3), in rows of
// 16, then by the random nibble: the player to attack, 0 for none. Rows 2
// and 7 are never chosen.
constexpr int8_t kTargetChoice[10][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3},
    {1, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3, 3},
};

// The target when no player is in play.
constexpr ObjectHead kDefaultTarget = {128, 0, 0, 192 << 16, 128 << 16};

// By quadrant q x 8 + class: q is 4 for a target to the left, 2 above, 1 when
// it lies more across than along x; the class splits the ratio of the smaller
// to the larger distance at 1/8, 3/8, 5/8 and 7/8. Classes 5-7 are never chosen.
constexpr uint8_t kDirections[64] = {
    0,  1,  2,  3,  4,  0, 0, 0,  //
    8,  7,  6,  5,  4,  0, 0, 0,  //
    0,  31, 30, 29, 28, 0, 0, 0,  //
    24, 25, 26, 27, 28, 0, 0, 0,  //
    16, 15, 14, 13, 12, 0, 0, 0,  //
    8,  9,  10, 11, 12, 0, 0, 0,  //
    16, 17, 18, 19, 20, 0, 0, 0,  //
    24, 23, 22, 21, 20, 0, 0, 0,  //
};

// The whole pixels of a 16.16 position, moved by an offset that keeps points
// a little off screen positive, as 16 bits.
uint16_t u16(unsigned v) { return static_cast<uint16_t>(v); }

uint16_t pixels(int32_t position, unsigned offset) { return u16((static_cast<uint32_t>(position) >> 16) + offset); }

}  // namespace

void rand_next() {
    const uint16_t r = game_state.random;
    const uint16_t rotated = u16(r << 2 | r >> 14);
    game_state.random = u16(r + rotated + 14163u);
}

const ObjectHead* pick_target_player() {
    const int row = (game_state.players[0].head.state != 0 ? 1 : 0) + (game_state.players[1].head.state != 0 ? 3 : 0) +
                    (game_state.players[2].head.state != 0 ? 5 : 0);
    rand_next();
    const int player = kTargetChoice[row][game_state.random & 0x0F];
    return player == 0 ? &kDefaultTarget : &game_state.players[player - 1].head;
}

const ObjectHead* default_target() { return &kDefaultTarget; }

int direction_to(const ObjectHead* a, const ObjectHead* b) {
    if (b == nullptr) return 0;
    const uint16_t ax = pixels(a->x, 256), bx = pixels(b->x, 256);
    const uint16_t ay = pixels(a->y, 512), by = pixels(b->y, 512);
    int q = 0;
    uint16_t dx, dy;
    if (bx < ax) {
        dx = u16(ax - bx);
        q = 4;
    } else {
        dx = u16(bx - ax);
    }
    if (by < ay) {
        dy = u16(ay - by);
        q += 2;
    } else {
        dy = u16(by - ay);
    }
    uint16_t small = dy, large = dx;
    if (dx < dy) {
        q += 1;
        small = dx;
        large = dy;
    }
    const uint16_t s = u16(small << 3);
    int cls = 4;
    if (s < large)
        cls = 0;
    else if (s < u16(large * 3u))
        cls = 1;
    else if (s < u16(large * 5u))
        cls = 2;
    else if (s < u16(large * 7u))
        cls = 3;
    return kDirections[q * 8 + cls];
}

int bcd8_compare(const uint8_t* a, const uint8_t* b) {
    for (int i = 0; i < kDecimalDigits; ++i) {
        if (b[i] < a[i]) return 0;
        if (b[i] > a[i]) return 2;
    }
    return 1;
}

void bcd8_add(uint8_t* acc, const uint8_t* n) {
    int carry = 0;
    for (int i = kDecimalDigits - 1; i >= 0; --i) {
        int d = acc[i] + n[i] + carry;
        carry = d >= 10 ? 1 : 0;
        if (carry != 0) d -= 10;
        acc[i] = static_cast<uint8_t>(d);
    }
}

void bcd8_sub(uint8_t* acc, const uint8_t* n) {
    int borrow = 0;
    for (int i = kDecimalDigits - 1; i >= 0; --i) {
        int d = acc[i] - n[i] - borrow;
        borrow = d < 0 ? 1 : 0;
        if (borrow != 0) d += 10;
        acc[i] = static_cast<uint8_t>(d);
    }
}

}  // namespace mira2
