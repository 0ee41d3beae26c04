// Character 3's boxes (our own data): the body-box set of six box tables
// and its hold points, in a copy for each module.
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

// Body boxes by pose (x for facing 0): a lean body with long legs.
constexpr BodyBoxes kBody = {
    {{}, {3, 82, 11, 10}, {7, 53, 11, 10}, {2, 77, 11, 10}},
    {{}, {0, 57, 19, 15}, {4, 31, 21, 12}, {0, 53, 19, 14}},
    {{}, {0, 21, 17, 21}, {0, 9, 23, 9}, {0, 27, 17, 14}},
    {{}, {0, 41, 19, 41}, {0, 24, 23, 24}},
};

// Attack boxes: 1 the light standing punch, 3-6 the medium and heavy ones
// near and far (2 unused), 7 the light standing kick, 8-11 the medium and
// heavy near and far, 12 the heavy kick with a direction, 13 the hop kick,
// 14-16 crouching punches, 17-19 crouching kicks (low), 20-25 jumping
// punches, 26-31 jumping kicks, 32-34 the leaping attack.
constexpr AttackBox kAttacks[35] = {
    {},
    blow(-35, 69, 14, 8, 0, 2, 0),        blow(-35, 69, 14, 8, 0, 2, 0),
    blow(-37, 65, 16, 10, 2, 2, 1),       blow(-47, 65, 16, 10, 2, 2, 1),
    blow(-39, 63, 18, 12, 5, 2, 2),       blow(-51, 63, 18, 12, 5, 2, 2),
    blow(-41, 45, 16, 10, 1, 2, 0),       blow(-45, 52, 18, 12, 3, 2, 1),
    blow(-53, 52, 18, 12, 3, 2, 1),       blow(-47, 70, 20, 14, 6, 2, 2),
    blow(-57, 70, 20, 14, 6, 2, 2),       blow(-50, 76, 20, 14, 6, 2, 2, 2),
    blow(-36, 40, 18, 14, 3, 2, 1),
    blow(-37, 39, 14, 8, 0, 3, 0),        blow(-41, 39, 16, 10, 2, 3, 1),       blow(-45, 41, 18, 12, 5, 3, 2),
    blow(-45, 10, 18, 8, 1, 3, 0, 1),     blow(-51, 10, 20, 8, 3, 3, 1, 1),     blow(-57, 10, 22, 8, 6, 3, 2, 1),
    blow(-29, 39, 14, 14, 1, 4, 0, 2),    blow(-31, 39, 16, 16, 3, 4, 1, 2),    blow(-33, 39, 18, 18, 6, 4, 2, 2),
    blow(-31, 37, 14, 14, 1, 4, 0, 2),    blow(-33, 37, 16, 16, 3, 4, 1, 2),    blow(-35, 37, 18, 18, 6, 4, 2, 2),
    blow(-33, 25, 18, 14, 2, 4, 0, 2),    blow(-35, 25, 20, 16, 4, 4, 1, 2),    blow(-37, 25, 22, 18, 7, 4, 2, 2),
    blow(-35, 23, 18, 14, 2, 4, 0, 2),    blow(-37, 23, 20, 16, 4, 4, 1, 2),    blow(-39, 23, 22, 18, 7, 4, 2, 2),
    {-30, 60, 18, 22, 11, 5, 41, 3, 0, 0, 0, 9}, {-30, 60, 18, 22, 13, 5, 42, 3, 1, 0, 0, 9},
    {-30, 60, 18, 22, 14, 5, 42, 3, 2, 0, 0, 9},
};

// Where the held fighter goes by the thrower's frame: before it, lifted
// over, behind it.
constexpr HoldEntry kHolds[4] = {{-30, 0, 0, 0}, {-16, 26, 0, 1}, {4, 46, 1, 2}, {26, 12, 1, 3}};

const ModuleBoxCopies& copies() {
    static const ModuleBoxCopies c = module_box_copies(kBody, kAttacks, kHolds);
    return c;
}

}  // namespace

const uint32_t* char3_body_box_set(int module) { return copies().sets[module & 1].words; }
const uint32_t* char3_hold_points(int module) { return copies().holds[module & 1]; }

}  // namespace galvo
