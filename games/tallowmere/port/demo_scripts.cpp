// The attract sequence's three demonstrations (our own): short walks and
// attacks of the players, each ending in steps of no frames.
#include "games/tallowmere/port/frame_inputs.h"

#include <cstddef>

namespace tallowmere {
namespace {

constexpr uint8_t kRight = 0x02, kLeft = 0x01, kUp = 0x08, kDown = 0x04, kB1 = 0x10, kB2 = 0x20;

constexpr DemoStep step(uint8_t p1, uint8_t p2, uint8_t p3, uint8_t frames) {
    return {static_cast<uint16_t>(p1 << 8 | p2), static_cast<uint16_t>(p3 << 8 | frames)};
}

constexpr DemoScript make_script(int variant) {
    DemoScript s{};
    const DemoStep steps[] = {
        step(0, 0, 0, 30),
        step(kRight, variant ? kRight : 0, 0, 60),
        step(kRight | kB1, kB1, 0, 8),
        step(0, 0, 0, 20),
        step(static_cast<uint8_t>(variant == 2 ? kUp : kDown), kLeft, 0, 40),
        step(kB2, kB2, 0, 12),
        step(kLeft, kRight, 0, 50),
        step(kB1, 0, 0, 6),
        step(0, 0, 0, 90),
    };
    int i = 0;
    for (const DemoStep& d : steps) s[static_cast<std::size_t>(i++)] = d;
    return s;
}

constexpr DemoScript kScript0 = make_script(0);
constexpr DemoScript kScript1 = make_script(1);
constexpr DemoScript kScript2 = make_script(2);

}  // namespace

const DemoScript* const kDemoScripts[4] = {&kScript0, &kScript1, &kScript2, nullptr};

}  // namespace tallowmere
