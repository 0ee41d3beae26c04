// Character 8's boxes (our own data): the body-box set of six box tables
// and its hold points, in a copy for each module.
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

// Body boxes by pose (x for facing 0): a light, lean body.
constexpr BodyBoxes kBody = {
    {{}, {4, 84, 11, 10}, {8, 52, 11, 10}, {2, 78, 11, 10}},
    {{}, {0, 58, 20, 15}, {4, 30, 22, 12}, {0, 52, 20, 14}},
    {{}, {0, 20, 18, 20}, {0, 8, 24, 8}, {0, 26, 18, 14}},
    {{}, {0, 40, 20, 40}, {0, 24, 24, 24}},
};

// Attack boxes as the animation sets name them (char8_data.cpp).
constexpr AttackBox kAttacks[31] = {
    {},
    blow(-38, 68, 14, 8, 0, 2, 0),
    blow(-42, 64, 16, 10, 2, 2, 1),
    blow(-46, 62, 18, 12, 5, 2, 2),
    blow(-42, 44, 16, 10, 1, 2, 0),
    blow(-48, 54, 18, 12, 3, 2, 1),
    blow(-52, 70, 20, 14, 6, 2, 2),
    blow(-36, 38, 14, 8, 0, 3, 0),
    blow(-42, 38, 16, 10, 2, 3, 1),
    blow(-46, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1),
    blow(-50, 10, 20, 8, 3, 3, 1, 1),
    blow(-54, 10, 22, 8, 6, 3, 2, 1, 9),
    blow(-30, 40, 15, 14, 1, 4, 0, 2),
    blow(-32, 40, 17, 16, 3, 4, 1, 2),
    blow(-34, 40, 19, 18, 6, 4, 2, 2),
    blow(-32, 36, 15, 14, 1, 4, 0, 2),
    blow(-34, 36, 17, 16, 3, 4, 1, 2),
    blow(-36, 36, 19, 18, 6, 4, 2, 2),
    {-40, 56, 24, 16, 11, 5, 41, 3, 1, 0, 0, 9},
    {-40, 56, 26, 18, 12, 5, 42, 3, 1, 0, 0, 9},
    {-40, 56, 28, 20, 13, 5, 42, 3, 2, 0, 0, 9},
    {-30, 30, 20, 20, 11, 6, 41, 2, 1, 0, 0, 9},
    {-30, 30, 22, 22, 12, 6, 42, 2, 1, 0, 0, 9},
    {-30, 30, 24, 24, 13, 6, 42, 2, 2, 0, 0, 9},
    blow(-32, 40, 15, 14, 1, 7, 0, 2),
    blow(-34, 40, 17, 16, 3, 7, 1, 2),
    blow(-36, 40, 19, 18, 6, 7, 2, 2),
    {-42, 20, 22, 12, 11, 8, 41, 1, 1, 0, 0, 9},
    {-42, 20, 24, 12, 12, 8, 42, 1, 1, 0, 0, 9},
    {-42, 20, 26, 12, 13, 8, 42, 1, 2, 0, 0, 9},
};

// Where the thrown fighter goes by the thrower's frame: before it, then
// lifted over its shoulder.
constexpr HoldEntry kHolds[2] = {{-34, 0, 0, 0}, {-20, 30, 0, 1}};

const ModuleBoxCopies& copies() {
    static const ModuleBoxCopies c = module_box_copies(kBody, kAttacks, kHolds);
    return c;
}

}  // namespace

const uint32_t* char8_body_box_set(int module) { return copies().sets[module & 1].words; }
const uint32_t* char8_hold_points(int module) { return copies().holds[module & 1]; }

}  // namespace galvo
