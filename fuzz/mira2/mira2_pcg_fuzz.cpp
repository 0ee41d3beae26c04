// MIRA2's SLD blocks and stage graphics files. The input, read as blocks back
// to back from its first byte, must unpack as the plain decoder written from
// the format's rules unpacks it (the same refusals, bytes and ends, nothing
// written past a block). Then, as stage 1's PCG file, it goes through
// stage_load: a file the check refuses leaves the video memory as it was;
// one it takes writes only pages 6-15 and 22-24, its first tiles equal to the
// plain decoder's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "games/mira2/framework/loaders/pcg.h"
#include "games/mira2/framework/loaders/sld.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/platform/vram.h"
#include "games/mira2/tests/loaders/reference_sld.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"
#include "fuzz/support/require.h"

namespace {

using loaders_test::Bytes;

void blocks_agree(const Bytes& in) {
    const uint8_t* p = in.data();
    const uint8_t* end = in.data() + in.size();
    size_t at = 0;
    for (int i = 0; i < 64 && at < in.size(); ++i) {
        uint8_t out[mira2::kSldBlockBytes + 8];
        std::memset(out, 0xA5, sizeof out);
        const uint8_t* next = mira2::sld_unpack(p, end, out);
        for (size_t g = mira2::kSldBlockBytes; g < sizeof out; ++g) require(out[g] == 0xA5, "a write past the block");
        Bytes reference;
        size_t used = 0;
        const bool ok = loaders_test::reference_unpack(in, at, reference, &used);
        require((next != nullptr) == ok, "the decoder and the plain decoder disagree on a refusal");
        if (!ok) return;
        require(Bytes(out, out + mira2::kSldBlockBytes) == reference, "the bytes differ from the plain decoder's");
        require(size_t(next - in.data()) == at + used, "the block ends elsewhere than the plain decoder's");
        p = next;
        at += used;
    }
}

bool stage_page(int32_t p) { return (p >= 6 && p <= 15) || (p >= 22 && p <= 24); }

uint16_t unit(int32_t x, int32_t y) { return mira2::vram_page(mira2::page_of(x, y))[(y % 256) * 64 + x % 64]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes in(data, data + size);
    blocks_agree(in);

    harness::write_file(fuzz::session_config().disc_dir + "/MIRA2/PSX_DATA/STAGE1/PCG1_1.SLD", data, size);
    fuzz::run_in_console([&] {
        psx_vram_clear();
        mira2::loaded_stage = mira2::kNoStage;
        mira2::current_display_mode = 0;
        mira2::stage_load(1);
        const bool taken = size > 0 && mira2::pcg_check(data, uint32_t(size)) == nullptr;
        for (int32_t p = 0; p < mira2::kPages; ++p) {
            if (taken && stage_page(p)) continue;
            for (int32_t i = 0; i < 64 * 256; ++i) require(mira2::vram_page(p)[i] == 0, "a page written that no tile takes");
        }
        if (!taken) return;
        int32_t n16 = 0;
        std::memcpy(&n16, data, 4);
        size_t at = 4;
        for (int32_t k = 0; k < n16 && k < 8; ++k) {
            Bytes tile;
            size_t used = 0;
            require(loaders_test::reference_unpack(in, at, tile, &used), "a taken tile the plain decoder refuses");
            at += used;
            const int32_t x = 384 + 64 * (k / 256) + 4 * (k % 16), y = 16 * ((k / 16) % 16);
            for (int32_t i = 0; i < 64; ++i) {
                const uint16_t u = unit(x + i % 4, y + i / 4);
                require(u == (tile[size_t(2 * i)] | tile[size_t(2 * i + 1)] << 8), "a tile differs from the plain decoder's");
            }
        }
        mira2::loaded_stage = mira2::kNoStage;
        psx_vram_clear();
    });
    return 0;
}
