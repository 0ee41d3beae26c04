// GALVO's stage spawn lists from the input: its first byte fills the three
// pools the lists name (that many records taken, spread over each pool), the
// rest is read as 12-byte descriptors by the bounded spawner (a list that ends
// without its last mark ends at the input's end). What must hold: every
// pool's free count still matches its free records; no more records are
// taken than the list has descriptors; an answer is null or a record of one
// of the three pools, in use.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/support/require.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/objects/pools.h"

namespace {

using namespace galvo;

template <class Record, int N>
int taken(const Record (&pool)[N]) {
    int n = 0;
    for (const Record& r : pool) n += r.in_use != 0;
    return n;
}

template <class Record, int N>
void fill(Record (&pool)[N], uint8_t& free, int count) {
    std::memset(static_cast<void*>(pool), 0, sizeof pool);
    for (int i = 0; i < count % (N + 1); ++i) pool[(i * 37) % N].in_use = 1;
    free = uint8_t(N - taken(pool));
}

template <class Record, int N>
bool inside(const ObjectHead* o, const Record (&pool)[N]) {
    const auto* p = reinterpret_cast<const uint8_t*>(o);
    const auto* first = reinterpret_cast<const uint8_t*>(pool);
    return p >= first && p < first + sizeof pool && (p - first) % sizeof(Record) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fill(effect_pool, effect_free, data[0]);
    fill(screen_pool, screen_free, data[0] / 3);
    fill(pool128, free128, data[0] / 7);
    const int before = taken(effect_pool) + taken(screen_pool) + taken(pool128);
    const size_t descriptors = (size - 1) / kStageSpawnBytes;
    ObjectHead* last = effect_spawn_list_pools_sized(data + 1, size - 1);
    const int made = taken(effect_pool) + taken(screen_pool) + taken(pool128) - before;
    require(made >= 0 && size_t(made) <= descriptors, "more records than descriptors");
    require(effect_free == kEffectCount - taken(effect_pool), "the effect pool's free count");
    require(screen_free == kScreenCount - taken(screen_pool), "the 16-slot pool's free count");
    require(free128 == kRecord128Count - taken(pool128), "the 20-slot pool's free count");
    if (last != nullptr) {
        require(inside(last, effect_pool) || inside(last, screen_pool) || inside(last, pool128), "answer outside the pools");
        require(last->in_use == 1, "answer not taken");
    }
    return 0;
}
