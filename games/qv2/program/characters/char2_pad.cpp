// Character 2's human-player module of the first edition: character 1's
// design over character 2's tables (rapid move at the tenth press, the jab,
// the punch chains, the close hold throw).
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_number_module.h"

namespace qv2 {

namespace {

using K = MoveKind;

// By move number, 0 to 37.
constexpr MoveKind kMoves[38] = {
    K::jab,   K::move,  K::punch_chain, K::move,  K::move,   K::punch_chain, K::move,   K::move,
    K::move,  K::move,  K::move,        K::move,  K::move,   K::plain,       K::plain,  K::plain,
    K::plain, K::plain, K::move,        K::move,  K::chain,  K::move,        K::move,   K::plain,
    K::plain, K::plain, K::plain,       K::plain, K::plain,  K::plain,       K::move,   K::rapid,
    K::rapid, K::rapid, K::hold_throw,  K::charge, K::charge, K::charge,
};

// Ten presses of the light punch, or more than nine of the medium or heavy,
// or one punch in 512; only while a special may start.
uint8_t rapid_check(const MoveNumberWork& w) {
    if (!(w.new_buttons & 0x94) || galvo::player_special_gate() != 0) return 0;
    if ((w.new_buttons & 0x80) && w.presses[0].count >= 10) return 1;
    if ((w.new_buttons & 0x10) && w.presses[1].count > 9) return 2;
    if ((w.new_buttons & 0x04) && w.presses[2].count > 9) return 3;
    if (w.random == 511) return 1;
    return 0;
}

}  // namespace

const MoveNumberCharacter kChar2 = {
    2,
    {70, 35, 12, 1},
    {8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10, 8, 11, 8, 13, 8, 9, 8, 10, 8, 11, 8, 14, 8, 9, 8, 10, 8, 12, 8, 15},
    {{35, 1536}, {36, 2048}, {37, 2560}},
    {31, 32, 33},
    {255, 0, 5, 10, 255, 255, 255},
    {
        {{40, 1, 2, 5}, {40, 2, 1, 4}, {40, 3, 0, 3}, {43, 1, 9, 7}, {46, 2, 10, 8}, {50, 3, 6, 11}},
        {{255, 1, 20, 20}, {255, 2, 21, 21}, {255, 3, 22, 22}, {255, 1, 18, 18}, {255, 2, 19, 19}, {255, 3, 12, 12}},
        {{255, 1, 14, 14}, {255, 2, 15, 15}, {255, 3, 23, 23}, {255, 1, 24, 24}, {255, 2, 25, 25}, {255, 3, 28, 28}},
        {{255, 1, 16, 16}, {255, 2, 17, 17}, {255, 3, 13, 13}, {255, 1, 26, 26}, {255, 2, 27, 27}, {255, 3, 29, 29}},
    },
    {
        {},
        {96, {0, 0, 0, 0}, 2, 30},
        {0, {-32, 53, 32, 16}, 0, 34},
        {},
        {},
        {},
        {},
    },
    0x14,
    {15, 10, 5},
    38,
    kMoves,
    0,
    true,
    rapid_check,
    // The hold throw: struggle 35, 12 and 7; drains of 10 at the fighter, 256 down, sound 39,
    // each with a hit spark, the first that lands releases; 130 frames; the release's flat
    // entry 61.
    {35, 12, 7, 10, 0, 0, -256, 39, true, true},
    130,
    61,
    true,
    // Word 8: entry 60 on a set bit of 0xFF00 on the special stage, of 0x7000 after a round
    // won, else of 0x01FF; entry 59 on a clear bit. The run's last match won goes on in the
    // ending: the walk-up object, then entry 38 facing it or entry 47 turned round to it.
    {{59, 60}, 0xFF00, 0x7000, 0x01FF, true, true, {38, 47}},
    {8, 135},
    true,
};

void hum2_init() {
    static const galvo::PadDescriptor kPad =
        move_number_descriptor(hum2_init, hum2_attack_stand, hum2_attack_crouch, hum2_attack_jump, hum2_input, hum2_main,
                               hum2_victory);
    galvo::descriptor_install(kPad, 2);
}
void hum2_input() { mn_input(kChar2); }
uint8_t hum2_attack_stand() { return mn_attack_stand(kChar2); }
uint8_t hum2_attack_crouch() { return mn_attack_crouch(kChar2); }
int8_t hum2_attack_jump() { return mn_attack_jump(kChar2); }
void hum2_main() { mn_main(kChar2); }
void hum2_victory() { mn_victory(kChar2); }

}  // namespace qv2
