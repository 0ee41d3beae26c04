// The scripts of the field gun and the armoured emplacement (our own
// pictures): one script block of the emplacements' segment, built as a
// constant. A turret's table holds one script per even direction, a frame
// of the decision period followed by the aim call, so that the aim runs once
// every period.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/bullets/script_writer.h"
#include "games/mira2/objects/segments/emplacements_ids.h"

namespace mira2 {

constexpr int kTurretScripts = 16;
constexpr int kFieldGunPeriod = 6;
constexpr int kEmplacementTurretPeriod = 4;

enum GunSprite : int16_t {
    kSpriteFieldGun = 500,        // 500-515 by direction
    kSpriteFieldGunBurnt = 516,
    kSpriteFieldGunReady = 517,
    kSpriteFieldGunPlate = 518,
    kSpriteBoardMarker = 519,
    kSpriteGunBlast = 520,        // 520-523
    kSpriteEmplacementBody = 524,
    kSpriteEmplacementTurret = 525,  // 525-540 by direction
    kSpriteSeatMarker = 541,      // 541-543 by seat
};
constexpr int kAttrGun = 0x1100;   // 32 x 32
constexpr int kAttrBody = 0x3300;  // 64 x 64
constexpr int kBlankSprite = 0;    // tile 0 has no entry: nothing drawn

struct GunScripts {
    ScriptWriter<600> block{emplacements_id(kEmBlockGuns)};
    std::array<ScriptPos, kTurretScripts> field_gun{};
    ScriptPos field_gun_burning = 0;   // variant 80's destruction
    ScriptPos field_gun_boardable_retry = 0;
    ScriptPos field_gun_ready = 0;
    ScriptPos plate = 0;
    ScriptPos board_marker = 0;
    ScriptPos blast = 0;
    ScriptPos body = 0;
    std::array<ScriptPos, kTurretScripts> turret{};
    ScriptPos turret_destroyed = 0;
    ScriptPos turret_rideable_retry = 0;
    std::array<ScriptPos, 3> seat_marker{};
};

constexpr GunScripts build_gun_scripts() {
    GunScripts s;
    auto& w = s.block;
    for (int i = 0; i < kTurretScripts; ++i) {
        s.field_gun[i] = w.frame(kFieldGunPeriod, kSpriteFieldGun + i, kAttrGun, 0, 0);
        w.call(emplacements_id(kEmFieldGunAim));
    }
    // Variant 80 destroyed: the blast, the burnt gun, then the boarding
    // call every frame until it succeeds (a failed call plays the burnt
    // frame again and calls again).
    s.field_gun_burning = w.call(emplacements_id(kEmFieldGunBlast));
    s.field_gun_boardable_retry = w.frame(1, kSpriteFieldGunBurnt, kAttrGun, 0, 0);
    w.call(emplacements_id(kEmFieldGunBoardable));
    s.field_gun_ready = w.frame(60, kSpriteFieldGunReady, kAttrGun, 0, 0);
    w.go(s.field_gun_ready);
    s.plate = w.frame(60, kSpriteFieldGunPlate, kAttrGun, 0, 0);
    w.go(s.plate);
    s.board_marker = w.frame(20, kSpriteBoardMarker, kAttrGun, 0, 0);
    w.frame(20, kBlankSprite, 0, 0, 0);
    w.go(s.board_marker);
    s.blast = w.frame(4, kSpriteGunBlast, kAttrGun, 0, 0);
    for (int i = 1; i < 4; ++i) w.frame(4, kSpriteGunBlast + i, kAttrGun, 0, 0);
    w.end();
    s.body = w.frame(60, kSpriteEmplacementBody, kAttrBody, 0, 0);
    w.go(s.body);
    for (int i = 0; i < kTurretScripts; ++i) {
        s.turret[i] = w.frame(kEmplacementTurretPeriod, kSpriteEmplacementTurret + i, kAttrGun, 0, 0);
        w.call(emplacements_id(kEmTurretAim));
    }
    // The turret destroyed: the blast, 2 blank frames, the seat markers
    // (a failed call plays the 2 blank frames again and calls again), 12
    // blank frames, the end.
    s.turret_destroyed = w.call(emplacements_id(kEmBlast));
    s.turret_rideable_retry = w.frame(2, kBlankSprite, 0, 0, 0);
    w.call(emplacements_id(kEmRideable));
    w.frame(12, kBlankSprite, 0, 0, 0);
    w.end();
    for (int i = 0; i < 3; ++i) {
        s.seat_marker[i] = w.frame(60, kSpriteSeatMarker + i, kAttrGun, 0, 0);
        w.go(s.seat_marker[i]);
    }
    return s;
}

inline constexpr GunScripts gun_scripts = build_gun_scripts();

}  // namespace mira2
