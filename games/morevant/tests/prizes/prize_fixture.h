// Runs of the program (the bursts' fixture) for the prizes and containers:
// the ROM bytes they read put in before the run (boxes, hit points, pool
// kinds, the kind sets, offsets and contents), slot 0 standing where the
// test puts it, the general slots marked on screen each frame, and a record
// of slot 19 and of the prize cells at every frame's end.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/tests/bursts/burst_fixture.h"

namespace morevant::test {

struct SlotSeen {
    uint8_t type = 0, state = 0, parameter = 0, kind_code = 0, held = 0, live = 0, last = 0;
    uint16_t x = 0, y = 0, script = 0;
};

struct PrizeRun {
    std::vector<SlotSeen> seen;  // by frame (index = frame - 1)
    int touch_from = 1 << 30, touch_to = 1 << 30;  // frames slot 0 stands on slot 19
    void (*each_frame)(int frame) = nullptr;
};
inline PrizeRun& prize_run() {
    static PrizeRun r;
    return r;
}

// Boxes 16 x 16 for every type, hit points 6 for every type at every level.
inline void prize_rom() {
    for (uint32_t t = 0; t < 198; ++t) {
        rom_bytes(0, kPlayerBoxes + 2 * t, {16, 16});
        rom_bytes(3, 0xF126 + 4 * t, {6, 6, 6, 6});
    }
    for (uint32_t s = 0; s < 10; ++s) rom_bytes(0, kPrizePoolKinds + s, {0});
}

// Every random kind byte of every stage's set gives kind 1.
inline void fill_prize_sets() {
    for (uint32_t i = 0; i < 8 * 0x80; ++i) rom_bytes(0, 0xC3D9 + i, {0x02});
}

class PrizeRunTest : public BurstRunTest {
protected:
    void SetUp() override {
        BurstRunTest::SetUp();
        prize_run() = {};
        test_program().frame_work = [] {
            watch().frame();
            PrizeRun& r = prize_run();
            const int f = frames_run() + 1;
            if (r.each_frame != nullptr) r.each_frame(f);
            for (int k = 19; k <= 49; ++k)
                if (obj::at(obj::slot(k), obj::kState) != 0) obj::at(obj::slot(k), obj::kRunFlags) |= 0x40;
            const uint32_t s = obj::slot(19);
            const bool on = f >= r.touch_from && f < r.touch_to;
            cells::set_w(kPlayerX, on ? obj::at_w(s, obj::kX) : 0x7000);
            cells::set_w(kPlayerY, on ? obj::at_w(s, obj::kY) : 0x7000);
            SlotSeen v;
            v.type = obj::at(s, obj::kType);
            v.state = obj::at(s, obj::kState);
            v.parameter = obj::at(s, obj::kParameter);
            v.kind_code = obj::at(s, 0x37);
            v.x = obj::at_w(s, obj::kX);
            v.y = obj::at_w(s, obj::kY);
            v.script = obj::at_w(s, obj::kScriptTableLo);
            v.held = cells::b(kHeldPrize);
            v.live = cells::b(kLivePrizes);
            v.last = cells::b(kLastOfferedKind);
            r.seen.push_back(v);
        };
    }
    // What slot 19 and the cells held at the end of frame f (1 up).
    static const SlotSeen& at(int f) { return prize_run().seen.at(static_cast<size_t>(f - 1)); }
    // The first frame at whose end slot 19 held a type in a running state.
    static int first_frame_as(uint8_t type) {
        const std::vector<SlotSeen>& s = prize_run().seen;
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i].type == type && s[i].state != 0 && s[i].state != kObjFirstStart) return static_cast<int>(i) + 1;
        return -1;
    }
};

}  // namespace morevant::test
