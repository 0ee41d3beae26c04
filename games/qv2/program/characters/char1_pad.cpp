// Character 1's human-player module of the first edition: the move-number
// design over character 1's tables (rapid move after eight presses of one
// punch, the charge special, the close moves).
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_number_module.h"

namespace qv2 {

namespace {

using K = MoveKind;

// By move number, 0 to 36.
constexpr MoveKind kMoves[37] = {
    K::light_punch, K::light_punch, K::move,  K::move,  K::move,  K::move,  K::move,  K::hold_throw,
    K::move,        K::move,        K::move,  K::move,  K::move,  K::move,  K::crouch_light, K::crouch_light,
    K::move,        K::plain,       K::plain, K::plain, K::plain, K::plain, K::plain, K::plain,
    K::plain,       K::throw_move,  K::rapid, K::rapid, K::rapid, K::charge, K::charge, K::charge,
    K::hold_throw,  K::plain,       K::plain, K::plain, K::plain,
};

// Eight or more presses of one punch within its timeout, or one punch in 512.
uint8_t rapid_check(const MoveNumberWork& w) {
    if ((w.new_buttons & 0x80) && w.presses[0].count > 7) return 1;
    if ((w.new_buttons & 0x10) && w.presses[1].count > 7) return 2;
    if ((w.new_buttons & 0x04) && w.presses[2].count > 7) return 3;
    if ((w.new_buttons & 0x94) && w.random == 511) return 1;
    return 0;
}

}  // namespace

const MoveNumberCharacter kChar1 = {
    1,
    {60, 35, 12, 1},
    {8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10, 8, 11, 8, 13, 8, 9, 8, 10, 8, 11, 8, 14, 8, 9, 8, 10, 8, 12, 8, 15},
    {{29, 1536}, {30, 2048}, {31, 2560}},
    {26, 27, 28},
    {255, 0, 5, 10, 255, 255, 255},
    {
        {{255, 1, 0, 0}, {255, 2, 1, 1}, {255, 3, 2, 2}, {57, 1, 4, 8}, {70, 2, 5, 9}, {70, 3, 3, 10}},
        {{255, 1, 14, 14}, {255, 2, 15, 15}, {255, 3, 16, 16}, {255, 1, 12, 12}, {255, 2, 13, 13}, {255, 3, 11, 11}},
        {{255, 1, 17, 17}, {255, 2, 18, 18}, {255, 3, 19, 19}, {255, 1, 22, 22}, {255, 2, 23, 23}, {255, 3, 24, 24}},
        {{255, 1, 34, 34}, {255, 2, 35, 35}, {255, 3, 36, 36}, {255, 1, 20, 20}, {255, 2, 21, 21}, {255, 3, 33, 33}},
    },
    {
        {},
        {0, {-32, 53, 32, 16}, 0, 25},
        {0, {-32, 53, 32, 16}, 0, 32},
        {},
        {96, {0, 0, 0, 0}, 2, 6},
        {0, {-32, 53, 32, 16}, 0, 7},
        {},
    },
    0x3C,
    {15, 10, 5},
    37,
    kMoves,
    55,
    false,
    rapid_check,
    // The hold throw: struggle 35, 12 and 8; drains of 10 at 57 ahead, 64 up (40 and 77 on the
    // frames of attribute 2), sound 71, holding on while they land; 130 frames.
    {35, 12, 8, 10, 2, 57, 64, 71, false, false, 2, 40, 77},
    130,
    0,
    false,
    // Word 8: entry 68 on a set bit of 0xFFAA on the special stage, of 0xE000 after one
    // round won, else of 0x1FFF; entry 54 on a clear bit.
    {{54, 68}, 0xFFAA, 0xE000, 0x1FFF, false, false, {0, 0}},
};

void hum1_init() {
    static const galvo::PadDescriptor kPad =
        move_number_descriptor(hum1_init, hum1_attack_stand, hum1_attack_crouch, hum1_attack_jump, hum1_input, hum1_main,
                               hum1_victory);
    galvo::descriptor_install(kPad, 1);
}
void hum1_input() { mn_input(kChar1); }
uint8_t hum1_attack_stand() { return mn_attack_stand(kChar1); }
uint8_t hum1_attack_crouch() { return mn_attack_crouch(kChar1); }
int8_t hum1_attack_jump() { return mn_attack_jump(kChar1); }
void hum1_main() { mn_main(kChar1); }
void hum1_victory() { mn_victory(kChar1); }

}  // namespace qv2
