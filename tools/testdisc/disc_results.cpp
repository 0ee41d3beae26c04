#include "tools/testdisc/disc_results.h"

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_graphics.h"

namespace testdisc {

namespace {

// A 4-bit image from a function giving each pixel's palette index.
template <typename F>
std::vector<uint8_t> indexed_aim(uint16_t w, uint16_t h, const std::vector<uint32_t>& colours, F index_at) {
    std::vector<uint32_t> idx(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) idx[size_t(y) * w + x] = index_at(x, y);
    AimDesc d;
    d.format = AimFormat::kIndex4;
    d.width = w, d.height = h;
    d.data = pack_pixels(AimFormat::kIndex4, idx);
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
    return indexed_aim(260, 82, {0, kPromptStrip, kPromptTitle, kPromptSmall, kPromptLarge}, [](int x, int y) {
        if (y < 15 && x < 146) return 1u;
        if (y < 8 && x >= 146) return 2u;
        if (y >= 15 && y < 31 && x < 193) return 3u;
        if (y >= 31 && x < 120) return 4u;
        return 0u;
    });
}

}  // namespace

const std::vector<ResultCaption>& result_captions() {
    static const std::vector<ResultCaption> k = {
        {"r_score", 0, 10}, {"r_syourisu", 0, 14}, {"r_kiriban", 1, 10}, {"r_kiribansyourisu", 1, 14},
        {"r_highscore", 2, 10}, {"r_mode", 3, 10}, {"r_playtime", 4, 10}, {"r_gameclear", 5, 10},
        {"r_toptime", 6, 10}, {"r_nocontinue", 7, 10}, {"r_nodown", 7, 14}, {"r_nomiss", 8, 10},
        {"r_nodamage", 8, 14}, {"r_botannyuuryokusu", 9, 10}, {"r_titlerelay", 10, 10}, {"r_mainiti", 11, 10},
        {"r_jikantai", 12, 10}, {"r_time_00", 12, 100}, {"r_time_01", 12, 110}, {"r_time_02", 12, 120},
        {"r_gameplay", 13, 10}, {"r_continue", 14, 10}, {"r_gameclear2", 15, 10}, {"r_tusin", 16, 10},
        {"r_allhiscore_00", 17, 10}, {"r_allhiscore_01", 17, 14}, {"r_allclear_00", 18, 10},
        {"r_allclear_01", 18, 14}, {"r_kakutokucoin", 19, 10}, {"r_syojicoin", 20, 10},
    };
    return k;
}

uint32_t result_caption_colour(int i) {
    // Distinct, opaque, none of them grey, black or white.
    return 0xFF000000u | uint32_t(40 + 7 * i) | uint32_t(200 - 5 * i) << 8 | uint32_t(60 + 6 * i) << 16;
}

std::vector<PackMember> results_pack_members() {
    std::vector<PackMember> members = {
        {"DATA/RESULT/WAKU.AIM", frame_aim()},
        {"DATA/RESULT/USA/CHANGE.AIM", prompt_aim()},
    };
    const auto& captions = result_captions();
    for (size_t i = 0; i < captions.size(); ++i) {
        const ResultCaption& c = captions[i];
        const uint32_t colour = result_caption_colour(int(i));
        const auto y = uint16_t(kResultCaptionTop + kResultCaptionPitch * c.row);
        members.push_back({std::string("DATA/RESULT/USA/") + c.name + ".BG",
                           bg_picture(uint16_t(c.x), y, kResultCaptionWidth, kResultCaptionHeight,
                                      indexed_aim(kResultCaptionWidth, kResultCaptionHeight, {0, colour},
                                                  [](int, int) { return 1u; }))});
    }
    return members;
}

}  // namespace testdisc
