// Character 9's boxes (our own data): the body-box set of six box tables
// and its hold points, in a copy for each module.
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

// Body boxes by pose (x for facing 0): a tall, narrow body.
constexpr BodyBoxes kBody = {
    {{}, {2, 84, 11, 10}, {6, 54, 11, 10}, {2, 78, 11, 10}},
    {{}, {0, 58, 18, 15}, {4, 32, 20, 12}, {0, 54, 18, 14}},
    {{}, {0, 22, 16, 22}, {0, 9, 22, 9}, {0, 28, 16, 14}},
    {{}, {0, 42, 18, 42}, {0, 24, 22, 24}},
};

// Attack boxes: 1-3 standing punches, 4-6 standing kicks, 7-9 crouching
// punches, 10-12 crouching kicks (low), 13-18 jump attacks (3 to 5 while
// moving sideways), 19-21 the rising attack.
constexpr AttackBox kAttacks[22] = {
    {},
    blow(-36, 70, 14, 8, 0, 2, 0),        blow(-40, 66, 16, 10, 2, 2, 1),       blow(-46, 64, 18, 12, 5, 2, 2),
    blow(-42, 46, 16, 10, 1, 2, 0),       blow(-48, 54, 18, 12, 3, 2, 1),       blow(-54, 72, 20, 14, 6, 2, 2),
    blow(-36, 40, 14, 8, 0, 3, 0),        blow(-40, 40, 16, 10, 2, 3, 1),       blow(-44, 42, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1),     blow(-50, 10, 20, 8, 3, 3, 1, 1),     blow(-58, 10, 22, 8, 6, 3, 2, 1),
    blow(-30, 40, 14, 14, 1, 4, 0, 2),    blow(-32, 40, 16, 16, 3, 4, 1, 2),    blow(-34, 40, 18, 18, 6, 4, 2, 2),
    blow(-32, 36, 14, 14, 1, 4, 0, 2),    blow(-34, 36, 16, 16, 3, 4, 1, 2),    blow(-36, 36, 18, 18, 6, 4, 2, 2),
    {-24, 86, 16, 26, 11, 5, 41, 3, 0, 0, 0, 9}, {-24, 86, 16, 26, 13, 5, 42, 3, 1, 0, 0, 9},
    {-24, 86, 16, 26, 14, 5, 42, 3, 2, 0, 0, 9},
};

// Where the held fighter goes by the thrower's frame: before it, lifted
// over, behind it.
constexpr HoldEntry kHolds[4] = {{-32, 0, 0, 0}, {-18, 26, 0, 1}, {4, 46, 1, 2}, {26, 12, 1, 3}};

const ModuleBoxCopies& copies() {
    static const ModuleBoxCopies c = module_box_copies(kBody, kAttacks, kHolds);
    return c;
}

}  // namespace

const uint32_t* char9_body_box_set(int module) { return copies().sets[module & 1].words; }
const uint32_t* char9_hold_points(int module) { return copies().holds[module & 1]; }

}  // namespace galvo
