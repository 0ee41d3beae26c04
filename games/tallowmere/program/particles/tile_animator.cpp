// The background tile animator (tile_animator.h).
#include "games/tallowmere/program/particles/tile_animator.h"

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/particles/particle_kit.h"

namespace tallowmere {

namespace {

// Plays a tile script into the scroll layers' maps. Setup copies the script header into the slot
// and leaves the position at the first frame; each later call counts the delay down, writes one
// frame when it runs out and reads the word after it to go on, rewind or stop. The object also
// frees itself once the camera has passed the script's X limit.
constexpr uint32_t kPageMask = 0xFFF;
constexpr uint32_t kScriptHeaderBytes = 12;

// A map entry (two words) the animator may write: inside scroll layer 2's
// or 3's tile map.
bool writable(uint32_t entry) {
    // The address must lie inside the image before it is turned into an offset.
    if (!image_contains(entry, 4)) return false;
    const uint32_t at = image_offset(entry);
    return at >= kImageScroll2Map && at + 4 <= kImageScroll3Map + kTileMapBytes;
}

void setup(uint32_t o) {
    const uint32_t script = tile_script(obj_b(o, fx::parameter), image_address(0));
    if (script == 0) {
        free_f(o);
        return;
    }
    obj_set_b(o, obj::routine, 2);
    // This count and the line count are stored as one less than the real number. Values 3 and 1
    // mean 4 entries on 2 lines, so a frame of 4 * 2 * 4 = 32 bytes.
    obj_set_b(o, tiles::entries, m68k_read_b(script));
    obj_set_b(o, tiles::lines, m68k_read_b(script + 1));
    obj_set_w(o, tiles::step, m68k_read_w(script + 2));
    obj_set_w(o, tiles::delay, m68k_read_w(script + 4));
    obj_set_w(o, tiles::left, m68k_read_w(script + 4));
    obj_set_l(o, tiles::map, m68k_read_l(script + 6));
    obj_set_w(o, tiles::limit, m68k_read_w(script + 10));
    obj_set_l(o, tiles::loop, script + kScriptHeaderBytes);
    obj_set_l(o, tiles::next, script + kScriptHeaderBytes);
}

// Writes the frame at +36 and returns the address after it.
uint32_t write_frame(uint32_t o) {
    const uint16_t step = obj_w(o, tiles::step);
    const uint16_t base = step == 64 ? tiles::kLayer2Base : tiles::kLayer3Base;
    const uint32_t first = obj_l(o, tiles::map);
    uint32_t from = obj_l(o, tiles::next);
    for (uint32_t line = 0; line <= obj_b(o, tiles::lines); ++line) {
        uint32_t at = first + 4 * line;
        for (uint32_t e = 0; e <= obj_b(o, tiles::entries); ++e, from += 4) {
            const uint16_t code = m68k_read_w(from), attribute = m68k_read_w(from + 2);
            // A kept entry is skipped in the map, but the loop still moves past its four script
            // bytes.
            if (code != tiles::kKeep && writable(at)) {
                m68k_write_w(at, static_cast<uint16_t>(code + base));
                // The map's upper seven attribute bits survive: 0x1234 with a script value of
                // 0x0045 becomes 0x1245.
                if (attribute != tiles::kKeep)
                    m68k_write_w(at + 2, static_cast<uint16_t>(attribute + (m68k_read_w(at + 2) & 0xFE00)));
            }
            // The page is the machine's: the image's own 4 KB pages.
            const uint32_t offset = at - image_address(0);
            // A step past the page end wraps to the start of the same page: offset 0x2FC0 plus 64
            // gives 0x2000.
            at = image_address((offset & ~kPageMask) | ((offset + step) & kPageMask));
        }
    }
    return from;
}

void animate(uint32_t o) {
    if (a5_rw(kCameraX) > obj_w(o, tiles::limit)) {
        free_f(o);
        return;
    }
    const uint16_t left = static_cast<uint16_t>(obj_w(o, tiles::left) - 1);
    obj_set_w(o, tiles::left, left);
    if (left != 0) return;
    obj_set_w(o, tiles::left, obj_w(o, tiles::delay));
    const uint32_t after = write_frame(o);
    obj_set_l(o, tiles::next, after);
    const uint16_t marker = m68k_read_w(after);
    // Any other word is already the first code of the next frame, so the position stays on it.
    if (marker == tiles::kEnd) {
        free_f(o);
    } else if (marker == tiles::kRepeat) {
        obj_set_l(o, tiles::next, obj_l(o, tiles::loop));
    }
}

}  // namespace

void obj_type_f0() {
    run_by_routine(setup, [](uint32_t o, int32_t) { animate(o); });
}

}  // namespace tallowmere
