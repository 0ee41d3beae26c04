// The raider vehicle's scripts: the body's drive (to the left at its speed
// class, shedding its rear parts and its harm after a while), its wreck, the
// crewman, the front part and the two rear parts, and the parts' ends. One
// script block of the transports segment; our own pictures and timings.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/transports_ids.h"

namespace mira2 {

enum RaiderSprite : int16_t {
    kSpriteRaiderBody = 1000,  // and the next: driving
    kSpriteRaiderWreck = 1002,  // 1002-1004
    kSpriteRaiderCrew = 1005,
    kSpriteRaiderFront = 1006,  // and the next
    kSpriteRaiderRear = 1008,   // and the next: rear parts 1 and 2
};
constexpr int kAttrRaiderBody = 0x3300;   // 64 x 64
constexpr int kAttrRaiderPart = 0x1100;   // 32 x 32
constexpr int kRaiderDriveDirection = 16;  // to the left
constexpr int kRaiderArmedCycles = 24;     // drive cycles of 4 frames before the rear parts go

struct RaiderScripts {
    ScriptWriter<512> block{transports_id(kTrRaiderScripts)};
    ScriptPos body = 0, body_unarmed = 0, wreck = 0;
    ScriptPos crew = 0, front = 0, rear[2] = {0, 0};
    ScriptPos part_end = 0;  // the parts' end script: the slot is freed
};

constexpr RaiderScripts build_raider_scripts() {
    RaiderScripts s;
    auto& w = s.block;
    s.body = w.frame_cmd(2, kSpriteRaiderBody, kAttrRaiderBody, kRaiderDriveDirection);
    w.frame_cmd(2, kSpriteRaiderBody + 1, kAttrRaiderBody, kRaiderDriveDirection);
    for (int i = 1; i < kRaiderArmedCycles; ++i) {
        w.frame_cmd(2, kSpriteRaiderBody, kAttrRaiderBody, kRaiderDriveDirection);
        w.frame_cmd(2, kSpriteRaiderBody + 1, kAttrRaiderBody, kRaiderDriveDirection);
    }
    w.call(transports_id(kTrRaiderDisarm));
    s.body_unarmed = w.frame_cmd(2, kSpriteRaiderBody, kAttrRaiderBody, kRaiderDriveDirection);
    w.frame_cmd(2, kSpriteRaiderBody + 1, kAttrRaiderBody, kRaiderDriveDirection);
    w.go(s.body_unarmed);
    s.wreck = w.frame(6, kSpriteRaiderWreck, kAttrRaiderBody, 0, 0);
    w.frame(6, kSpriteRaiderWreck + 1, kAttrRaiderBody, 0, 0);
    w.frame(6, kSpriteRaiderWreck + 2, kAttrRaiderBody, 0, 0);
    w.end();
    s.crew = w.frame(8, kSpriteRaiderCrew, kAttrRaiderPart, 0, 0);
    w.go(s.crew);
    s.front = w.frame(3, kSpriteRaiderFront, kAttrRaiderPart, 0, 0);
    w.frame(3, kSpriteRaiderFront + 1, kAttrRaiderPart, 0, 0);
    w.go(s.front);
    for (int i = 0; i < 2; ++i) {
        s.rear[i] = w.frame(8, kSpriteRaiderRear + i, kAttrRaiderPart, 0, 0);
        w.go(s.rear[i]);
    }
    s.part_end = w.end();
    return s;
}

inline constexpr RaiderScripts raider_scripts = build_raider_scripts();

}  // namespace mira2
