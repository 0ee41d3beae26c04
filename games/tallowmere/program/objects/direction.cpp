// The direction finder.
#include "games/tallowmere/program/objects/direction.h"

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

constexpr std::array<uint8_t, 64> kDirectionTable = {
    0,  1,  2,  3,  4,  0, 0, 0,  // dx >= 0, dz >= 0, depth dominant
    8,  7,  6,  5,  4,  0, 0, 0,  // dx >= 0, dz >= 0, X dominant
    8,  9,  10, 11, 12, 0, 0, 0,  // dx >= 0, dz < 0, X dominant
    16, 15, 14, 13, 12, 0, 0, 0,  // dx >= 0, dz < 0, depth dominant
    0,  31, 30, 29, 28, 0, 0, 0,  // dx < 0, dz >= 0, depth dominant
    24, 25, 26, 27, 28, 0, 0, 0,  // dx < 0, dz >= 0, X dominant
    24, 23, 22, 21, 20, 0, 0, 0,  // dx < 0, dz < 0, X dominant
    16, 17, 18, 19, 20, 0, 0, 0,  // dx < 0, dz < 0, depth dominant
};

namespace {

// The difference of two biased 16-bit coordinates, made positive; adds
// `negative_code` to the octant when it was negative.
uint16_t magnitude(uint16_t target, uint16_t source, int negative_code, int& octant) {
    const auto d = static_cast<int16_t>(target - source);
    if (d < 0) {
        octant += negative_code;
        return static_cast<uint16_t>(-d);
    }
    return static_cast<uint16_t>(d);
}

// How far the short side is along the long one, in five steps: 0 when it is
// at most an eighth of the long side, then thresholds 3/8, 5/8, 7/8 added
// byte-wise (the high byte of the running threshold stays, its carry is lost).
int sub_angle(uint16_t longer, uint16_t shorter) {
    const uint16_t l = static_cast<uint16_t>(longer >> 3);
    if (l >= shorter) return 0;
    uint16_t t = l;
    const uint8_t step = static_cast<uint8_t>(2 * l);
    for (int count = 1; count <= 3; ++count) {
        t = static_cast<uint16_t>((t & 0xFF00) | static_cast<uint8_t>(t + step));
        if (t >= shorter) return count;
    }
    return 4;
}

}  // namespace

void direction_between() {
    const auto target_x = static_cast<uint16_t>(M68kRegs.D1 + 128);
    const auto target_z = static_cast<uint16_t>(M68kRegs.D2 + 128);
    const auto source_x = static_cast<uint16_t>(M68kRegs.D3 + 128);
    const auto source_z = static_cast<uint16_t>(M68kRegs.D4 + 128);
    m68k_set_low_w(M68kRegs.D1, target_x);
    m68k_set_low_w(M68kRegs.D2, target_z);
    m68k_set_low_w(M68kRegs.D3, source_x);
    m68k_set_low_w(M68kRegs.D4, source_z);
    int octant = 0;
    const uint16_t dx = magnitude(target_x, source_x, 4, octant);
    const uint16_t dz = magnitude(target_z, source_z, 2, octant);
    int sub;
    if (dz < dx) {
        if (octant == 0 || octant == 4) ++octant;
        sub = sub_angle(dx, dz);
    } else {
        if (octant == 2 || octant == 6) ++octant;
        sub = sub_angle(dz, dx);
    }
    M68kRegs.D6 = octant * 8 + sub;
    M68kRegs.D0 = kDirectionTable[static_cast<size_t>(octant * 8 + sub)];
}

void obj_direction_to_target() {
    m68k_set_low_w(M68kRegs.D1, obj_w(M68kRegs.A1, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D2, obj_w(M68kRegs.A1, obj::z_pixel));
    obj_direction_to_point();
}

void obj_direction_to_point() {
    m68k_set_low_w(M68kRegs.D3, obj_w(M68kRegs.A0, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D4, obj_w(M68kRegs.A0, obj::z_pixel));
    direction_between();
}

}  // namespace tallowmere
