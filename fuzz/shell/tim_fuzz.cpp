// TIM images: the input is a TIM file as a module reads it into memory. It is
// checked; a TIM that passes is opened and read, read again by the Gs-style
// reader from its flag word, and its CLUT and image are loaded into video
// memory from both readers' addresses. Every address a reader gives must lie
// inside the checked bytes (the check has to cover what the readers read).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/support/console_session.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "fuzz/support/require.h"

namespace {

// At a console address (the readers hand out 32-bit addresses), the input at
// its end, word-aligned as a module's file buffers are.
constexpr size_t kBufferBytes = 1 << 20;
alignas(16) uint8_t g_buffer[kBufferBytes];

struct Span {
    uintptr_t begin, end;
    bool holds(uint32_t link, int64_t bytes) const {
        const uintptr_t at = reinterpret_cast<uintptr_t>(psx_link_target(link));
        return bytes >= 0 && at >= begin && at + static_cast<uint64_t>(bytes) <= end;
    }
};

PsxRect rect_at(uint32_t link) {
    PsxRect r;
    std::memcpy(&r, psx_link_target(link), sizeof r);
    return r;
}

int64_t bytes_of(const PsxRect& r) { return int64_t{r.w} * r.h * 2; }

void load(const PsxRect& r, uint32_t data, const Span& tim) {
    require(tim.holds(data, bytes_of(r)), "a reader's data runs past the checked TIM");
    psx_vram_load_image(&r, static_cast<const uint16_t*>(psx_link_target(data)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kBufferBytes - 4) return 0;
    uint8_t* t = g_buffer + ((kBufferBytes - size) & ~size_t{3});
    std::memcpy(t, data, size);
    const Span tim{reinterpret_cast<uintptr_t>(t), reinterpret_cast<uintptr_t>(t + size)};
    if (psx_tim_check(t, static_cast<uint32_t>(size)) != 0) return 0;
    require(psx_tim_open(t) == 0, "a checked TIM does not open");
    PsxTimInfo info{};
    psx_tim_read(&info);
    require(tim.holds(info.clut_rect, 8) && tim.holds(info.image_rect, 8), "a rectangle past the checked TIM");
    PsxGsImageInfo gs{};
    require(psx_gs_tim_info(t + 4, &gs) == 0, "the Gs-style reader refuses a checked TIM");
    require(tim.holds(gs.clut_data, 0) && tim.holds(gs.image_data, 0), "a Gs address past the checked TIM");
    require(gs.image_data == info.image_data && gs.clut_data == info.clut_data, "the two readers disagree");
    require(gs.image_data % 2 == 0 && gs.clut_data % 2 == 0, "16-bit data at an odd address");
    fuzz::run_in_console([&] {
        psx_vram_clear();
        load(rect_at(info.clut_rect), info.clut_data, tim);
        load(rect_at(info.image_rect), info.image_data, tim);
        const PsxRect gs_image{gs.image_x, gs.image_y, gs.image_w, gs.image_h};
        load(gs_image, gs.image_data, tim);
        const PsxRect clut = rect_at(info.clut_rect);
        const int64_t colours = bytes_of(clut) / 2;
        const auto* c = static_cast<const uint16_t*>(psx_link_target(info.clut_data));
        if (colours >= 256) psx_load_clut256(c, clut.x, clut.y);
        else if (colours >= 16) psx_load_clut16(c, clut.x, clut.y);
    });
    return 0;
}
