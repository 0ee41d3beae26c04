// The twin-arm boss's tables: its kinds, the gauge steps, the rush
// velocities and their braking steps.
#include "games/mira2/objects/bosses/twin_arms.h"

#include "games/mira2/objects/bosses/twin_arms_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"

namespace mira2 {

namespace {

constexpr uint8_t kLayerNone = 255;

constexpr ObjectKind kind(uint8_t layer, uint8_t flags, uint32_t active, uint32_t other, ScriptPos script) {
    return ObjectKind(layer, flags, active, other, script).speed(8);
}

constexpr ObjectDescriptor body_kind() {
    return kind(5, 0x06, kHandlerAnimStep, fortress_id(kFtBoss0Hit), twin_arms_scripts.entrance).score(15)
        .hp(kBoss0BaseHp);
}

constexpr ObjectDescriptor shot_kind() {
    return kind(2, 0x5b, kHandlerAnimStep, kHandlerAnimStep, 0).attack(8).boxes(4, 4);
}

}  // namespace

const Boss0GaugeStep boss0_gauge_steps[kBoss0GaugeSteps + 1] = {{256, 1}, {192, 2}, {128, 3}, {64, 4}, {0, 0}};

// 2 px a frame in the even directions; the braking steps take a thirty-second
// of it each frame.
const std::array<VelocityPair, 16> boss0_rush_velocity = {{
    {512, 0}, {480, 192}, {352, 352}, {192, 480}, {0, 512}, {-192, 480}, {-352, 352}, {-480, 192},
    {-512, 0}, {-480, -192}, {-352, -352}, {-192, -480}, {0, -512}, {192, -480}, {352, -352}, {480, -192},
}};
const std::array<VelocityPair, 16> boss0_rush_braking = {{
    {16, 0}, {15, 6}, {11, 11}, {6, 15}, {0, 16}, {-6, 15}, {-11, 11}, {-15, 6},
    {-16, 0}, {-15, -6}, {-11, -11}, {-6, -15}, {0, -16}, {6, -15}, {11, -11}, {15, -6},
}};

const ObjectDescriptor boss0_kinds[kBoss0Slots] = {
    body_kind(),
    kind(kLayerNone, 0x1e, fortress_id(kFtBoss0PartFlash), kHandlerAnimStep, twin_arms_scripts.arm_idle[0]),
    kind(kLayerNone, 0x1e, fortress_id(kFtBoss0PartFlash), kHandlerAnimStep, twin_arms_scripts.arm_idle[1]),
    kind(5, 0x1e, kHandlerAnimStep, kHandlerAnimStep, twin_arms_scripts.decoration),
};
const ObjectDescriptor boss0_shot_kind = shot_kind();

}  // namespace mira2
