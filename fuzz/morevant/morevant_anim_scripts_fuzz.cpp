// MOREVANT's animation scripts: the input's header (32 bytes) and its body,
// either as the sprite frames of ROM bank 05 that the frame builder expands
// into work RAM (header byte 31 odd) or as work RAM from $7E:2000 itself.
// The builder writes nothing outside its table area ($2000-$7FFF) and ends;
// then an object of the input's flags, place and script runs the input's
// number of frames: each frame its timer ticks or takes a step of the input,
// its frame-ending test and requested script run, and the sprite-table
// builder draws it. Nothing outside the object's animation fields, the
// builder's cells, the draw lists and the sprite table changes, the scripts
// are only read, and the table holds at most 127 pieces.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/sprite_builder.h"
#include "games/morevant/program/sprites/sprite_frames.h"

namespace {

using namespace morevant;

constexpr int kSlot = 19;
constexpr size_t kHeader = 32;

// Work-RAM ranges the run may change: [first, end).
struct Range {
    uint32_t first, end;
};

bool allowed(uint32_t a, const std::vector<Range>& ranges) {
    for (const Range& r : ranges)
        if (a >= r.first && a < r.end) return true;
    return false;
}

void require_only(const std::vector<uint8_t>& before, const std::vector<Range>& ranges, const char* what) {
    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a)
        if (ram[a] != before[a] && !allowed(a, ranges)) require(false, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const uint8_t* h = data;
    const uint8_t* body = data + kHeader;
    const size_t body_bytes = size - kHeader;
    machine_state_attach(true);
    std::memset(cells::bank7e(), 0, kWramBankBytes);
    std::memset(emu_at(kRomImage, kRomImageEnd - kRomImage), 0, kRomImageEnd - kRomImage);

    // Box class 0 and the colour masks from the header.
    for (uint32_t i = 0; i < 8; ++i) *rom_ptr(0, 0xA4E9 + i) = h[16 + i];
    for (uint32_t i = 0; i < 10; ++i) *rom_ptr(0, 0x8000 + i) = h[24 + i % 6];

    if ((h[31] & 1) != 0) {
        const size_t n = std::min<size_t>(body_bytes, 0x8000);
        std::memcpy(rom_ptr(5, 0x8000, static_cast<uint32_t>(n)), body, n);
        cells::b(0x028D) = h[30];
        std::vector<uint8_t> before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
        xr_build_sprite_frames();
        require_only(before, {{0x2000, 0x8000}}, "the frame builder wrote outside its table area");
    } else {
        const size_t n = std::min<size_t>(body_bytes, 0x6000);
        std::memcpy(cells::bank7e() + 0x2000, body, n);
    }

    const uint32_t s = obj::slot(kSlot);
    obj::at(s, obj::kState) = 1;
    obj::at(s, obj::kDrawFlags) = h[4];
    obj::at(s, obj::kRunFlags) = h[5];
    obj::at(s, obj::kFacing) = h[6];
    obj::set_at_w(s, obj::kX, h[8] | h[9] << 8);
    obj::set_at_w(s, obj::kY, h[10] | h[11] << 8);
    obj::set_at_w(s, obj::kTileSlot, h[14]);
    cells::set_w(0x15DD, h[12] << 4);
    cells::set_w(0x15E1, h[13] << 4);
    *reg_d = static_cast<uint16_t>(s);
    *reg_a.w = h[2];
    *reg_x.w = 0x20 + h[0] % 3;
    *reg_y.w = h[1];
    xr_obj_set_params3();

    const std::vector<uint8_t> scripts(cells::bank7e() + 0x2000, cells::bank7e() + 0x8000);
    std::vector<uint8_t> before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    const std::vector<Range> changing = {
        {s + 0x08, s + 0x0A}, {s + 0x0A, s + 0x0E}, {s + 0x24, s + 0x26}, {s + 0x3C, s + 0x40},
        {0x0042, 0x0046},     {0x0344, 0x0346},     {0x0374, 0x037A},     {0x02C3, 0x02C4},
        {0x11B1, 0x13F1},     {0xF100, 0xF320},
    };
    const int frames = 1 + h[3];
    for (int f = 0; f < frames; ++f) {
        *reg_d = static_cast<uint16_t>(s);
        const uint8_t step = body_bytes > 0 ? body[static_cast<size_t>(f) % body_bytes] : 0;
        if ((h[7] >> (f % 8) & 1) != 0) {
            *reg_a.w = step;
            xr_obj_add_timer();
        } else {
            xr_obj_tick_timer();
        }
        *reg_a.w = obj::f(obj::kFrameOffset);
        xr_obj_anim_frame_ending();
        if (f % 16 == 15) {
            obj::f(obj::kScriptWanted) = h[15];
            xr_obj_step_param();
        }
        cells::b(0x02C3) = static_cast<uint8_t>(cells::b(0x02C3) + 1);
        xr_reset_sprite_builder();
        xr_build_sprite_groups();
        xr_emit_sprites();
        require(cells::w(kSpriteWriteIndex) <= 508, "the write index passed the table");
    }
    require_only(before, changing, "a cell outside the object's animation and the builder's changed");
    require(std::equal(scripts.begin(), scripts.end(), cells::bank7e() + 0x2000), "a script changed");
    return 0;
}
