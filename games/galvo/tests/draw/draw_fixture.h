// A test of the draw lists and drawers: keeps the objects, the hot state, the
// draw buffers, the sprite cache and its queue, the banks and both video
// stores as the test found them, and starts from empty lists, an empty cache
// and a fresh back buffer. Builds sprite banks and cells in a buffer of its
// own and reads back the chains linked into the ordering table.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/drawers/fighter_draw.h"
#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "shell/platform/psx/prim.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/objects/objects_guard.h"
#include "games/galvo/tests/video/vram_fixture.h"

namespace galvo {

// A bank's data in the program's memory (console addresses).
struct TestBankData {
    // Aligned because cells() and the tests cast ranges of these bytes to structs. Everything a
    // test lays out has to stay below 0x8000, which is also the end that bind_bank() gives a bank.
    alignas(8) uint8_t bytes[0x8000];
};

// SetUp saves and TearDown gives back, so a global changed by a test needs a line in both unless
// ObjectsGuard covers it. A derived SetUp has to call this one before it binds banks or writes
// cells, since both are cleared here.
class DrawTest : public ObjectsGuard {
protected:
    void SetUp() override {
        // The base goes first: it keeps the fighter records, which the loops below clear.
        ObjectsGuard::SetUp();
        saved_ = std::make_unique<Saved>();
        Saved& s = *saved_;
        std::memcpy(s.buffers, draw_buffers, sizeof draw_buffers);
        std::copy(std::begin(cell_cache), std::end(cell_cache), s.cache);
        std::copy(std::begin(upload_queue), std::end(upload_queue), s.queue);
        s.queue_count = upload_count;
        std::copy(std::begin(sprite_banks), std::end(sprite_banks), s.banks);
        std::copy(std::begin(tile_banks), std::end(tile_banks), s.tiles);
        std::memcpy(s.offsets, fighter_draw_offsets, sizeof fighter_draw_offsets);
        s.pages.assign(vram_page(0), vram_page(0) + kPageSlots * kPageBytes / 2);
        s.nodes[0] = stage_extra_node[0], s.nodes[1] = stage_extra_node[1];
        s.quake = quake_offset, s.fight = run_state.fight_byte, s.skip = run_state.skip_latch;
        s.buffer = display_buffer_index;
        s.load_mode = fighters_load_mode;
        for (int i = 0; i < 2; ++i) s.sides[i] = side_graphics_state[i];

        for (FighterRecord& f : fighters) f = FighterRecord{};
        for (uint8_t& c : draw_count8) c = 0;
        for (uint8_t& c : draw_count6) c = 0;
        for (uint8_t& c : draw_count4) c = 0;
        // Clearing leaves both records on side 0, and drawing picks banks and slots by side.
        fighters[1].side = 1;
        for (SpriteBank& b : sprite_banks) b = SpriteBank{};
        for (TileBank& b : tile_banks) b = TileBank{};
        std::memset(fighter_draw_offsets, 0, sizeof fighter_draw_offsets);
        std::memset(vram_page(0), 0, kPageSlots * kPageBytes);
        fg_scroll = camera = bg2_scroll = ScrollRecord{};
        stage_extra_node[0] = stage_extra_node[1] = nullptr;
        quake_offset = 0, run_state.fight_byte = 0, run_state.skip_latch = 0, fighter_order = 0;
        run_state.stage = 0;
        display_buffer_index = 0;
        upload_count = 0;
        DrawState& ds = draw_state();
        ds.draw_ofs_x = ds.draw_ofs_y = ds.draw_ofs_y2 = 0;
        ds.overlay_table = nullptr;
        ds.overlay_bytes = 0;
        // The reset empties the cache and clears the fighters' bank bytes. The select then makes
        // the buffer of display_buffer_index current, so the index has to be set by now;
        // slot_chain() reads through that choice.
        draw_buffers_reset();
        draw_buffer_select();
        data_ = &storage();
        // The buffer is static and still holds the last test's cells and images.
        std::memset(data_->bytes, 0, sizeof data_->bytes);
    }
    void TearDown() override {
        Saved& s = *saved_;
        std::memcpy(draw_buffers, s.buffers, sizeof draw_buffers);
        std::copy(std::begin(s.cache), std::end(s.cache), cell_cache);
        std::copy(std::begin(s.queue), std::end(s.queue), upload_queue);
        upload_count = s.queue_count;
        std::copy(std::begin(s.banks), std::end(s.banks), sprite_banks);
        std::copy(std::begin(s.tiles), std::end(s.tiles), tile_banks);
        std::memcpy(fighter_draw_offsets, s.offsets, sizeof fighter_draw_offsets);
        std::memcpy(vram_page(0), s.pages.data(), s.pages.size() * 2);
        stage_extra_node[0] = s.nodes[0], stage_extra_node[1] = s.nodes[1];
        quake_offset = s.quake, run_state.fight_byte = s.fight, run_state.skip_latch = s.skip;
        display_buffer_index = s.buffer;
        fighters_load_mode = s.load_mode;
        for (int i = 0; i < 2; ++i) side_graphics_state[i] = s.sides[i];
        ObjectsGuard::TearDown();  // the fighter records too
    }

    // The bank's data buffer: cells from byte 0, packed images from `kImages`.
    static constexpr size_t kImages = 0x1000;
    uint8_t* data() { return data_->bytes; }
    SpriteCell* cells() { return reinterpret_cast<SpriteCell*>(data_->bytes); }
    // Several numbers may be bound, and all show the same cells. The cache matches on a cell's
    // address, so an image cached through one bank is found through the others as well.
    void bind_bank(int bank) {
        sprite_banks[bank].data = data_->bytes;
        sprite_banks[bank].cells = cells();
        sprite_banks[bank].end = data_->bytes + sizeof data_->bytes;
    }
    // Cell i: its image packed at `image_at` (from the data's start).
    SpriteCell& cell(int i, uint8_t cols, uint8_t rows, uint8_t size, uint32_t image_at = kImages, uint8_t flip = 0,
                     int16_t xo = 0, int16_t yo = 0, uint8_t width = 8) {
        SpriteCell& c = cells()[i];
        c = SpriteCell{};
        // Offset in the low 24 bits, flip bits in the top byte: image 0x1000 with flip 2 gives
        // 0x02001000. An image has to start below 0x1000000 or its offset runs into the flip.
        c.offset_flip = image_at | uint32_t(flip) << 24;
        c.x_offset = xo;
        c.y_offset = yo;
        c.cols = cols;
        c.rows = rows;
        c.width = width;
        // The high nibble is the number of cache slots the image takes: 0x10 is one slot, 0x80
        // eight.
        c.size = size;
        // Marks every tile present, the first one in the top bit: 2 x 2 gives mask[0] =
        // 0xF0000000, and 16 x 8 fills four words. The second bound keeps a larger grid from
        // writing past the mask.
        for (int t = 0; t < cols * rows && t < kCellMaskTiles; ++t) c.mask[t / 32] |= 1u << (31 - t % 32);
        return c;
    }
    // Packs `words` as literals with the end mark after them, at `at`.
    void pack_literals(size_t at, const std::vector<uint16_t>& words) {
        std::vector<uint16_t> out;
        std::vector<uint16_t> items;
        uint16_t flags = 0;
        int n = 0;
        // Writes one group: a flag word, then its items. A clear flag bit means a literal, so a
        // full group of 16 words has flags 0.
        auto flush = [&] {
            out.push_back(flags);
            out.insert(out.end(), items.begin(), items.end());
            items.clear();
            flags = 0;
            n = 0;
        };
        for (uint16_t w : words) {
            items.push_back(w);
            if (++n == 16) flush();
        }
        // n is at most 15 here because the loop flushes at 16, so the shift stays in range. No
        // words at all give just 0x8000, 0, 0; after 128 words, eight full groups come first and
        // the end mark has a group of its own.
        flags |= uint16_t(1u << (15 - n));  // the end mark: a reference of count and distance 0
        items.push_back(0);
        items.push_back(0);
        flush();
        std::memcpy(data_->bytes + at, out.data(), out.size() * 2);
    }

    // The primitives linked in slot `slot` of the back buffer, head first.
    static std::vector<const PsxPrim*> slot_chain(int slot) {
        DrawBuffer* b = draw_state().draw_buffer.get();
        std::vector<const PsxPrim*> out;
        uint32_t link = b->ot[slot];
        // An empty slot links straight to the next slot, which ends the walk at once; the last
        // slot has no next and ends at 0. Links lead to higher slots, so what hangs in a higher
        // slot is drawn later, on top.
        const uint32_t stop = slot + 1 < kDrawOtSlots ? psx_link_to(&b->ot[slot + 1]) : 0;
        // The count bound ends the walk if a chain loops; a full buffer's 672 sprites stay well
        // below it.
        while (link != 0 && link != stop && out.size() < 4096) {
            const auto* p = static_cast<const PsxPrim*>(psx_link_target(link));
            out.push_back(p);
            link = p->link;
        }
        return out;
    }
    // The prims of a chain with code `code` (flag bits ignored).
    static std::vector<const PsxPrim*> of_code(const std::vector<const PsxPrim*>& chain, uint8_t code) {
        std::vector<const PsxPrim*> out;
        // Two tests, because a code that uses the low two bits itself would not survive the mask
        // and only matches whole.
        for (const PsxPrim* p : chain)
            if ((p->code & 0xFC) == code || p->code == code) out.push_back(p);
        return out;
    }
    static uint16_t page_of(const PsxPrim* p) { return reinterpret_cast<const PsxTPagePrim*>(p)->tpage; }
    static const PsxSprite16* sprite(const PsxPrim* p) { return reinterpret_cast<const PsxSprite16*>(p); }

private:
    struct Saved {
        DrawBuffer buffers[2];
        CellCacheEntry cache[kCacheEntries];
        ImageUpload queue[kUploadQueueSize];
        int8_t queue_count;
        SpriteBank banks[kSpriteBanks];
        TileBank tiles[kTileBanks];
        DrawOffset offsets[kDrawOffsets];
        std::vector<uint16_t> pages;
        PsxPrim* nodes[2];
        int16_t quake;
        uint8_t fight, fix;
        int16_t skip;
        int32_t buffer;
        int counters[3];
        int8_t load_mode;
        SideGraphics sides[2];
    };
    static TestBankData& storage() {
        static TestBankData d;
        return d;
    }
    std::unique_ptr<Saved> saved_;
    // Null until SetUp has run, so data(), cells() and what builds on them cannot be used in a
    // constructor.
    TestBankData* data_ = nullptr;
};

}  // namespace galvo
