// The arena event, list-D type 80 (arena_event80.h).
#include "games/tallowmere/program/bosses/groups/arena_event80.h"

#include "games/tallowmere/data/animations/trio_acrobat_animations.h"
#include "games/tallowmere/program/bosses/groups/hovering_trio64.h"
#include "games/tallowmere/program/camera/background_layer.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {

namespace arena80 {
// Each frame arena_event_update runs one routine on the event's slot: 0 sets it up, 2 plays the
// script, 4 fades the palette line and any other value frees the slot. The script's step byte
// moves on in twos, through map changes, two layer scrolls with debris and the boss's arrival, and
// stays at 16 for the fight. step_timer and second_timer are reused from step to step, so the
// value one step leaves behind is the next one's starting point. The trio reaches back into the
// same slot through its owner field, and the fight reads the fields it changes.
const std::array<uint16_t, 6> kClearedPlaces = {0x2800, 0x2900, 0x3000, 0x3100, 0x3800, 0x3900};
// Each place lies 0x200 past the cleared place with the same index.
const std::array<uint16_t, 6> kFilledPlaces = {0x2A00, 0x2B00, 0x3200, 0x3300, 0x3A00, 0x3B00};
// The four steps add up to 0, so the layers are back at their starting height after each full
// round.
const std::array<int16_t, 4> kLayerSteps = {256, 256, -256, -256};
const std::array<int16_t, 16> kDebrisX1 = {1912, 1928, 1944, 1960, 1976, 1992, 2008, 2024,
                                           2040, 2056, 2072, 2088, 2104, 2120, 2136, 2152};
// The same sixteen columns as kDebrisX1, moved 24 to the right for the second scroll.
const std::array<int16_t, 16> kDebrisX2 = {1936, 1952, 1968, 1984, 2000, 2016, 2032, 2048,
                                           2064, 2080, 2096, 2112, 2128, 2144, 2160, 2176};
const std::array<int16_t, 8> kDebrisY = {320, 322, 324, 326, 328, 330, 332, 334};
// fight reloads its timer from here and acts when it drops below 0, so 288 means a sound every 289
// frames.
const std::array<int16_t, 4> kSoundIntervals = {288, 272, 352, 368};
}  // namespace arena80

namespace {

using namespace arena80;

constexpr uint16_t kScrollSound = 61, kScrollEndSound = 0x80F9, kArrivalSound = 53, kBossSound = 5,
                   kHumSound = 64;
constexpr int16_t kFirstCameraX = 1600, kSecondCameraX = 1920;
constexpr int16_t kScrollFrames = 24, kPauseFrames = 24, kSecondScrollFrames = 56, kStepFrames = 16,
                  kArrivalFrames = 64, kRetryFrames = 512, kRhythmFrames = 24, kQuickFrames = 2,
                  kFadeFrames = 10;
// The background layer's two X and two Y words (camera 2's record: its own
// and those of its second position, the longs +64 and +68).
constexpr uint16_t kLayerX1 = kCamera2X, kLayerY1 = kCamera2Y;
// The + 2 selects the low word of each big-endian long.
constexpr uint16_t kLayerX2 = kCamera2 + cam::kSecondX + 2, kLayerY2 = kCamera2 + cam::kWork68 + 2;

struct Event : ObjectFields<Event> {
    uint32_t o;
    uint32_t address() const { return o; }
    int16_t sw(uint32_t f) const { return ws(f); }
    // The word counted down; its new value.
    int16_t down(uint32_t f) const {
        const auto v = static_cast<int16_t>(ws(f) - 1);
        set_w(f, static_cast<uint16_t>(v));
        return v;
    }
    // Steps go up by two, so the script's cases are even numbers.
    void next() const { set_b(step, b(step) + 2u); }
};

void sound(const Event& e, uint16_t code) { e.sound(code); }

// Palette line 111 takes the colours of `set`, each word keeping its own
// brightness nibble.
void line_colours(const uint16_t (&set)[16]) {
    const uint32_t line = image_address(kImagePalette + 32u * kPaletteLine);
    for (uint32_t k = 0; k < 16; ++k) {
        const uint16_t old = m68k_read_w(line + 2 * k);
        // An old word of 0x7123 and a set colour of 0x0ABC give 0x7ABC.
        m68k_write_w(line + 2 * k, static_cast<uint16_t>((old & 0xF000) | (set[k] & 0x0FFF)));
    }
}

// The put routine takes the block in D0 and the map address in A1; both registers are restored so
// that callers can loop without losing theirs.
void map_block(uint16_t block, uint16_t place) {
    const int32_t d0 = M68kRegs.D0;
    const uint32_t a1 = M68kRegs.A1;
    M68kRegs.A1 = image_address(kImageScroll3Map + place);
    m68k_set_low_w(M68kRegs.D0, block);
    scroll3_map_block_put();
    M68kRegs.D0 = d0;
    M68kRegs.A1 = a1;
}

// The layers move on by the pattern's next entry.
void pattern_step(const Event& e) {
    // The place moves on before it is read. That is why set_up starts it at 3: the first step then
    // uses entry 0.
    e.set_w(pattern, (e.w(pattern) + 1u) & 3);
    const int16_t dy = kLayerSteps[e.w(pattern)];
    a5_ww(kLayerY1, static_cast<uint16_t>(a5_rw(kLayerY1) + dy));
    a5_ww(kLayerY2, static_cast<uint16_t>(a5_rw(kLayerY2) + dy));
}

// The layer step before the boss: one pattern step every 17 frames.
void layer_step(const Event& e) {
    if (e.down(step_timer) >= 0) return;
    e.set_w(step_timer, kStepFrames);
    pattern_step(e);
}

// One debris object of the frame at an X of `xs` (none when list F is full).
void debris(const Event& e, const std::array<int16_t, 16>& xs) {
    e.call(obj_alloc_f);
    if (m68k_cs()) return;
    const uint32_t d = M68kRegs.A1;
    obj_set_b(d, obj::active, 1);
    obj_set_w(d, obj::type, kDebrisType);
    // Masking with 0x1E and halving gives an index from 0 to 15: a draw ending in 0x0B becomes
    // 0x0A, then 5, which is X 1992 in the first table.
    obj_set_w(d, obj::x_pixel, static_cast<uint16_t>(xs[(random_draw(kRandom16, 4369) & 0x1E) / 2]));
    obj_set_w(d, obj::y_pixel, static_cast<uint16_t>(kDebrisY[(random_draw(kRandom18, 13107) & 0x0E) / 2]));
}

// A scroll frame: both layers' X one to the left, the debris; true when the
// step's timer has run out.
bool scroll_frame(const Event& e, const std::array<int16_t, 16>& xs) {
    a5_ww(kLayerX1, static_cast<uint16_t>(a5_rw(kLayerX1) - 1));
    a5_ww(kLayerX2, static_cast<uint16_t>(a5_rw(kLayerX2) - 1));
    // This timer is tested for 0, not for below 0, so 24 and 56 give exactly that many frames and
    // the two scrolls move the layers 80 in all. The last frame still drops its debris.
    const bool done = e.down(step_timer) == 0;
    debris(e, xs);
    return done;
}

// With no free slot nothing is written and false goes back, so the script stays on its step. On
// success the two objects name each other: the boss holds its owner, the event holds the boss as
// body 0.
bool place_boss(const Event& e) {
    const uint32_t boss = list_a_spawn(obj_alloc_a_low, obj_alloc_a_high, trio64::kType);
    if (boss == 0) return false;
    obj_set_b(boss, trio64::index, 0);
    obj_set_w(boss, obj::x_pixel, static_cast<uint16_t>(kBossX));
    obj_set_w(boss, obj::y_pixel, static_cast<uint16_t>(kBossHeight));
    obj_set_w(boss, obj::z_pixel, static_cast<uint16_t>(kBossDepth));
    obj_set_l(boss, trio64::owner, e.o);
    e.set_l(bodies, boss);
    return true;
}

bool body_active(uint32_t body) {
    const uint32_t b = object_at(body);
    return b != 0 && obj_b(b, obj::active) != 0;
}

void set_up(const Event& e) {
    e.set_b(obj::routine, 2);
    e.set_b(step, 0);
    e.set_w(pattern, 3);
    for (uint32_t f : {quick_steps, arrivals, losses}) e.set_b(f, 0);
    e.set_w(flash, 0);
    // No body of an earlier object in this slot is taken for the trio's.
    for (uint32_t k = 0; k < 3; ++k) e.set_l(bodies + 4 * k, 0);
    for (uint16_t cell : {kLayerX1, kLayerY1, kLayerX2, kLayerY2}) a5_ww(cell, 0);
    a5_wb(kBackgroundMode, 12);
    for (uint16_t place : kClearedPlaces) map_block(0, place);
}

void fight(const Event& e) {
    // The first wait is the 512 left by step 14, so the first hum comes 513 frames into the fight.
    if (e.down(second_timer) < 0) {
        sound(e, kHumSound);
        e.set_w(second_timer, static_cast<uint16_t>(kSoundIntervals[(random_draw(kRandom16, 16214) & 6) / 2]));
    }
    // Odd counts show the struck member's colours and even ones the normal set. A flash of 4 runs
    // 3, 2, 1, 0, and so ends on the normal colours.
    if (e.w(flash) != 0) {
        e.set_w(flash, e.w(flash) - 1u);
        const uint8_t member = e.b(struck) < 3 ? e.b(struck) : 0;
        if ((e.w(flash) & 1) != 0) line_colours(kArenaFlashColours[member]);
        else line_colours(kArenaNormalColours);
    }
    // A plain step lasts 25 frames. Each quick step waiting is used up for a reload of 2, so five
    // of them bring five steps 3 frames apart before the slow rhythm returns.
    if (e.down(step_timer) < 0) {
        e.set_w(step_timer, kRhythmFrames);
        if (e.b(quick_steps) != 0) {
            e.set_b(quick_steps, e.b(quick_steps) - 1u);
            e.set_w(step_timer, kQuickFrames);
        }
        pattern_step(e);
    }
    int alive = 0;
    for (uint32_t k = 0; k < 3; ++k) alive += body_active(e.l(bodies + 4 * k)) ? 1 : 0;
    // Clearing the step matters, because fade takes a step of 2 to mean that it has already begun.
    if (alive == 0) {
        e.set_b(obj::routine, 4);
        e.set_b(step, 0);
    }
}

void script(const Event& e) {
    switch (e.b(step)) {
    case 0:
        for (size_t k = 0; k < kFilledPlaces.size(); ++k)
            map_block(static_cast<uint16_t>(kFirstBlock + k), kFilledPlaces[k]);
        e.next();
        break;
    case 2: {
        a5_ww(kLayerControlCopy, 0);
        const int32_t d0 = M68kRegs.D0;
        m68k_set_low_w(M68kRegs.D0, kLayerBits);
        layer_enable();
        M68kRegs.D0 = d0;
        e.next();
        break;
    }
    case 4:
        if (a5_rw(kCameraX) < kFirstCameraX) break;
        e.set_w(step_timer, kScrollFrames);
        sound(e, kScrollSound);
        e.next();
        break;
    case 6:
        if (scroll_frame(e, kDebrisX1)) {
            e.set_w(step_timer, kPauseFrames);
            e.next();
        }
        break;
    case 8:
        if (e.down(step_timer) >= 0) break;
        e.set_w(step_timer, kSecondScrollFrames);
        sound(e, kScrollSound);
        e.next();
        break;
    case 10:
        if (scroll_frame(e, kDebrisX2)) {
            // A timer of 0 lets the first layer_step of step 12 move the layers at once.
            e.set_w(step_timer, 0);
            sound(e, kScrollEndSound);
            e.next();
        }
        break;
    case 12:
        if (a5_rw(kCameraX) >= kSecondCameraX) {
            e.set_w(second_timer, kArrivalFrames);
            sound(e, kArrivalSound);
            e.next();
        } else {
            layer_step(e);
        }
        break;
    case 14:
        if (e.down(second_timer) >= 0) {
            layer_step(e);
            break;
        }
        // Reloaded before the placing is tried. If that fails, this is the wait until the next
        // try, with the sound and both mode bytes repeated; if it succeeds, it is the wait before
        // the fight's first hum.
        e.set_w(second_timer, kRetryFrames);
        sound(e, kBossSound);
        a5_wb(kBossFight, 1);
        a5_wb(kCameraMode, 1);
        if (place_boss(e)) e.next();
        break;
    case 16: fight(e); break;
    default: e.set_b(obj::routine, 6); break;
    }
}

// Routine 4: the line fades in four steps 11 frames apart, then the slot
// goes. A step other than 2 (the script's, when the trio's last member set
// the routine byte) starts the fade.
void fade(const Event& e) {
    if (e.b(step) != 2) {
        e.set_b(step, 2);
        e.set_w(fade_step, 0);
        // At 0 the next frame already shows the first fade colours. Counting this frame as 1, the
        // four sets appear on frames 2, 13, 24 and 35, and the slot is freed on the last.
        e.set_w(second_timer, 0);
        return;
    }
    if (e.down(second_timer) >= 0) return;
    e.set_w(second_timer, kFadeFrames);
    line_colours(kArenaFadeColours[e.w(fade_step) & 3]);
    e.set_w(fade_step, e.w(fade_step) + 1u);
    if (e.w(fade_step) > 3) e.call(obj_free_d);
}

}  // namespace

uint32_t arena_event_at(uint32_t address) {
    const uint32_t first = a5_address(kListDSlots);
    // The address must be the start of one of the 20 slots before anything is read through it; one
    // that points into the middle of a slot is refused.
    if (address < first || address >= first + 20 * kObjectBytes || (address - first) % kObjectBytes != 0) return 0;
    if (obj_b(address, obj::active) == 0 || obj_w(address, obj::type) != kType) return 0;
    return address;
}

void arena_event_update() {
    const HandlerFrame frame;
    const Event e{{}, frame.slot()};
    switch (e.b(obj::routine)) {
    case 0: set_up(e); break;
    case 2: script(e); break;
    case 4: fade(e); break;
    default: e.call(obj_free_d); break;
    }
}

}  // namespace tallowmere
