// Character 11's boxes (our own data): two body-box sets (the second, with
// its item knocked off, a lower and narrower head) and its hold points, in
// a copy for each module.
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

constexpr BodyBoxes kBody = {
    {{}, {4, 88, 12, 12}, {8, 56, 12, 12}, {2, 82, 12, 12}},
    {{}, {0, 58, 18, 15}, {4, 30, 20, 12}, {0, 52, 18, 14}},
    {{}, {0, 20, 16, 20}, {0, 8, 22, 8}, {0, 26, 16, 14}},
    {{}, {0, 40, 18, 40}, {0, 24, 22, 24}},
};
constexpr BodyBoxes kBodyWithoutItem = {
    {{}, {4, 84, 10, 10}, {8, 52, 10, 10}, {2, 78, 10, 10}},
    {{}, {0, 58, 18, 15}, {4, 30, 20, 12}, {0, 52, 18, 14}},
    {{}, {0, 20, 16, 20}, {0, 8, 22, 8}, {0, 26, 16, 14}},
    {{}, {0, 40, 18, 40}, {0, 24, 22, 24}},
};

// Attack boxes as the animation sets name them (char11_data.cpp).
constexpr AttackBox kAttacks[20] = {
    {},
    blow(-38, 66, 14, 8, 0, 2, 0),
    blow(-44, 62, 16, 10, 2, 2, 1),
    blow(-50, 60, 18, 12, 5, 2, 2),
    blow(-36, 38, 14, 8, 0, 3, 0),
    blow(-42, 38, 16, 10, 2, 3, 1),
    blow(-46, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1),
    blow(-50, 10, 20, 8, 3, 3, 1, 1),
    blow(-56, 10, 22, 8, 6, 3, 2, 1, 9),
    blow(-30, 40, 15, 14, 1, 4, 0, 2),
    blow(-32, 40, 17, 16, 3, 4, 1, 2),
    blow(-34, 40, 19, 18, 6, 4, 2, 2),
    blow(-32, 36, 15, 14, 1, 4, 0, 2),
    blow(-34, 36, 17, 16, 3, 4, 1, 2),
    blow(-36, 36, 19, 18, 6, 4, 2, 2),
    {-20, 20, 22, 20, 11, 5, 41, 2, 1, 0, 0, 9},
    {-20, 20, 24, 22, 12, 5, 42, 2, 1, 0, 0, 9},
    {-20, 20, 26, 24, 13, 5, 42, 2, 2, 0, 0, 9},
    {-20, 16, 24, 24, 12, 6, 42, 2, 1, 0, 0, 9},
};

constexpr HoldEntry kHolds[2] = {{-30, 0, 0, 0}, {-24, 20, 0, 1}};

struct Copies {
    ModuleBoxCopies with_item, without_item;
};
const Copies& copies() {
    static const Copies c = {module_box_copies(kBody, kAttacks, kHolds),
                             module_box_copies(kBodyWithoutItem, kAttacks, kHolds)};
    return c;
}

}  // namespace

const uint32_t* char11_body_box_set(int module, bool item_off) {
    return (item_off ? copies().without_item : copies().with_item).sets[module & 1].words;
}
const uint32_t* char11_hold_points(int module) { return copies().with_item.holds[module & 1]; }

}  // namespace galvo
