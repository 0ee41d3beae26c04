// The scripts of the transports the players board: each body's and second
// sprite's picture (their velocity is the boarding events', never the
// script's) and the leaving script. One script block of the transports
// segment; our own pictures.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/transports_ids.h"

namespace mira2 {

enum TransportSprite : int16_t {
    kSpriteTransportBody = 1140,    // 1140-1142: transports A, B, C
    kSpriteTransportSecond = 1143,  // 1143-1145
};
constexpr int kAttrTransportBody = 0x3300;    // 64 x 64
constexpr int kAttrTransportSecond = 0x1100;  // 32 x 32

struct TransportScripts {
    ScriptWriter<128> block{transports_id(kTrTransportScripts)};
    std::array<ScriptPos, 3> body{}, second{};
    ScriptPos leave = 0;
};

constexpr TransportScripts build_transport_scripts() {
    TransportScripts s;
    auto& w = s.block;
    for (int i = 0; i < 3; ++i) {
        s.body[i] = w.frame_cmd(255, kSpriteTransportBody + i, kAttrTransportBody, kVelocityKeep);
        w.go(s.body[i]);
        s.second[i] = w.frame_cmd(255, kSpriteTransportSecond + i, kAttrTransportSecond, kVelocityKeep);
        w.go(s.second[i]);
    }
    s.leave = w.end();
    return s;
}

inline constexpr TransportScripts transport_scripts = build_transport_scripts();

}  // namespace mira2
