// Character 4's boxes (our own data): the body-box set of six box tables
// and its hold points, in a copy for each module.
#include "games/galvo/engine/characters/char4/char4.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

// Body boxes by pose (x for facing 0): a compact, broad body.
constexpr BodyBoxes kBody = {
    {{}, {4, 78, 12, 10}, {8, 50, 12, 10}, {2, 74, 12, 10}},
    {{}, {0, 54, 21, 14}, {4, 29, 22, 12}, {0, 50, 21, 14}},
    {{}, {0, 19, 19, 19}, {0, 8, 24, 8}, {0, 25, 18, 14}},
    {{}, {0, 39, 21, 39}, {0, 23, 24, 23}},
};

// Attack boxes: 1-6 standing punches (2 x strength + far), 7-12 standing
// kicks, 13-15 crouching punches, 16-18 crouching kicks (low), 19-24
// jumping punches, 25-30 jumping kicks, 31-33 the rising punch (a
// knock-down), 34 and 35 the two hits of each turn of the spinning kick.
constexpr AttackBox kAttacks[36] = {
    {},
    blow(-33, 66, 14, 8, 0, 2, 0), blow(-41, 66, 14, 8, 0, 2, 0),
    blow(-35, 62, 16, 10, 2, 2, 1), blow(-45, 62, 16, 10, 2, 2, 1),
    blow(-37, 60, 18, 12, 5, 2, 2), blow(-49, 60, 18, 12, 5, 2, 2),
    blow(-39, 42, 16, 10, 1, 2, 0), blow(-47, 42, 16, 10, 1, 2, 0),
    blow(-43, 50, 18, 12, 3, 2, 1), blow(-51, 50, 18, 12, 3, 2, 1),
    blow(-45, 68, 20, 14, 6, 2, 2), blow(-55, 68, 20, 14, 6, 2, 2),
    blow(-35, 36, 14, 8, 0, 3, 0), blow(-39, 36, 16, 10, 2, 3, 1), blow(-43, 38, 18, 12, 5, 3, 2),
    blow(-43, 10, 18, 8, 1, 3, 0, 1), blow(-49, 10, 20, 8, 3, 3, 1, 1), blow(-55, 10, 22, 8, 6, 3, 2, 1),
    blow(-27, 38, 14, 14, 1, 4, 0, 2), blow(-29, 36, 14, 14, 1, 4, 0, 2),
    blow(-29, 38, 16, 16, 3, 4, 1, 2), blow(-31, 36, 16, 16, 3, 4, 1, 2),
    blow(-31, 38, 18, 18, 6, 4, 2, 2), blow(-33, 36, 18, 18, 6, 4, 2, 2),
    blow(-33, 24, 18, 14, 2, 4, 0, 2), blow(-35, 22, 18, 14, 2, 4, 0, 2),
    blow(-35, 24, 20, 16, 4, 4, 1, 2), blow(-37, 22, 20, 16, 4, 4, 1, 2),
    blow(-37, 24, 22, 18, 7, 4, 2, 2), blow(-39, 22, 22, 18, 7, 4, 2, 2),
    {-21, 82, 16, 26, 11, 5, 41, 3, 0, 0, 0, 9}, {-21, 82, 16, 26, 13, 5, 42, 3, 1, 0, 0, 9},
    {-21, 82, 16, 26, 14, 5, 42, 3, 2, 0, 0, 9},
    {-40, 54, 28, 10, 4, 6, 41, 0, 1, 0, 0, 0}, {-40, 54, 28, 10, 4, 7, 41, 0, 1, 0, 0, 0},
};

// Where the held fighter goes by the thrower's frame: before it, lifted
// over, behind it.
constexpr HoldEntry kHolds[4] = {{-30, 0, 0, 0}, {-16, 26, 0, 1}, {4, 46, 1, 2}, {26, 14, 1, 3}};

const ModuleBoxCopies& copies() {
    static const ModuleBoxCopies c = module_box_copies(kBody, kAttacks, kHolds);
    return c;
}

}  // namespace

const uint32_t* char4_body_box_set(int module) { return copies().sets[module & 1].words; }
const uint32_t* char4_hold_points(int module) { return copies().holds[module & 1]; }

}  // namespace galvo
