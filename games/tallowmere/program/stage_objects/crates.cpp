// The crate, the scenery piece and the palette script of list D (crates.h).
#include "games/tallowmere/program/stage_objects/crates.h"

#include "games/tallowmere/data/stage_object_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/equipment_upgrade.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "shell/save/system_data.h"

namespace tallowmere {

// A row holds two content indexes 7 apart, which `content_make` turns into the same D4 with D3 0
// or 1. Row 2 with variant 0 gives 9, so D3 = 1 and D4 = 2; variant 1 gives 2, so D3 = 0 and D4 =
// 2.
const uint8_t kDroppedCrateContent[8][4] = {
    {0, 7, 0, 7}, {7, 0, 7, 0}, {9, 2, 2, 9}, {3, 10, 10, 3}, {10, 3, 3, 10}, {11, 4, 4, 11}, {5, 12, 12, 5}, {12, 5, 5, 12},
};

namespace {

using namespace crate;

constexpr uint8_t kNoMapStage = 4, kQuietDropStage = 6;
constexpr uint16_t kOpenSound = 34, kBurstSound = 99, kDropSound = 19, kScenerySound = 115;
constexpr uint16_t kAwardVoice = 6, kCheatAwardShift = 96;
constexpr uint16_t kSmokeType = 160;

// True on one frame in four. Adding D7 spreads the work: with D7 = 5 the frames are 3, 7, 11 and
// so on, with D7 = 6 they are 2, 6, 10.
bool staggered_frame() { return ((a5_rw(kModeFrames) + static_cast<uint16_t>(M68kRegs.D7)) & 3) == 0; }

void draw(const StageObject& o) { o.call(draw_list3_add); }

// The content routine of entry `index` with D0-D2 = the crate's X, Y, Z.
void content_make(const StageObject& o, uint16_t index) {
    // The spawners read their arguments from D0-D4, so all five are saved here and restored at the
    // end.
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2, d3 = M68kRegs.D3, d4 = M68kRegs.D4;
    m68k_set_low_w(M68kRegs.D0, o.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, o.w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, o.w(obj::z_pixel));
    auto args = [](uint16_t a, uint16_t b) {
        m68k_set_low_w(M68kRegs.D3, a);
        m68k_set_low_w(M68kRegs.D4, b);
    };
    // The order of the tests matters, since each one relies on the lower ranges being gone. Index
    // 20 gives `spawn_g_type4` with D3 = 7, and 28 gives it with 15; 27 is cut out of that run for
    // the fan, so 14 is not passed. Index 37 matches nothing here, as `crate_open` handles it.
    if (index <= 6) args(0, index), o.call(spawn_g_type8_for_players);
    else if (index <= 13) args(1, static_cast<uint16_t>(index - 7)), o.call(spawn_g_type8_for_players);
    else if (index <= 26) args(static_cast<uint16_t>(index - 13), 0), o.call(spawn_g_type4);
    else if (index == 27) args(24, 8), o.call(spawn_c_type8_fan);
    else if (index <= 31) args(static_cast<uint16_t>(index - 13), 0), o.call(spawn_g_type4);
    else if (index <= 36) args(static_cast<uint16_t>(index - 32), 0), o.call(spawn_g_type0);
    else if (index >= 38 && index <= 40) args(static_cast<uint16_t>(index - 38), 0), o.call(spawn_d_type20);
    M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2, M68kRegs.D3 = d3, M68kRegs.D4 = d4;
}

void reward_complete(const StageObject& o) {
    // The signal is raised as the crate leaves, whether the reward was taken or its time ran out.
    a5_wb(kStageEndSignal, 1);
    o.free_own_half();
}

// Kind 9's wait for its reward to be taken (+7 = 4, then 6).
void reward_wait(const StageObject& o) {
    // Step 4 plays the animation until its signal and then counts `wait` down from 420. Once none
    // of the three objects is active, step 6 holds the crate for 16 more frames. If the count
    // reaches 0 first, the crate finishes at once.
    if (o.b(step) == 4) {
        if (o.signal() == 0) {
            o.anim_step();
        } else if (o.w(wait) == 0) {
            reward_complete(o);
            return;
        } else {
            o.set_w(wait, o.w(wait) - 1);
            bool any = false;
            for (uint32_t f = made; f <= made + 8; f += 4) {
                const uint32_t p = o.l(f);
                // An empty pointer, or one outside the image, counts as an object that is gone.
                // The range test has to come before the read of its active byte.
                any = any || (p != 0 && image_contains(p, kObjectBytes) && obj_b(p, obj::active) != 0);
            }
            if (!any) {
                o.set_b(step, 6);
                o.set_w(wait, kAfterRewardFrames);
            }
        }
        draw(o);
        return;
    }
    if (o.w(wait) == 0) {
        reward_complete(o);
        return;
    }
    o.set_w(wait, o.w(wait) - 1);
    draw(o);
}

void pieces_burst(const StageObject& o) {
    const uint8_t kind_now = o.b(kind);
    // Bits 8 and 9 of the hit result are the striking player's record offset: 0x200 selects the
    // record 0x200 past the first.
    const uint32_t striker = a5_address(static_cast<uint16_t>(kPlayerRecord1 + (o.w(obj::hit_result) & 0x300)));
    const bool from_right = obj_ws(striker, obj::x_pixel) > o.ws(obj::x_pixel);
    // Pushes the crate away from the striker. `crate_open` has zeroed the speeds before this call,
    // and `crate_opening` moves the crate with the values set here.
    o.set_w(obj::vx, static_cast<uint16_t>(from_right ? -768 : 768));
    // The four pieces get directions 27-30 or 2-5, which mirror each other on a scale of 32 (32 -
    // 27 = 5).
    const uint8_t first = from_right ? 27 : 2;
    o.set_w(obj::vy, 128);
    for (int piece = 3; piece >= 0; --piece) {
        uint16_t parameter = 0;
        // The piece parameter depends on the kind: 0-7 for kinds 3 and 4, 24-31 for 5 and 6. For 7
        // and 8, pieces 1 and 0 are fixed at 33 and 32, while the other two draw from 34-39; a
        // draw of 0 or 1 is raised by 2 to stay off the fixed pair.
        if (kind_now <= 4) {
            parameter = random_draw(kRandom1A, 30583) & 7;
        } else if (kind_now <= 6) {
            parameter = static_cast<uint16_t>((random_draw(kRandom1C, static_cast<uint16_t>(-26215)) & 7) | 0x18);
        } else {
            if (piece >= 2) {
                parameter = random_draw(kRandom1E, 21845) & 7;
                if (parameter <= 1) parameter = static_cast<uint16_t>(parameter + 2);
            } else {
                parameter = static_cast<uint16_t>(piece);
            }
            parameter = static_cast<uint16_t>(parameter + 32);
        }
        m68k_set_low_w(M68kRegs.D0, o.w(obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, o.w(obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, o.w(obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>((first + piece) & 31));
        m68k_set_low_w(M68kRegs.D4, parameter);
        o.call(spawn_f_type4);
    }
    o.sound(kBurstSound);
}

void crate_open(const StageObject& o) {
    o.set_b(obj::routine, 4);
    o.set_b(obj::sub_state, 0);
    o.set_b(obj::sub_state2, 0);
    o.set_b(step, 2);
    o.set_l(obj::vx, 0);
    o.set_l(obj::vy, 0);
    o.set_l(obj::vz, 0);
    const uint16_t index = o.w(content);
    // Content 37 makes no object and raises the stage-end signal instead. An index of 41 or more
    // opens the crate empty.
    if (index == kContactLockContent) a5_wb(kStageEndSignal, 1);
    else if (index < kContents) content_make(o, index);
    const uint8_t k = o.b(kind);
    if (k <= 2) {
        o.sound(kOpenSound);
    } else if (k == 9) {
        // Replaces step 2, so the dropped crate waits for its reward rather than playing out the
        // ordinary opening. The first wait step runs on this same frame.
        o.set_b(step, 4);
        reward_wait(o);
    } else {
        pieces_burst(o);
    }
}

// Kinds 0-8 after the first frame of their opening: the animation to its
// end, flashing on its marked frames.
void crate_opening(const StageObject& o) {
    // Kinds 0-2 start with no speed, kinds 3-8 with the push from `pieces_burst`.
    o.call(obj_move_xy);
    if (o.anim_step()) {
        o.free_own_half();
        return;
    }
    if (o.signal() != 0 && (a5_rw(kModeFrames) & 1) != 0) return;
    draw(o);
}

void crate_standing(const StageObject& o) {
    // A nonzero `ay` marks a crate that was placed above the ground. On passing below 0 it is set
    // back to pixel 1 with no speed; `ay` is kept, so this goes on for as long as it stands.
    if (o.w(obj::ay) != 0) {
        o.call(obj_move_xy);
        if (o.ws(obj::y_pixel) < 0) {
            o.set_l(obj::y, 1u << 16);
            o.set_l(obj::vy, 0);
        }
    }
    if (staggered_frame()) {
        o.call(obj_hit_check);
        if (o.w(obj::hit_result) != 0) {
            // The award word holds the player in bits 8-9 and 6 in the low byte. A hit result with
            // 0x200 gives 0x206, or 0x266 with the cheat's 96 added.
            uint16_t award = static_cast<uint16_t>((o.w(obj::hit_result) & 0x300) | kAwardVoice);
            if (cheat_is_on(0) == 1) award = static_cast<uint16_t>(award + kCheatAwardShift);
            m68k_set_low_w(M68kRegs.D0, award);
            o.call(score_award_queue_push);
            crate_open(o);
            return;
        }
    }
    // Stage 4 leaves this check out, as it does the map probe in `crate_setup`.
    if (a5_b(kStageNumber) != kNoMapStage) o.call(obj_offscreen_check);
    draw(o);
}

void crate_falling(const StageObject& o) {
    o.anim_step();
    o.call(obj_move_xy);
    if (o.l(obj::vy) != 0 && o.ws(obj::y_pixel) >= 0) {
        // Caps the fall at -256. Clearing `ay` keeps the speed there from then on.
        if (o.ws(obj::vy) <= -257) {
            o.set_w(obj::ay, 0);
            o.set_w(obj::vy, static_cast<uint16_t>(-256));
        }
        // Every eighth frame a type 160 effect appears 32 above the crate's position, from 16 to
        // the left to 15 to the right.
        if ((a5_rw(kModeFrames) & 7) == 0) {
            const uint16_t dx = random_draw(kRandom24, 6040) & 31;
            m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(o.ws(obj::x_pixel) + dx - 16));
            m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(o.ws(obj::y_pixel) + 32));
            m68k_set_low_w(M68kRegs.D2, o.w(obj::z_pixel));
            m68k_set_low_w(M68kRegs.D3, 31);
            m68k_set_low_w(M68kRegs.D4, random_draw(kRandom16, 31656) & 1);
            o.call(spawn_f_type160);
        }
        draw(o);
        return;
    }
    // Landing sets the height to exactly 0. The crate then stays in this routine until its
    // animation gives the signal to open.
    if (o.ws(obj::y_pixel) < 0) {
        o.set_l(obj::vy, 0);
        o.set_l(obj::y, 0);
    }
    if (o.signal() == 0) {
        draw(o);
        return;
    }
    const uint16_t row = o.w(content) & 7;  // a word past the table's eight rows reads its row modulo 8
    o.set_w(content, kDroppedCrateContent[row][a5_b(kStartParameter2) & 3]);
    o.set_w(wait, kRewardFrames);
    // Clears the three object pointers before the content is made, so that old values in the slot
    // are not taken for a reward still waiting.
    for (uint32_t f = made; f < made + 12; f += 2) o.set_w(f, 0);
    // Must come before `crate_open`, which for kind 9 steps the animation on the same frame.
    o.anim_set(crate_opening_anim_table(), 0);
    crate_open(o);
}

void crate_setup(const StageObject& o) {
    o.set_b(obj::routine, 2);
    o.set_b(obj::shadow, 4);
    o.set_w(obj::ay, static_cast<uint16_t>(-16));
    // A dropped crate gets no hit fields, because `crate_falling` runs no hit check. Other kinds
    // at height 0 or below lose their downward acceleration, which lets `crate_standing` skip the
    // movement.
    if (o.b(kind) != 9) {
        o.set_b(obj::hit_reaction, 0);
        o.set_b(obj::hit_flags, hit::kAgainstAttacks);
        o.set_w(obj::vitality, 1);
        if (static_cast<int32_t>(o.l(obj::y)) <= 0) o.set_w(obj::ay, 0);
    }
    if (a5_b(kStageNumber) != kNoMapStage) {
        m68k_set_low_w(M68kRegs.D0, o.w(obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, o.w(obj::z_pixel));
        o.call(stage_map_probe);
    }
    o.anim_set(crate_anim_table(o.b(kind)), 0);
}

}  // namespace

void crate_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0: crate_setup(o); break;
    case 2:
        if (o.b(kind) == 9) crate_falling(o);
        else crate_standing(o);
        break;
    case 4:
        // `crate_open` itself sets step 2 or 4, so step 0 means that routine 4 was reached without
        // it; the crate is then opened from here.
        if (o.b(step) == 0) crate_open(o);
        else if (o.b(step) == 2) crate_opening(o);
        else reward_wait(o);
        break;
    default: o.free_own_half(); break;
    }
    M68kRegs.A0 = o.at();
}

void spawn_d_type32() {
    const uint32_t slot = slot_take(obj_alloc_d_high, obj_alloc_d_low);
    if (slot == 0) return;
    const int16_t z = static_cast<int16_t>(M68kRegs.D0);
    obj_set_b(slot, obj::active, 1);
    obj_set_w(slot, obj::type, kType);
    obj_set_b(slot, kind, 9);
    // This is a table row for now; `crate_falling` replaces it with a content index on opening.
    obj_set_w(slot, content, m68k_low_w(M68kRegs.D1));
    // Taking Z off the height keeps the start level with the camera at any depth: camera Y 0 and Z
    // 40 give Y 216.
    slot_place(slot, static_cast<int16_t>(camera_x() + 192), static_cast<int16_t>(camera_y() + 256 - z), z);
    if (a5_b(kStageNumber) != kQuietDropStage) {
        const uint32_t a0 = M68kRegs.A0;
        M68kRegs.A0 = slot;
        m68k_set_low_w(M68kRegs.D0, kDropSound);
        sound_command_push();
        M68kRegs.A0 = a0;
        // The sound number went through D0, so the caller's Z is put back in its low word.
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(z));
    }
}

void scenery_update() {
    const StageObject o(M68kRegs.A0);
    if (o.b(obj::routine) == 0) {
        o.set_b(obj::routine, 2);
        o.set_w(96, 0);
        o.anim_set(scenery_anim_table(), o.b(54));
    } else {
        if (o.b(54) == 0) {
            // The counter starts at 0, so a piece with +54 = 0 sounds on its first frame after
            // setup. Each new value is 96 + 0-127, which puts 96 to 223 frames between sounds.
            if (o.w(96) != 0) o.set_w(96, o.w(96) - 1);
            if (o.w(96) == 0) {
                o.set_w(96, static_cast<uint16_t>((random_draw(kRandom16, 25016) & 0x7F) + 96));
                o.sound(kScenerySound);
            }
        }
        draw(o);
    }
    M68kRegs.A0 = o.at();
}

void palette_script_update() {
    using namespace palette_script_obj;
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0:
        if (o.b(obj::sub_state) == 0) {
            o.set_b(obj::sub_state, 2);
            const uint32_t s = palette_script(o.b(54));
            // The script opens with four words: offset, bank, count and frames per step. The
            // colours start 8 bytes in, which is also where a loop returns.
            o.set_w(offset, m68k_read_w(s));
            o.set_w(bank, m68k_read_w(s + 2));
            o.set_w(count, m68k_read_w(s + 4));
            o.set_w(frames, m68k_read_w(s + 6));
            o.set_w(left, m68k_read_w(s + 6));
            o.set_l(start, s + 8);
            o.set_l(position, s + 8);
        } else if (a5_b(kFadeMask) == 0) {
            o.set_b(obj::routine, 2);
            o.set_b(obj::sub_state, 0);
        }
        break;
    case 2: {
        o.set_w(left, o.w(left) - 1);
        if (o.w(left) != 0) break;
        o.set_w(left, o.w(frames));
        // The count is stored less one: 15 means 16 colours.
        const uint32_t words = static_cast<uint32_t>(o.w(count)) + 1;
        uint32_t p = o.l(position);
        // The extra 2 bytes are the word read after the colours. A script that runs out of
        // readable data ends here.
        if (!readable(p, 2 * words + 2)) {
            o.set_b(obj::routine, 4);
            break;
        }
        // A step that would run past its bank is not copied.
        const uint32_t at = kImagePalette + (o.w(bank) != 0 ? 0x400u : 0u) + o.w(offset);
        // A bank is 0x400 bytes: offset 0x3E0 with 16 words ends exactly at 0x400 and is copied,
        // with 17 it is not. The read position advances either way, so the word after the step is
        // still found.
        const bool fits = o.w(offset) + 2 * words <= 0x400;
        for (uint32_t i = 0; i < words; ++i, p += 2)
            if (fits) m68k_write_w(image_address(at + 2 * i), m68k_read_w(p));
        // The word after a step decides what follows: 1 ends the script and 0 goes back to the
        // start. Any other value is already the first colour of the next step, so the position
        // stays on it; a later step therefore cannot begin with colour 0 or 1.
        const uint16_t next = m68k_read_w(p);
        if (next == 1) o.set_b(obj::routine, 4);
        else if (next == 0) p = o.l(start);
        o.set_l(position, p);
        break;
    }
    // The slot is freed one frame later, through the default case.
    case 4: o.set_b(obj::routine, 6); break;
    default: o.free_own_half(); break;
    }
    M68kRegs.A0 = o.at();
}

}  // namespace tallowmere
