/*
 * Walks pool128 once per palette_anim_run call and lets each live record change palette rows on
 * its own timer. A record's first call only sets it up; later calls copy rows from the source to
 * the working store (type 0) or write colour blocks from a key list (type 1), raising
 * palette_dirty_count. A cycler whose script has ended marks itself with state 2 and is freed on
 * the next pass. Fade steps rebuild working colours from the source store, so a row written only
 * to the working store is lost once a fade covers its set.
 */
#include "games/galvo/engine/palettes/palette_anim.h"

#include <cstring>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"

namespace galvo {

namespace {

constexpr int kSetUnitColours = 512;  // the set number counts units of 1024 bytes
constexpr int kRowColours = 16;

// Set 1, row 2 gives 1 * 512 + 2 * 16 = 544, which is colour 32 of 256-colour set 2. Nothing
// checks the range here.
uint16_t* working_at(int set, int row) { return &working_palettes[set * kSetUnitColours + row * kRowColours]; }
const uint16_t* source_at(int set, int row) { return &source_palettes[set * kSetUnitColours + row * kRowColours]; }

// Our own scripts: a pair of rows of each cycler's set, once or for ever.
constexpr int8_t kScriptPair[] = {6, 7, -1};
constexpr int8_t kScriptRun[] = {8, 9, 10, 11, -1};
constexpr int8_t kScriptOnce[] = {12, 13, 14, -1};

// Sub-type 26, for example, gets loop -1, set 2, delay 4 + 2 = 6, row 10 and the script that runs
// once.
constexpr CyclerTable cycler(int k) {
    return {static_cast<int8_t>(k == 26 || k == 27 ? -1 : 0), static_cast<int8_t>(k % 4),
            static_cast<uint8_t>(k == 0 ? 20 : 4 + k % 8), static_cast<int8_t>(k % 16),
            k == 0 ? kScriptPair : (k == 26 || k == 27) ? kScriptOnce : kScriptRun};
}

// Our own key lists: two keys that alternate two colours of a set row.
struct KeyColours {
    uint16_t index;
    uint16_t colours[16];
};
// Bit 15 of the index marks the last block of a list, so each key built here is a single block.
constexpr KeyColours block(uint16_t index, uint16_t colour) {
    KeyColours b{static_cast<uint16_t>(index | 0x8000), {}};
    for (uint16_t& c : b.colours) c = colour;
    return b;
}
constexpr KeyColours kWarm[kKeyFrameSubTypes] = {block(192, 0x801F), block(208, 0x801F), block(224, 0x801F),
                                                 block(240, 0x801F), block(192, 0x83E0), block(176, 0x801F),
                                                 block(160, 0x801F)};
// Indices must match kWarm entry by entry, or the two keys would colour different rows instead of
// alternating one.
constexpr KeyColours kCool[kKeyFrameSubTypes] = {block(192, 0xFC00), block(208, 0xFC00), block(224, 0xFC00),
                                                 block(240, 0xFC00), block(192, 0xFC1F), block(176, 0xFC00),
                                                 block(160, 0xFC00)};

}  // namespace

const CyclerTable kCyclers[kCyclerSubTypes] = {
    cycler(0),  cycler(1),  cycler(2),  cycler(3),  cycler(4),  cycler(5),  cycler(6),  cycler(7),
    cycler(8),  cycler(9),  cycler(10), cycler(11), cycler(12), cycler(13), cycler(14), cycler(15),
    cycler(16), cycler(17), cycler(18), cycler(19), cycler(20), cycler(21), cycler(22), cycler(23),
    cycler(24), cycler(25), cycler(26), cycler(27), cycler(28),
};

namespace {
PaletteKey g_lists[kKeyFrameSubTypes][3];
bool lists_built() {
    for (int s = 0; s < kKeyFrameSubTypes; ++s) {
        g_lists[s][0] = {30, 0, &kWarm[s].index};
        g_lists[s][1] = {30, 0, &kCool[s].index};
        g_lists[s][2] = {0, 0, reinterpret_cast<const uint16_t*>(&g_lists[s][0])};  // back to the first
    }
    return true;
}
// Initialised only for its side effect of filling g_lists; kKeyFrames takes just the addresses, so
// it does not depend on this having run.
const bool g_built = lists_built();
}  // namespace

const PaletteKey* const kKeyFrames[kKeyFrameSubTypes] = {g_lists[0], g_lists[1], g_lists[2], g_lists[3],
                                                        g_lists[4], g_lists[5], g_lists[6]};

// Both views overlay the same bytes of the record, so only the one that fits r.type is meaningful.
CyclerFields& cycler_fields(Record128& r) { return *reinterpret_cast<CyclerFields*>(r.rest); }
KeyFrameFields& key_frame_fields(Record128& r) { return *reinterpret_cast<KeyFrameFields*>(r.rest); }

namespace {

// One step of a cycler: the next source row of the script into its
// destination row (the script starting again, or the record ending, at its
// end mark).
void cycler_step(Record128& r) {
    CyclerFields& f = cycler_fields(r);
    f.countdown = f.delay;
    int8_t b = f.script.get()[f.position];
    // A looping script needs a row before its end mark, because an empty one would keep this loop
    // turning for ever.
    while (b < 0) {
        if (f.loop < 0) {
            r.state = 2;
            return;
        }
        f.position = 0;
        b = f.script.get()[0];
    }
    f.last = b;
    ++f.position;
    f.source = source_at(f.set, b);
    std::memcpy(f.destination.get(), f.source.get(), kRowColours * sizeof(uint16_t));
    ++palette_dirty_count;
}

void colours_apply(const uint16_t* list, bool to_source) {
    for (const uint16_t* p = list;; p += 17) {
        const uint16_t index = p[0] & 0x7FFF;
        if (index + kRowColours <= kPaletteColours) {
            std::memcpy(&working_palettes[index], p + 1, kRowColours * sizeof(uint16_t));
            // Writing the source store too lets the new colours survive a fade.
            if (to_source) std::memcpy(&source_palettes[index], p + 1, kRowColours * sizeof(uint16_t));
        }
        if (p[0] & 0x8000) break;
    }
}

}  // namespace

void palette_cycler(Record128& r) {
    CyclerFields& f = cycler_fields(r);
    switch (r.state) {
    case 0: {
        r.state = 1;
        const CyclerTable& t = kCyclers[r.sub_type < kCyclerSubTypes ? r.sub_type : 0];
        f.position = 0;
        f.loop = t.loop;
        f.set = t.set;
        f.row = t.row;
        f.delay = t.delay;
        f.script = t.script;
        f.destination = working_at(f.set, f.row);
        return;
    }
    case 1:
        // The first step runs without waiting, as countdown is not loaded until then. With delay 4
        // the next step falls on the fourth call after it; a delay of 0 would wrap the byte and
        // wait 256 calls.
        if (r.sub_state == 0) {
            r.sub_state = 1;
            cycler_step(r);
        } else if (f.countdown-- == 1) {
            cycler_step(r);
        }
        return;
    default: return;
    }
}

void palette_key_frames(Record128& r) {
    KeyFrameFields& f = key_frame_fields(r);
    const uint8_t sub = r.sub_type < kKeyFrameSubTypes ? r.sub_type : 0;
    if (r.state == 0) {
        r.state = 1;
        f.key = kKeyFrames[sub];
        f.countdown = f.key.get()->delay;
        // This changes the source store alone: the working row keeps its colours and no upload is
        // asked for.
        if (sub == kKeyFramesUntouchedSource)
            std::memcpy(&source_palettes[7 * kPaletteSetColours + 192], &source_palettes[2 * kPaletteSetColours + 32],
                        16 * sizeof(uint16_t));
        return;
    }
    if (r.state != 1 || --f.countdown > 0) return;
    const PaletteKey* next = f.key.get() + 1;
    // The link is followed once, so it must lead to a key with a non-zero delay. With the lists
    // above, the cool colours come on the 30th call after set-up and the warm ones 30 calls later.
    if (next->delay == 0) next = reinterpret_cast<const PaletteKey*>(next->colours.get());
    f.countdown = next->delay;
    f.key = next;
    colours_apply(next->colours.get(), sub != kKeyFramesUntouchedSource);
    ++palette_dirty_count;
}

void palette_anim_run() {
    for (Record128& r : pool128) {
        if (!r.in_use) continue;
        if (r.state == 2 || r.state == 3) {
            obj_free128(&r);
            continue;
        }
        if (r.type == 0) palette_cycler(r);
        if (r.type == 1) palette_key_frames(r);
    }
}

}  // namespace galvo
