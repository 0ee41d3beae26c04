// Character 10's boxes (our own data): the body-box set of six box tables
// and its hold points, in a copy for each module.
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

// Body boxes by pose (x for facing 0): a broad, heavy body.
constexpr BodyBoxes kBody = {
    {{}, {6, 82, 13, 11}, {10, 54, 13, 11}, {4, 76, 13, 11}},
    {{}, {0, 56, 24, 15}, {4, 30, 26, 13}, {0, 52, 24, 15}},
    {{}, {0, 20, 22, 20}, {0, 8, 28, 8}, {0, 26, 22, 14}},
    {{}, {0, 40, 24, 40}, {0, 24, 28, 24}},
};

// Attack boxes: 1 light, 2 and 4 medium near and far, 3 and 5 heavy near and
// far standing punches; 6 light, 7 and 8 medium near and far, 9 and 10
// heavy near and far standing kicks; 11-13 crouching light, medium and heavy
// punches, 14 and 15 the medium and heavy low kicks; 16-21 jump attacks;
// 22 and 23 the burst (the faster levels heavier); 24 and 25 the rushes.
constexpr AttackBox kAttacks[26] = {
    {},
    blow(-38, 68, 15, 9, 0, 2, 0),
    blow(-40, 64, 16, 10, 2, 2, 1),
    blow(-42, 62, 18, 12, 5, 2, 2),
    blow(-50, 64, 16, 10, 2, 2, 1),
    blow(-54, 62, 18, 12, 5, 2, 2),
    blow(-42, 44, 16, 10, 1, 2, 0),
    blow(-44, 52, 18, 12, 3, 2, 1),
    blow(-54, 52, 18, 12, 3, 2, 1),
    blow(-46, 70, 20, 14, 6, 2, 2),
    blow(-58, 70, 20, 14, 6, 2, 2),
    blow(-38, 38, 14, 8, 0, 3, 0),
    blow(-42, 38, 16, 10, 2, 3, 1),
    blow(-46, 40, 18, 12, 5, 3, 2),
    blow(-52, 10, 20, 8, 3, 3, 1, 1),
    blow(-58, 10, 22, 8, 6, 3, 2, 1),
    blow(-30, 40, 15, 14, 1, 4, 0, 2),
    blow(-32, 40, 17, 16, 3, 4, 1, 2),
    blow(-34, 40, 19, 18, 6, 4, 2, 2),
    blow(-32, 36, 15, 14, 1, 4, 0, 2),
    blow(-34, 36, 17, 16, 3, 4, 1, 2),
    blow(-36, 36, 19, 18, 6, 4, 2, 2),
    {-40, 56, 26, 18, 13, 5, 42, 3, 1, 0, 0, 9},
    {-40, 56, 28, 20, 14, 5, 42, 3, 2, 0, 0, 9},
    {-40, 58, 24, 16, 11, 6, 41, 3, 1, 0, 0, 9},
    {-42, 30, 24, 16, 11, 7, 41, 3, 1, 0, 0, 9},
};

// Where the held fighter goes by the holder's frame: before it, lifted a
// little at each squeeze.
constexpr HoldEntry kHolds[2] = {{-36, 0, 0, 0}, {-32, 6, 0, 1}};

const ModuleBoxCopies& copies() {
    static const ModuleBoxCopies c = module_box_copies(kBody, kAttacks, kHolds);
    return c;
}

}  // namespace

const uint32_t* char10_body_box_set(int module) { return copies().sets[module & 1].words; }
const uint32_t* char10_hold_points(int module) { return copies().holds[module & 1]; }

}  // namespace galvo
