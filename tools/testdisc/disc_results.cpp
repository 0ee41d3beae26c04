/*
 * Builds the results screen's pictures: the border, the prompt texture and a placed picture for
 * each caption. results_pack_members() walks the result_captions() table, takes each word's
 * coverage from caption_coverage(), reduces it to palette indices and hands the image and its
 * position to bg_picture(). Each image goes through indexed_aim(), so a palette and a function
 * from pixel to index define it.
 */
#include "tools/testdisc/disc_results.h"

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/disc_windows.h"

namespace testdisc {

namespace {

// A 4-bit image from a function giving each pixel's palette index.
template <typename F>
std::vector<uint8_t> indexed_aim(uint16_t w, uint16_t h, const std::vector<uint32_t>& colours, F index_at) {
    // index_at must answer below 16, since a pixel has only 4 bits.
    std::vector<uint32_t> idx(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) idx[size_t(y) * w + x] = index_at(x, y);
    AimDesc d;
    d.format = AimFormat::kIndex4;
    d.width = w, d.height = h;
    d.data = pack_pixels(AimFormat::kIndex4, idx);
    // Entries beyond the given colours stay 0, which is clear; colours past the sixteenth are
    // dropped.
    d.palette.assign(16, 0);
    for (size_t i = 0; i < colours.size() && i < 16; ++i) d.palette[i] = colours[i];
    return build_aim(d);
}

std::vector<uint8_t> frame_aim() {
    return indexed_aim(272, 480, {0, kResultFrameInk}, [](int x, int y) {
        return (x < 4 || x >= 268 || y < 4 || y >= 476) ? 1u : 0u;
    });
}

std::vector<uint8_t> prompt_aim() {
    // The returned numbers are positions in the colour list, so the two must change together. A
    // pixel that no test catches is clear: (200, 10) lies right of the strip and below the title
    // and gives 0.
    return indexed_aim(260, 82, {0, kPromptStrip, kPromptTitle, kPromptSmall, kPromptLarge}, [](int x, int y) {
        if (y < 15 && x < 146) return 1u;
        if (y < 8 && x >= 146) return 2u;
        if (y >= 15 && y < 31 && x < 193) return 3u;
        if (y >= 31 && x < 120) return 4u;
        return 0u;
    });
}

}  // namespace

// Built at the first call and kept, so the reference stays valid. Each name becomes part of a
// member's path and must be unique.
const std::vector<ResultCaption>& result_captions() {
    static const std::vector<ResultCaption> k = {
        {"r_score", 0, 10, "SCORE"},
        {"r_syourisu", 0, 14, "WINS"},
        {"r_kiriban", 1, 10, "MILESTONE"},
        {"r_kiribansyourisu", 1, 14, "WIN MILESTONE"},
        {"r_highscore", 2, 10, "HIGH SCORE"},
        {"r_mode", 3, 10, "GAME LEVEL"},
        {"r_playtime", 4, 10, "PLAY TIME"},
        {"r_gameclear", 5, 10, "GAME CLEAR"},
        {"r_toptime", 6, 10, "BEST TIME"},
        {"r_nocontinue", 7, 10, "NO CONTINUE"},
        {"r_nodown", 7, 14, "DOWNS"},
        {"r_nomiss", 8, 10, "NO MISS"},
        {"r_nodamage", 8, 14, "DAMAGE"},
        {"r_botannyuuryokusu", 9, 10, "BUTTON PRESSES"},
        {"r_titlerelay", 10, 10, "TITLE RELAY"},
        {"r_mainiti", 11, 10, "DAYS IN A ROW"},
        {"r_jikantai", 12, 10, "TIME OF DAY"},
        {"r_time_00", 12, 100, "DAYTIME"},
        {"r_time_01", 12, 110, "DAWN"},
        {"r_time_02", 12, 120, "LATE NIGHT"},
        {"r_gameplay", 13, 10, "GAMES PLAYED"},
        {"r_continue", 14, 10, "CONTINUES"},
        {"r_gameclear2", 15, 10, "GAMES CLEARED"},
        {"r_tusin", 16, 10, "WIRELESS PLAYS"},
        {"r_allhiscore_00", 17, 10, "ALL HIGH SCORES"},
        {"r_allhiscore_01", 17, 14, "ALL HIGH SCORES!"},
        {"r_allclear_00", 18, 10, "ALL CLEARED"},
        {"r_allclear_01", 18, 14, "ALL CLEARED!"},
        {"r_kakutokucoin", 19, 10, "COINS EARNED"},
        {"r_syojicoin", 20, 10, "COINS HELD"},
    };
    return k;
}

std::vector<PackMember> results_pack_members() {
    std::vector<PackMember> members = {
        {"DATA/RESULT/WAKU.AIM", frame_aim()},
        {"DATA/RESULT/USA/CHANGE.AIM", prompt_aim()},
    };
    std::vector<uint32_t> ink(16, 0);
    // Level i becomes an alpha rounded to the nearest: 1 gives (255 + 6) / 13 = 20, 13 gives 255.
    // Entries 14 and 15 stay clear.
    for (uint32_t i = 1; i <= kCaptionLevels; ++i)
        ink[i] = (kCaptionInk & 0x00FFFFFFu) | ((i * 255u + kCaptionLevels / 2) / kCaptionLevels) << 24;
    for (const ResultCaption& c : result_captions()) {
        // Row 20, the last, lands at 36 + 20 * 20 = 436.
        const auto y = uint16_t(kResultCaptionTop + kResultCaptionPitch * c.row);
        const std::vector<uint8_t> cover = caption_coverage(c.text, kResultCaptionWidth, kResultCaptionHeight);
        members.push_back({std::string("DATA/RESULT/USA/") + c.name + ".BG",
                           bg_picture(uint16_t(c.x), y, kResultCaptionWidth, kResultCaptionHeight,
                                      indexed_aim(kResultCaptionWidth, kResultCaptionHeight, ink, [&](int x, int y) {
                                          // Without coverage the whole caption is clear; indexing
                                          // the empty vector below would read out of bounds.
                                          if (cover.empty()) return 0u;
                                          const uint32_t c = cover[size_t(y) * kResultCaptionWidth + size_t(x)];
                                          // Rounds 0-255 to levels 0-13: 128 gives 1791 / 255 = 7,
                                          // and 9 or less gives 0.
                                          return (c * kCaptionLevels + 127u) / 255u;
                                      }))});
    }
    return members;
}

}  // namespace testdisc
