// GALVO's cell-map layers drawn from layer objects whose places and cell maps
// come from the input: per object 8 bytes (entry 0-31, layer kind, pixel x
// and y as 16-bit values, rows, columns), then the cells of all maps (4 bytes
// each; a map reaching past the input's end has empty cells there). What
// must hold: both buffers' tables of both layers walk to their end, every
// record met is one of that buffer's grid sprites or page primitives, each at
// most once, and the cells drawn are at most the grid's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/frame/frame.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

template <typename Layer>
void check_layer(Layer& layer, int buffer) {
    constexpr size_t cells = sizeof(layer.grid[0]) / sizeof(layer.grid[0][0]);
    std::set<const void*> seen;
    size_t sprites = 0;
    uint32_t link = layer.ot[buffer][0];
    size_t steps = 0;
    while (link != 0) {
        require(++steps <= cells + kCellLayerPages + kCellLayerSlots, "table walk does not end");
        const uint8_t* p = static_cast<const uint8_t*>(psx_link_target(link));
        const auto* slots = reinterpret_cast<const uint8_t*>(layer.ot[buffer]);
        const auto* grid = reinterpret_cast<const uint8_t*>(layer.grid[buffer]);
        const auto* pages = reinterpret_cast<const uint8_t*>(layer.pages[buffer]);
        const bool slot = p >= slots && p < slots + sizeof layer.ot[buffer];
        const bool sprite = p >= grid && p < grid + sizeof layer.grid[buffer];
        const bool page = p >= pages && p < pages + sizeof layer.pages[buffer];
        require(slot || sprite || page, "record outside the layer");
        if (!slot) require(seen.insert(p).second, "record met twice");
        if (sprite) ++sprites;
        link = slot ? *reinterpret_cast<const uint32_t*>(p) : reinterpret_cast<const PsxPrim*>(p)->link;
    }
    require(sprites <= cells, "more cells than the grid");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHead = 8;
    const size_t objects = size / kHead < 4 ? size / kHead : 4;
    std::vector<EffectObject> objs(objects);
    // An object keeps its map's address in 32 bits: the maps lie in the
    // program's data.
    static CellMap maps[4];
    std::vector<std::vector<CellEntry>> cells(objects);
    size_t at = objects * kHead;
    for (LayerObjectEntry& e : layer_objects) e = {};
    for (size_t k = 0; k < objects; ++k) {
        const uint8_t* h = data + k * kHead;
        const int rows = h[6] % 40, columns = h[7] % 40;
        cells[k].resize(size_t(rows) * columns, CellEntry{0x8000, 0, 0});
        for (CellEntry& c : cells[k]) {
            if (at + 4 > size) break;
            std::memcpy(&c, data + at, 4);
            at += 4;
        }
        maps[k] = CellMap{int16_t(rows), int16_t(columns), cells[k].data()};
        objs[k] = EffectObject{};
        objs[k].in_use = 1;
        objs[k].layer_kind = h[1] & 1;
        objs[k].x = int32_t(uint32_t(int16_t(h[2] | h[3] << 8)) << 16);
        objs[k].y = int32_t(uint32_t(int16_t(h[4] | h[5] << 8)) << 16);
        objs[k].cell_map = &maps[k];
        layer_objects[h[0] % kLayerObjectCount] = {1, &objs[k]};
    }
    cell_layers_prepare();
    for (int buffer = 0; buffer < 2; ++buffer) {
        display_buffer_index = buffer;
        cell_layers_draw();
        check_layer(cell_layer_a, buffer);
        check_layer(cell_layer_b, buffer);
    }
    display_buffer_index = 0;
    for (LayerObjectEntry& e : layer_objects) e = {};
    return 0;
}
