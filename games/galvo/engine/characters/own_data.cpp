/*
 * Builds the records and address tables the engine reads from a character's short descriptions. A
 * FrameDef becomes a full FighterFrame through own_frame, with pose and block class chosen by the
 * caller. Box tables are not copied: the sets hold 32-bit addresses, so the tables passed in must
 * outlive them.
 */
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const FrameDef kCommonAnim[kCommonFrames] = {{3, 0, 0, 0, 0}, {3, 1, 0, 0, 0}, {3, 0, 0, 0, 0}, held(2)};

uint8_t common_pose(int set) {
    switch (set) {
    case 2: case 7: case 11: case 12: case 16: case 17: return kPoseCrouching;
    case 4: case 8: return kPoseAirborne;
    default: return kPoseStanding;
    }
}

// 1 while guarding standing, 2 crouching.
uint8_t common_block_class(int set) {
    switch (set) {
    case 9: case 10: return 1;
    case 11: case 12: return 2;
    default: return 0;
    }
}

FighterFrame own_frame(const FrameDef& def, uint16_t image, uint8_t pose, uint8_t block_class) {
    FighterFrame f{};
    f.head = {def.duration, def.attr, image, def.jump};
    f.b8[0] = f.b8[1] = f.b8[2] = pose;
    f.b12[0] = def.attack;
    // Standing and airborne share push entry 1: the push table has entries 0 to 2, so the airborne
    // pose, 3, would read past its end.
    f.b12[1] = pose == kPoseCrouching ? 2 : pose == 0 ? 0 : 1;  // no body, no push
    f.b17 = block_class;
    f.crouching = pose == kPoseCrouching ? 1 : 0;
    f.hold_point = def.hold;
    return f;
}

BoxSetWords box_set_words(const BodyBoxes& body, const AttackBox* attacks) {
    // Static because its address is stored in the result and must stay valid after the return.
    static const PlainBox kNoWeakSpot[1] = {};
    return {{data_address(body.heads), data_address(body.chests), data_address(body.legs), data_address(kNoWeakSpot),
             data_address(attacks), data_address(body.pushes)}};
}

ModuleBoxCopies module_box_copies(const BodyBoxes& body, const AttackBox* attacks, const HoldEntry* holds) {
    ModuleBoxCopies c{};
    for (int m = 0; m < 2; ++m) {
        c.sets[m] = box_set_words(body, attacks);
        for (uint32_t& h : c.holds[m]) h = data_address(holds);
    }
    return c;
}

void plain_attack_specs(uint8_t attack, FrameDef (&specs)[4]) {
    specs[0] = {3, 0, 0, 0, 0};
    specs[1] = {3, 1, 0, attack, 0};
    specs[2] = {3, 0, 0, 0, 0};
    specs[3] = held(2);
}

}  // namespace galvo
