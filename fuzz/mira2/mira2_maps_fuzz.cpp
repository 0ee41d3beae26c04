// MIRA2's plane maps. The input: a byte of choices (bit 0: plane A's file is
// stretched to its buffer's size plus the signed byte that follows, by
// repeating the bytes; bit 1 the same for plane B), a byte placing the split,
// then the bytes: the first part is stage 1's SCR2_1.MAP, the rest its
// SCR3_1.MAP. After stage_load each map buffer holds its file followed by
// zeros, or, for a file larger than the buffer (or empty), what it held.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/support/console_session.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "testing/harness/run_console.h"
#include "fuzz/support/require.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes stretched(const Bytes& b, size_t size) {
    if (b.empty()) return b;
    Bytes s(size);
    for (size_t i = 0; i < size; ++i) s[i] = b[i % b.size()];
    return s;
}

void check_map(const uint8_t* map, size_t capacity, const Bytes& file) {
    if (file.empty() || file.size() > capacity) {
        for (size_t i = 0; i < capacity; ++i) require(map[i] == 0xC3, "a refused map changed its buffer");
        return;
    }
    require(std::memcmp(map, file.data(), file.size()) == 0, "a map differs from its file");
    for (size_t i = file.size(); i < capacity; ++i) require(map[i] == 0, "a map's buffer keeps bytes past its file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t choices = data[0];
    const int8_t stretch = static_cast<int8_t>(data[1]);
    const size_t body = size - 3;
    const size_t split = body * data[2] / 255;
    Bytes a(data + 3, data + 3 + split), b(data + 3 + split, data + size);
    if (choices & 1) a = stretched(a, size_t(int64_t(mira2::kPlaneAMapBytes) + stretch));
    if (choices & 2) b = stretched(b, size_t(int64_t(mira2::kPlaneBMapBytes) + stretch));
    const std::string folder = fuzz::session_config().disc_dir + "/MIRA2/PSX_DATA/STAGE1/";
    harness::write_file(folder + "SCR2_1.MAP", a.data(), a.size());
    harness::write_file(folder + "SCR3_1.MAP", b.data(), b.size());
    fuzz::run_in_console([&] {
        std::memset(mira2::plane_a_map, 0xC3, mira2::kPlaneAMapBytes);
        std::memset(mira2::plane_b_map, 0xC3, mira2::kPlaneBMapBytes);
        mira2::loaded_stage = mira2::kNoStage;
        mira2::stage_load(1);
        require(mira2::loaded_stage == 1, "the stage is not loaded");
        check_map(mira2::plane_a_map, mira2::kPlaneAMapBytes, a);
        check_map(mira2::plane_b_map, mira2::kPlaneBMapBytes, b);
        mira2::loaded_stage = mira2::kNoStage;
    });
    return 0;
}
