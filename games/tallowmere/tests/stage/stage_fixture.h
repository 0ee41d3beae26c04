// What the stage tests share: the machine and the stage's own records (the GO
// prompt's and the stage end's, the debug overlays' flag) kept and put back
// around each test, the image cleared for it, the pools a stage sets up, and
// readers of the text layer's cells and of the sound codes queued.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_end.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere_test {

using namespace tallowmere;

// The stage's records outside the image, kept while alive.
class StageRecordsKept {
public:
    StageRecordsKept() : overlay_(g_debug_overlay_flag) {
        std::memcpy(prompt_.data(), go_prompt_record(), prompt_.size());
        std::memcpy(end_.data(), stage_end_record(), end_.size());
    }
    ~StageRecordsKept() {
        std::memcpy(go_prompt_record(), prompt_.data(), prompt_.size());
        std::memcpy(stage_end_record(), end_.data(), end_.size());
        g_debug_overlay_flag = overlay_;
    }
    static void clear() {
        std::memset(go_prompt_record(), 0, 32);
        std::memset(stage_end_record(), 0, 36);
        g_debug_overlay_flag = 0;
    }

private:
    std::array<uint8_t, 32> prompt_{};
    std::array<uint8_t, 36> end_{};
    uint8_t overlay_;
};

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        regs_ = M68kRegs;
        io_ = M68kIo;
        image_.assign(M68kWorkRam, M68kWorkRam + kM68kImageBytes);
        fresh();
    }
    // A cleared image, registers and stage records (for each case of a table).
    static void fresh() {
        std::memset(M68kWorkRam, 0, kM68kImageBytes);
        M68kRegs = M68kRegisterFile{};
        StageRecordsKept::clear();
        m68k_load_a5();
        sound_ring_reset();
        score_award_queue_reset();
    }
    void TearDown() override {
        std::memcpy(M68kWorkRam, image_.data(), kM68kImageBytes);
        M68kIo = io_;
        M68kRegs = regs_;
    }

    static void pools_init() {
        obj_pool_init_a();
        obj_pool_init_d();
        obj_pool_init_f();
        obj_pool_init_g();
    }

private:
    StageRecordsKept records_;
    M68kRegisterFile regs_{};
    M68kIoBlock io_{};
    std::vector<uint8_t> image_;
};

// A text-layer cell by its A5 displacement (0x20000 and up) and a column and
// row inside a plane.
inline uint32_t cell_at(uint32_t a5_displacement, int column = 0, int row = 0) {
    return text_cell_address(a5_displacement + kColumnBytes * column + 4u * row);
}
inline uint16_t code_at(uint32_t cell) { return m68k_read_w(cell); }
inline uint16_t attribute_at(uint32_t cell) { return m68k_read_w(cell + 2); }

// The sound codes queued in ring A, in order.
inline std::vector<uint16_t> queued_sounds() {
    std::vector<uint16_t> out;
    const uint8_t end = a5_b(kSoundRing.write_index);
    for (uint8_t i = a5_b(kSoundRing.read_index); i != end; i = (i + 2) & kRingIndexMask)
        out.push_back(a5_rw(static_cast<uint16_t>(kSoundRing.entries + i)));
    return out;
}

}  // namespace tallowmere_test
