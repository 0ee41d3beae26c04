// GALVO's spawn lists from the input: the first byte fills the effect pool
// (that many slots taken, spread over the pool), the rest is read as whole
// 12-byte descriptors, the last marked as the end of the list (module lists
// end so), and spawned by each of the three list forms. What must hold: an
// answer is null or a record of the pool, the last one made; the pool's free
// count still matches its free records; no more records are taken than the
// list has descriptors.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

int taken() {
    int n = 0;
    for (const EffectObject& obj : effect_pool) n += obj.in_use != 0;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 + kSpawnDescriptorBytes) return 0;
    const size_t count = (size - 1) / kSpawnDescriptorBytes;
    std::vector<uint8_t> list(data + 1, data + 1 + count * kSpawnDescriptorBytes);
    list[(count - 1) * kSpawnDescriptorBytes] |= kSpawnLast;
    size_t length = 0;
    while (!(list[length * kSpawnDescriptorBytes] & kSpawnLast)) ++length;
    ++length;
    EffectObject* (*const forms[])(const uint8_t*) = {effect_spawn_list, effect_spawn_list_ordered,
                                                      effect_spawn_list_palette};
    for (auto spawn : forms) {
        std::memset(effect_pool, 0, sizeof effect_pool);
        const int fill = data[0] % (kEffectCount + 1);
        for (int i = 0; i < fill; ++i) effect_pool[(i * 37) % kEffectCount].in_use = 1;
        effect_free = uint8_t(kEffectCount - taken());
        const int before = taken();
        EffectObject* last = spawn(list.data());
        const int made = taken() - before;
        require(made >= 0 && size_t(made) <= length, "more records than descriptors");
        require(effect_free == kEffectCount - taken(), "free count does not match the pool");
        if (last) {
            require(last >= effect_pool && last < effect_pool + kEffectCount, "answer outside the pool");
            require(last->in_use == 1, "answer not taken");
            require(size_t(made) == length, "an answer although the list was cut short");
        } else {
            require(size_t(made) < length, "no answer for a whole list");
        }
    }
    return 0;
}
