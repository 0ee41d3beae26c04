// MIRA2's video memory and ordering-table draw. The input: a byte n (up to 7
// transfers), n transfers of 13 bytes (a kind, then as int16 a rectangle's x,
// y, w, h and a position: the destination of a move, the frame-image corner of
// a frame-image copy), then packets back to back, each a head of three
// bytes (size class, code, the index of the packet it links to: 254 ends the
// chain, 255 names memory that is no console memory) and its bytes from the
// input. The packets lie in one block of console memory; the first is the
// table's start. Only ignored packets (code 0x83) may link back to themselves
// or an earlier packet (others end the chain there instead): loops of them
// run the walk to its bound, loops of drawing packets would only make every
// input slow. Each transfer must leave the video memory equal to a plain
// per-pixel model (uploads clipped to the 1024 x 512 area, moves to one page
// at each end); the draw must end (bounded walk over loops and damaged links)
// and write no vertex past its batch.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/kernel/memory.h"
#include "fuzz/support/console_session.h"
#include "games/mira2/platform/vram.h"
#include "games/mira2/tests/platform/test_display.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "fuzz/support/require.h"

namespace {

constexpr int32_t kW = mira2::kVramWidth, kH = mira2::kVramHeight;
constexpr size_t kSourcePixels = size_t{2048} * 1024;
uint16_t g_source[kSourcePixels];
uint16_t g_model[kH][kW];

// The packets' block, with room after its last packet for the longest read.
constexpr size_t kArena = 0x4000;
alignas(8) uint8_t g_arena[kArena + 128];

struct Input {
    const uint8_t* p;
    size_t left;
    uint8_t byte() { return take<uint8_t>(); }
    template <typename T>
    T take() {
        T v{};
        const size_t n = std::min(sizeof v, left);
        std::memcpy(&v, p, n);
        p += n, left -= n;
        return v;
    }
};

bool inside(int32_t x, int32_t y) { return x >= 0 && x < kW && y >= 0 && y < kH; }

void model_load(const PsxRect& r, bool flip16) {
    const int32_t rows = flip16 ? r.h / 16 * 16 : r.h;
    for (int32_t s = 0; s < rows; ++s) {
        const int32_t y = r.y + (flip16 ? s / 16 * 16 + 15 - s % 16 : s);
        for (int32_t j = 0; j < r.w; ++j)
            if (inside(r.x + j, y)) g_model[y][r.x + j] = g_source[size_t(s) * r.w + j];
    }
}

void model_move(const PsxRect& r, int32_t x, int32_t y) {
    if (!inside(r.x, r.y) || !inside(x, y) || r.w <= 0 || r.h <= 0) return;
    const int32_t w = std::min({int32_t{r.w}, 64 - r.x % 64, 64 - x % 64});
    const int32_t h = std::min({int32_t{r.h}, 256 - r.y % 256, 256 - y % 256});
    std::vector<uint16_t> block;
    for (int32_t i = 0; i < h; ++i)
        for (int32_t j = 0; j < w; ++j) block.push_back(g_model[r.y + i][r.x + j]);
    for (int32_t i = 0; i < h; ++i)
        for (int32_t j = 0; j < w; ++j) g_model[y + i][x + j] = block[size_t(i * w + j)];
}

// The store's rows of 64 pixels against the model's (or, to take the model
// from the store, the other way round).
void check_model(bool take) {
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; x += mira2::kPageWidth) {
            uint16_t* row = mira2::vram_page(mira2::page_of(x, y)) + (y % mira2::kPageHeight) * mira2::kPageWidth;
            if (take) std::memcpy(&g_model[y][x], row, mira2::kPageWidth * 2);
            else require(std::memcmp(&g_model[y][x], row, mira2::kPageWidth * 2) == 0, "video memory differs from the model");
        }
}

void transfer(Input& in) {
    const uint8_t kind = in.byte() % 6;
    PsxRect r{in.take<int16_t>(), in.take<int16_t>(), in.take<int16_t>(), in.take<int16_t>()};
    const int16_t x = in.take<int16_t>() % 2048, y = in.take<int16_t>() % 1024;
    const bool fits = r.w <= 0 || r.h <= 0 || size_t(r.w) * size_t(r.h) <= kSourcePixels;
    switch (kind) {
        case 0: if (fits) { psx_vram_load_image(&r, g_source); model_load(r, false); } break;
        case 1: if (fits) { psx_vram_load_image_flip16(&r, g_source); model_load(r, true); } break;
        case 2: psx_vram_move_image(&r, x, y); model_move(r, x, y); break;
        case 3: {
            // The frame image into video memory: checked only for staying inside.
            const PsxRect position{x, y, 0, 0};
            psx_frame_image_to_vram(&position, &r);
            check_model(true);
            break;
        }
        case 4: psx_load_clut256(g_source, r.x, r.y); psx_load_clut16(g_source, r.w, r.h); break;
        default: psx_clut_move(&r, x, y); break;
    }
    check_model(false);
    // The read gives the store's pixels inside the area and 0 outside it.
    std::vector<uint16_t> back(64);
    const PsxRect probe{static_cast<int16_t>(r.x - 4), static_cast<int16_t>(r.y - 4), 8, 8};
    psx_vram_store_image(&probe, back.data());
    for (int32_t i = 0; i < 64; ++i) {
        const int32_t px = probe.x + i % 8, py = probe.y + i / 8;
        require(back[size_t(i)] == (inside(px, py) ? g_model[py][px] : 0), "a read differs from the store");
    }
}

// Bytes read of a packet of each size class.
constexpr size_t kSizes[8] = {4, 8, 12, 16, 20, 24, 40, 80};

uint32_t build_chain(Input& in) {
    std::memset(g_arena, 0, sizeof g_arena);
    std::vector<size_t> at;
    std::vector<uint8_t> next;
    size_t offset = 0;
    while (in.left >= 3 && at.size() < 254) {
        const size_t size = kSizes[in.byte() % 8];
        const uint8_t code = in.byte();
        const uint8_t link = in.byte();
        if (offset + size > kArena) break;
        at.push_back(offset);
        next.push_back(link);
        const size_t body = std::min(size - 4, in.left);
        std::memcpy(g_arena + offset + 4, in.p, body);
        in.p += body, in.left -= body;
        if (size >= 8) g_arena[offset + 7] = code;
        offset += size;
    }
    if (at.empty()) return 0;
    auto ignored = [&](size_t k) { return g_arena[at[k] + 7] == 0x83; };
    for (size_t k = 0; k < at.size(); ++k) {
        uint32_t link = 0;
        if (next[k] == 255) link = 0x10;
        else if (next[k] != 254) {
            const size_t to = next[k] % at.size();
            // A link back closes a loop of the packets from `to` to this one:
            // only where every one of them is ignored.
            bool loop_ignored = true;
            for (size_t j = to; j <= k && loop_ignored; ++j) loop_ignored = ignored(j);
            if (to > k || loop_ignored) link = psx_link_to(g_arena + at[to]);
        }
        std::memcpy(g_arena + at[k], &link, 4);
    }
    return psx_link_to(g_arena);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_in_console([&] {
        Input in{data, size};
        static const bool filled = [] {
            for (size_t i = 0; i < kSourcePixels; ++i) g_source[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
            return true;
        }();
        (void)filled;
        psx_vram_clear();
        std::memset(g_model, 0, sizeof g_model);
        const int32_t transfers = in.byte() % 8;
        for (int32_t t = 0; t < transfers; ++t) transfer(in);

        mira2::test::test_display_start();

        const uint32_t first = build_chain(in);
        // What follows the second batch, up to the page cache, must stay untouched.
        uint8_t* after = console::edram() + kEdramBatch1 + kEdramBatchSize;
        const size_t gap = kEdramTextureCache - (kEdramBatch1 + kEdramBatchSize);
        std::memset(after, 0xA5, gap);
        if (first != 0) psx_ot_draw(psx_link_target(first));
        for (size_t i = 0; i < gap; ++i) require(after[i] == 0xA5, "a vertex past the batches");
        mira2::test::test_display_end();
        psx_vram_clear();
    });
    return 0;
}
