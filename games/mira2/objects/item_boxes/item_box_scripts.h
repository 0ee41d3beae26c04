// The item boxes' scripts (our own pictures): the intact box and its three
// damage pictures (each a 200-frame record looping on itself), the score
// pictures a collected score item turns into (30 frames moving right at 1
// pixel a frame, then the end), and each kind's item script: a first record
// that keeps the velocity and outlasts the slide, then the idle loop, whose
// records stand still (velocity 0, 0).
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/vehicles.h"

namespace mira2 {

constexpr int16_t kSpriteBox = 0x240;       // + 0..3: intact, damaged 1-3
constexpr int16_t kSpriteScore = 0x248;     // + 0..4: 5000, 2000, 500, 1000, 3000
constexpr int16_t kSpriteItem = 0x250;      // + 4 x (kind - 1) + 0..3
constexpr uint16_t kAttrBox = 0x1200;       // 32 x 48
constexpr uint16_t kAttrItem = 0x1100;      // 32 x 32
constexpr uint16_t kAttrScore = 0x0100;     // 32 x 16

// A box picture: one 200-frame record and a goto back to it.
constexpr std::array<int16_t, 8> box_picture_script(uint32_t block, int16_t sprite) {
    return {200, sprite, static_cast<int16_t>(kAttrBox), 0, 0, MIRA2_SCRIPT_GOTO(vehicles_script(block, 0))};
}
inline constexpr auto box_intact_script = box_picture_script(kVsBoxIntact, kSpriteBox);
inline constexpr auto box_damaged1_script = box_picture_script(kVsBoxDamaged1, kSpriteBox + 1);
inline constexpr auto box_damaged2_script = box_picture_script(kVsBoxDamaged2, kSpriteBox + 2);
inline constexpr auto box_damaged3_script = box_picture_script(kVsBoxDamaged3, kSpriteBox + 3);

// The one-command script that frees an item that left the screen.
inline constexpr int16_t item_end_script[] = {kScriptEnd};

// A score picture: 30 frames at vx 256, then the end.
constexpr std::array<int16_t, 6> score_picture_script(int16_t sprite) {
    return {30, sprite, static_cast<int16_t>(kAttrScore), 256, 0, kScriptEnd};
}
// Index 0-4: the score kinds 4, 5, 6, 7, 22.
inline constexpr std::array<int16_t, 6> score_picture_scripts[5] = {
    score_picture_script(kSpriteScore + 0), score_picture_script(kSpriteScore + 1),
    score_picture_script(kSpriteScore + 2), score_picture_script(kSpriteScore + 3),
    score_picture_script(kSpriteScore + 4),
};

// The slide's record: longer than the 48 frames the slide takes.
constexpr int16_t kItemSlideFrames = 60;
constexpr int kItemScriptWords = 5 + 4 * 5 + 3;

// An item's script by its idle loop: 16 + 2 frames (a picture and its flash);
// three pictures of 4 frames (weapons); four of 6, 4, 4, 4 (mega crash).
constexpr std::array<int16_t, kItemScriptWords> item_script(int kind) {
    const uint32_t block = kVsItemPlain + static_cast<uint32_t>(kind - 1);
    const int16_t s = static_cast<int16_t>(kSpriteItem + 4 * (kind - 1));
    const int16_t a = static_cast<int16_t>(kAttrItem);
    int frames[4] = {16, 2, 0, 0};
    if (kind >= 8 && kind <= 11) {
        frames[0] = frames[1] = frames[2] = 4;
    } else if (kind == 12 || kind == 13) {
        frames[0] = 6;
        frames[1] = frames[2] = frames[3] = 4;
    }
    std::array<int16_t, kItemScriptWords> w{};
    int n = 0;
    const int16_t first[5] = {kItemSlideFrames, s, a, kScriptVelocityCommand, kVelocityKeep};
    for (int16_t v : first) w[n++] = v;
    for (int i = 0; i < 4 && frames[i] != 0; ++i) {
        const int16_t rec[5] = {static_cast<int16_t>(frames[i]), static_cast<int16_t>(s + i), a, 0, 0};
        for (int16_t v : rec) w[n++] = v;
    }
    const int16_t go[3] = {MIRA2_SCRIPT_GOTO(vehicles_script(block, 10))};
    for (int16_t v : go) w[n++] = v;
    // The words after the goto are never read.
    return w;
}

constexpr std::array<std::array<int16_t, kItemScriptWords>, 23> item_scripts_make() {
    std::array<std::array<int16_t, kItemScriptWords>, 23> all{};
    for (int k = 1; k <= 23; ++k) all[k - 1] = item_script(k);
    return all;
}
inline constexpr auto item_scripts = item_scripts_make();

}  // namespace mira2
