// The module's one table of small rules, each row with the numbers its
// rule gives: the operation primitives' results and status bits, long and
// paged addresses, the pad latch into the joypad registers, the sound
// driver's key-on volumes and effect ids, the platform layer's CLUT ids and
// image splits (the 32-page video memory and the colour-table plane), the
// score and the music remap, and the card header's size. (Each subject's own
// tests go through its rule at length.)
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "games/morevant/interfaces/music_start.h"
#include "games/morevant/interfaces/result_evaluator.h"
#include "games/morevant/port/card/card_service.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/port/video/frame/joypads.h"
#include "shell/platform/psx/vram.h"
#include "shell/save/system_data.h"

namespace {

using namespace morevant;

// The 16-bit pixel (x, y) of the video memory, read from its page.
uint16_t vram_at(int x, int y) { return mira2::vram_page((y / 256) * 16 + x / 64)[(y % 256) * 64 + x % 64]; }

struct Row {
    const char* what;
    std::function<bool(std::string*)> holds;
};

bool joypads(uint32_t buttons, uint16_t p1, uint16_t p2, std::string* why) {
    machine_state_attach(true);
    latch_joypads(buttons);
    const uint16_t got1 = rd16(io_reg(0x4218)), got2 = rd16(io_reg(0x421A));
    emu_memory_clear();
    *why = "$4218 " + std::to_string(got1) + ", $421A " + std::to_string(got2);
    return got1 == p1 && got2 == p2;
}

// A primitive on a register cell and the status byte: the register and the
// status after it.
bool primitive(uint16_t r, uint8_t p, const std::function<void(uint16_t*)>& op, uint16_t r_after, uint8_t p_after,
               std::string* why) {
    machine_state_attach(true);
    init_register_pointers();
    *reg_p = p;
    op(&r);
    const uint8_t got = *reg_p;
    machine_state_attach(true);
    *why = "register " + std::to_string(r) + ", status " + std::to_string(got);
    return r == r_after && got == p_after;
}

// The key-on volumes of a tone (volume 127, bank volume 127) at a pan.
bool volumes(int pan, int left, int right, int16_t l, int16_t r, std::string* why) {
    uint8_t tone[kToneRecordBytes] = {};
    tone[2] = 127;
    tone[3] = static_cast<uint8_t>(pan);
    int16_t got_l = 0, got_r = 0;
    snd_tone_volumes(tone, 127, left, right, &got_l, &got_r);
    *why = "L " + std::to_string(got_l) + ", R " + std::to_string(got_r);
    return got_l == l && got_r == r;
}

uint32_t score_of(const uint8_t (&digits)[8]) {
    machine_state_attach(true);
    for (uint32_t i = 0; i < 8; ++i) *wram7e(0x0293 + i) = digits[i];
    SystemDataRef sd;
    sd->localPlayer = 0;
    CResultEvaluatorImpl e;
    const uint32_t score = e.parse_score();
    emu_memory_clear();
    return score;
}

int32_t header_size(uint8_t icon_flag) {
    uint8_t buffer[kCardHeaderMaxBytes] = {};
    const uint16_t palette[16] = {};
    const uint8_t frame[128] = {};
    return card_build_save_header(buffer, icon_flag, 1, "MOREVANT", palette, frame, frame, frame);
}

constexpr uint8_t C = kFlagC, Z = kFlagZ, V = kFlagV, N = kFlagN;

const Row kRows[] = {
    // The operation primitives: the result and only their own status bits.
    {"w65_adc8 0xFF + 0x01 with C: 0x01, C set, the high byte and Z, N, V kept",
     [](std::string* w) {
         return primitive(0x12FF, C | Z | N | V, [](uint16_t* r) { w65_adc8(r, 0x01); }, 0x1201, C | Z | N | V, w);
     }},
    {"w65_sbc16 0x0000 - 0x0001 with C: 0xFFFF, C clear (a borrow)",
     [](std::string* w) { return primitive(0, C, [](uint16_t* r) { w65_sbc16(r, 1); }, 0xFFFF, 0, w); }},
    {"w65_sbc16 0x0000 - 0x0001 without C: 0xFFFE",
     [](std::string* w) { return primitive(0, 0, [](uint16_t* r) { w65_sbc16(r, 1); }, 0xFFFE, 0, w); }},
    {"w65_sbc16_mem to 0x8000 sets N",
     [](std::string* w) {
         return primitive(0x8001, C, [](uint16_t* r) { const uint8_t m[2] = {1, 0}; w65_sbc16_mem(r, m); }, 0x8000,
                          C | N, w);
     }},
    {"w65_sbc16 to 0x8000 leaves N",
     [](std::string* w) { return primitive(0x8001, C, [](uint16_t* r) { w65_sbc16(r, 1); }, 0x8000, C, w); }},
    {"w65_cmp8 0x80 against 0x7F: C set, Z and N clear, V kept",
     [](std::string* w) { return primitive(0x0080, V | Z | N, [](uint16_t* r) { w65_cmp8(r, 0x7F); }, 0x80, V | C, w); }},
    {"w65_cmp8 0x80 against 0x80: C and Z",
     [](std::string* w) { return primitive(0x0080, 0, [](uint16_t* r) { w65_cmp8(r, 0x80); }, 0x80, C | Z, w); }},
    {"w65_bit8 0xC0 against 0x3F: N, V and Z, C kept",
     [](std::string* w) { return primitive(0x003F, C, [](uint16_t* r) { w65_bit8(r, 0xC0); }, 0x3F, N | V | Z | C, w); }},
    {"w65_ror16 0x0001 with C: 0x8000, C set",
     [](std::string* w) { return primitive(0x0001, C, [](uint16_t* r) { w65_ror16(r); }, 0x8000, C, w); }},

    // Long addresses map forward from the base, also across a 16 MB line;
    // paged ones take the 65816 banks.
    {"a long address below the base's bank past a 16 MB line: the base plus its offset",
     [](std::string* w) {
         *w = std::to_string(long_offset_from(0xF80000, 0x010000));
         return long_offset_from(0xF80000, 0x010000) == 0x090000;
     }},
    {"paged $1E:8000 and $1F:8000 read image banks 1 and 2, $7E:004E work RAM + 0x4E",
     [](std::string* w) {
         *w = std::to_string(paged_offset(0x1E, 0x8000, 0)) + " " + std::to_string(paged_offset(0x1F, 0x8000, 0));
         return paged_offset(0x1E, 0x8000, 0) == kRomImage + 0x8000 && paged_offset(0x1F, 0x8000, 0) == kRomImage + 0x10000 &&
                paged_offset(0x7E, 0x004E, 0) == kWram7E + 0x4E;
     }},

    // latch_joypads: pad bits in the console's order to the joypad layout.
    {"triangle, circle, cross, square", [](std::string* w) { return joypads(0x00F0, 0xC0C0, 0, w); }},
    {"START and the pad's four directions", [](std::string* w) { return joypads(0xF800, 0x1F00, 0, w); }},
    {"the low bits 0-3 and 8-10", [](std::string* w) { return joypads(0x070F, 0x203F, 0, w); }},
    {"player 2 in the high half", [](std::string* w) { return joypads(0x80400000u, 0, 0x8200, w); }},

    // Key-on volumes: e = (127 + 1) x 127, v = level + 1; effect ids are the
    // bank's base plus the sample number, 119 and up silent.
    {"pan 64, left = right: L = R = (e x v >> 7) - 1", [](std::string* w) { return volumes(64, 100, 100, 12826, 12826, w); }},
    {"pan 0: R = (e x 1 x vR >> 13) - 1", [](std::string* w) { return volumes(0, 127, 127, 16255, 253, w); }},
    {"bank index 1 (base 115), sample 4: id 119, past the effects",
     [](std::string* w) {
         *w = std::to_string(snd_effect_id(1, 4));
         return snd_effect_id(1, 4) == 119 && kEffectIdLimit == 119 && snd_effect_id(0, 1) == 81;
     }},

    // The CLUT id of (x, y) is y x 64 + x / 16; 16 colours at plane byte id x 32.
    {"load_clut16 at (32, 480)",
     [](std::string* w) {
         psx_vram_clear();
         const uint16_t colours[16] = {0x8000, 0x0001, 0, 0x7FFF};
         const uint16_t id = psx_load_clut16(colours, 32, 480);
         const uint16_t* plane = mira2::clut_row(0);
         const uint16_t* at = plane + 983104 / 2;
         *w = "id " + std::to_string(id) + ", stored " + std::to_string(at[0]) + " " + std::to_string(at[1]) + " " +
              std::to_string(at[2]) + " " + std::to_string(at[3]);
         const bool ok = id == 30722 && mira2::clut_row(id) == at && at[0] == 0x8000 && at[1] == 0x8001 &&
                         at[2] == 0 && at[3] == 0xFFFF;
         psx_vram_clear();
         return ok;
     }},
    {"a 256-colour table at (784, 511) stops at the plane's end",
     [](std::string* w) {
         psx_vram_clear();
         std::vector<uint16_t> colours(256, 0x1234);
         const uint16_t id = psx_load_clut256(colours.data(), 784, 511);
         const uint16_t* last = mira2::clut_row(32767);
         *w = "id " + std::to_string(id);
         const bool ok = id == 511 * 64 + 49 && mira2::clut_row(id)[0] == 0x9234 && last[15] == 0x9234 &&
                         mira2::clut_row(32768) == nullptr;
         psx_vram_clear();
         return ok;
     }},
    // Images are cut at the 64-column and 256-line page borders.
    {"an image 100 wide at x 30: 34, 64 and 2 pixels in three page columns",
     [](std::string* w) {
         psx_vram_clear();
         std::vector<uint16_t> pixels(100);
         for (int i = 0; i < 100; ++i) pixels[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
         const PsxRect r{30, 5, 100, 1};
         psx_vram_load_image(&r, pixels.data());
         const bool ok = mira2::vram_page(0)[5 * 64 + 30] == 1 && mira2::vram_page(0)[5 * 64 + 63] == 34 &&
                         mira2::vram_page(1)[5 * 64 + 0] == 35 && mira2::vram_page(1)[5 * 64 + 63] == 98 &&
                         mira2::vram_page(2)[5 * 64 + 0] == 99 && mira2::vram_page(2)[5 * 64 + 1] == 100 &&
                         mira2::vram_page(2)[5 * 64 + 2] == 0 && vram_at(29, 5) == 0;
         *w = "page 1 column 0 holds " + std::to_string(mira2::vram_page(1)[5 * 64]);
         psx_vram_clear();
         return ok;
     }},
    {"an image at y 250, 10 high: 6 lines in page row 0, 4 in page row 1",
     [](std::string* w) {
         psx_vram_clear();
         std::vector<uint16_t> pixels(10);
         for (int i = 0; i < 10; ++i) pixels[static_cast<size_t>(i)] = static_cast<uint16_t>(0x100 + i);
         const PsxRect r{70, 250, 1, 10};
         psx_vram_load_image(&r, pixels.data());
         const bool ok = mira2::vram_page(1)[255 * 64 + 6] == 0x105 && mira2::vram_page(17)[0 * 64 + 6] == 0x106 &&
                         mira2::vram_page(17)[3 * 64 + 6] == 0x109 && vram_at(70, 260) == 0;
         *w = "page 17 line 0 holds " + std::to_string(mira2::vram_page(17)[6]);
         psx_vram_clear();
         return ok;
     }},

    // The score from the game's eight digits; the music remap.
    {"digits 0,0,1,2,3,4,5,6 give 123456; eight nines 99999990",
     [](std::string* w) {
         const uint32_t a = score_of({0, 0, 1, 2, 3, 4, 5, 6}), b = score_of({9, 9, 9, 9, 9, 9, 9, 9});
         *w = std::to_string(a) + " " + std::to_string(b);
         return a == 123456 && b == 99999990;
     }},
    {"the remap flag 1: track 3 plays 21, track 20 plays 20; flag 0x101 stores 1",
     [](std::string* w) {
         const int32_t stored = bgm_remap_set(0x101);
         const int32_t t3 = bgm_remapped_track(3), t20 = bgm_remapped_track(20);
         bgm_remap_set(0);
         const int32_t plain = bgm_remapped_track(3);
         *w = std::to_string(t3) + " " + std::to_string(t20) + " " + std::to_string(plain);
         return stored == 1 && t3 == 21 && t20 == 20 && plain == 3;
     }},

    // The card header: 128 bytes and 128 a frame.
    {"icon flag 0x11: 256 bytes; 0x12: 384; 0x13: 512",
     [](std::string* w) {
         *w = std::to_string(header_size(0x11)) + " " + std::to_string(header_size(0x12));
         return header_size(0x11) == 256 && header_size(0x12) == 384 && header_size(0x13) == 512;
     }},
};

TEST(ModuleTable, TheModulesSmallRulesByTheirNumbers) {
    for (const Row& row : kRows) {
        std::string why;
        EXPECT_TRUE(row.holds(&why)) << row.what << ": " << why;
    }
}

}  // namespace
