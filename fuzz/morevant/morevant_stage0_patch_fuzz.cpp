// MOREVANT's stage-0 map patches: the input's first byte picks the data's
// bank (00, 04, $7F, or $13, the paged map's page of $7F), its second bit 0
// the base (the base words, ROM 00:$B62F, from bytes 2-5), the rest is the
// patch data at $8000 of that bank. Its steps are written without their
// waits: work RAM bank $7E must be what a plain reader of the format makes
// of it (writes wrapping inside the bank), the task's record aside (a patch
// that writes into the record, and so may move the data it reads, is only
// run: its counts stay the writer's own); the data's bank is not written
// and the writer ends.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/events/stage0_events.h"
#include "games/morevant/program/runtime/cells.h"

namespace {

using namespace morevant;

constexpr size_t kHeader = 6;
constexpr uint8_t kBanks[4] = {0x00, 0x04, 0x7F, 0x13};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    machine_state_attach(true);
    emu_memory_clear();
    uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a) ram[a] = static_cast<uint8_t>(a * 7 + 1);
    const uint8_t bank = kBanks[data[0] & 3];
    uint8_t* page = paged_ptr(bank, 0x8000, 0, 0x8000);
    require(page != nullptr, "the data's page lies in the block");
    std::memcpy(page, data + kHeader, std::min<size_t>(size - kHeader, 0x8000));
    wr16(rom_ptr(0, kStage0Bases, 4), static_cast<uint16_t>(data[2] | data[3] << 8));
    wr16(rom_ptr(0, kStage0Bases + 2, 2), static_cast<uint16_t>(data[4] | data[5] << 8));
    const std::vector<uint8_t> source(page, page + 0x8000);

    // The plain reader: bytes past the page read what the paged map holds
    // there (the next page, cleared), words little-endian.
    auto byte = [&](uint32_t y) -> uint8_t {
        const uint8_t* p = paged_ptr(bank, 0x8000, y);
        return p != nullptr ? *p : 0;
    };
    std::vector<uint8_t> expected(ram, ram + 0x10000);
    bool into_record = false;
    const uint16_t base = rd16(rom_ptr(0, kStage0Bases + ((data[1] & 1) != 0 ? 2 : 0), 2));
    {
        uint32_t y = 0;
        const uint32_t steps = byte(y++);
        for (uint32_t s = 0; s < steps; ++s) {
            const uint32_t groups = byte(y++ & 0xFFFF);
            for (uint32_t g = 0; g < groups; ++g) {
                const uint32_t words = byte(y++ & 0xFFFF);
                uint32_t x = (byte(y & 0xFFFF) | byte((y + 1) & 0xFFFF) << 8) + base;
                y += 2;
                for (uint32_t k = 0; k < words; ++k, y += 2, x += 64) {
                    const uint32_t at = (0xB000 + x) & 0xFFFF;
                    // A write into the task's record may change the data's
                    // address or bank the writer reads through: the plain
                    // reader does not follow that.
                    if (at + 1 >= kStage0Task && at < kStage0Task + 0x18) into_record = true;
                    expected[at] = byte(y & 0xFFFF);
                    expected[(at + 1) & 0xFFFF] = byte((y + 1) & 0xFFFF);
                }
            }
        }
    }

    *reg_d = kStage0Task;
    cells::set_w(kStage0Task + 0x07, 0x8000);
    cells::b(kStage0Task + 0x09) = bank;
    cells::set_w(kStage0Task + 0x13, (data[1] & 1) != 0 ? 2 : 0);
    const std::vector<uint8_t> record(ram + kStage0Task, ram + kStage0Task + 0x18);
    for (uint32_t i = 0; i < 0x18; ++i) expected[kStage0Task + i] = ram[kStage0Task + i];
    uint16_t y = stage0_patch_begin();
    for (uint32_t steps = cells::w(kStage0Task + 0x0D); steps != 0; --steps) {
        cells::set_w(kStage0Task + 0x0D, steps);
        y = stage0_patch_step(y);
    }
    for (uint32_t a = 0; a < 0x10000 && !into_record; ++a) {
        if (a >= kStage0Task && a < kStage0Task + 0x18) continue;
        require(ram[a] == expected[a], "work RAM is not the plain reader's");
    }
    require(std::memcmp(page, source.data(), source.size()) == 0, "the data's page was written");
    return 0;
}
