/*
 * Builds the shots' step lists at compile time and hands out the positions where they start. Each
 * block function fills a ListWriter with records and returns its word array; shot_script_blocks
 * publishes the arrays, and the functions at the end turn a pattern, aim, level or kind into a
 * block id and a byte offset. Those offsets rest on fixed list sizes and starts, so the writers
 * and the position functions must change together.
 */
#include "games/mira2/objects/shots/step_lists.h"

#include <array>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/shots/shot_engine.h"

namespace mira2 {

namespace {

// A small writer of step records into a block of words.
template <std::size_t N>
struct ListWriter {
    std::array<int16_t, N> w{};
    uint32_t block;
    std::size_t n = 0;

    constexpr explicit ListWriter(ShotBlockIndex b) : block(shot_block_id(b)) {}
    // Positions count bytes while n counts words: with n = 13 the position lies 26 bytes into the
    // block.
    constexpr uint32_t here() const { return script_pos(block, static_cast<uint32_t>(n * 2)); }
    constexpr void frame(int count, int sprite, int attr, int vx, int vy) {
        put({static_cast<int16_t>(count), static_cast<int16_t>(sprite), static_cast<int16_t>(attr),
             static_cast<int16_t>(vx), static_cast<int16_t>(vy)});
    }
    // The fifth word is padding: it keeps this record at 10 bytes like the other frames, which the
    // fixed list sizes count on.
    constexpr void frame_keep(int count, int sprite, int attr) {
        put({static_cast<int16_t>(count), static_cast<int16_t>(sprite), static_cast<int16_t>(attr),
             kShotKeepVelocity, 0});
    }
    constexpr void call(ShotCallIndex c) {
        const uint32_t id = shot_call_id(c);
        put3(kScriptCall, script_low(id), script_high(id));
    }
    constexpr void jump(uint32_t pos) { put3(kScriptGoto, script_low(pos), script_high(pos)); }
    constexpr void end() { w[n++] = kScriptEnd; }
    constexpr void put(std::array<int16_t, 5> r) {
        for (int16_t v : r) w[n++] = v;
    }
    constexpr void put3(int16_t a, int16_t b, int16_t c) {
        w[n++] = a;
        w[n++] = b;
        w[n++] = c;
    }
    // A bullet's list (kBulletListBytes).
    constexpr void bullet(int still_frames, ShotCallIndex speed, int sprite) {
        frame(still_frames, sprite, 0, 0, 0);
        call(speed);
        // Taken after the still frame and the call, so the loop does not run them again: the jump
        // returns to byte 16 of the list, and the whole is 10 + 6 + 10 + 6 = 32 bytes.
        const uint32_t flying = here();
        frame_keep(200, sprite, 0);
        jump(flying);
    }
};

constexpr std::size_t kBulletWords = kBulletListBytes / 2;
constexpr int kGunStillFrames = 1, kSpreadStillFrames = 2, kLauncherStillFrames = 2;

template <ShotBlockIndex B>
constexpr auto gun_block() {
    ListWriter<32 * kBulletWords> l(B);
    const int pattern = static_cast<int>(B - kShotBlockGun1) + 1;
    // Four neighbouring aims share a sprite: pattern 2 at aim 13 gets 0x300 + 16 + 3 = 0x313.
    for (int aim = 0; aim < 32; ++aim)
        l.bullet(kGunStillFrames, kShotCallSpeedByLevel, kSpriteGunBullet + pattern * 8 + aim / 4);
    return l.w;
}

constexpr auto spread_block() {
    ListWriter<3 * kBulletWords> l(kShotBlockSpread);
    for (int pattern = 1; pattern <= 3; ++pattern)
        l.bullet(kSpreadStillFrames, kShotCallSpeedSpread, kSpriteSpreadBullet + pattern);
    return l.w;
}

// The ten levels hold identical lists; the level only picks the copy, while the direction picks
// the sprite.
constexpr auto launcher_block() {
    ListWriter<10 * 32 * kBulletWords> l(kShotBlockLauncher);
    for (int level = 0; level < 10; ++level)
        for (int d = 0; d < 32; ++d) l.bullet(kLauncherStillFrames, kShotCallSpeedLauncher, kSpriteShell + d / 4);
    return l.w;
}

// The ends block: the muzzle flash, the two sparks and the four blasts, each
// at a fixed offset of ours.
constexpr uint32_t kFlashAt = 0, kSparkAt = 48, kSparkBAt = 96, kBlastAt = 144, kBlastBytes = 48;
// The longest list here, a blast, takes 38 of its 48 bytes. The words between lists stay 0 and are
// not reached, since each list stops at its own end record.
constexpr auto ends_block() {
    ListWriter<(kBlastAt + 4 * kBlastBytes) / 2> l(kShotBlockEnds);
    l.frame(2, kSpriteFlash, 0, 0, 0);
    l.frame(2, kSpriteFlash + 1, 0, 0, 0);
    l.end();
    for (int i = 0; i < 2; ++i) {
        l.n = (i == 0 ? kSparkAt : kSparkBAt) / 2;
        l.frame(3, kSpriteSpark + i * 2, 0, 0, 0);
        l.frame(3, kSpriteSpark + i * 2 + 1, 0, 0, 0);
        l.end();
    }
    // A blast hurts for its first 20 frames; the list ends 40 frames after
    // it began.
    for (int i = 0; i < 4; ++i) {
        l.n = (kBlastAt + i * kBlastBytes) / 2;
        l.frame(10, kSpriteBlast + i, 0x1100, 0, 0);
        l.frame(10, kSpriteBlast + i, 0x1100, 0, 0);
        l.call(kShotCallBoxOff);
        l.frame(20, kSpriteBlast + 4 + i, 0x1100, 0, 0);
        l.end();
    }
    return l.w;
}

// Flame: a loop of two frames and an end list of two frames, by kind.
constexpr uint32_t kFlameListBytes = 26, kFlameEndBytes = 22;
constexpr auto flame_block() {
    ListWriter<kFlameKinds * (kFlameListBytes + kFlameEndBytes) / 2> l(kShotBlockFlame);
    for (int k = 0; k < kFlameKinds; ++k) {
        const uint32_t first = l.here();
        l.frame(2, kSpriteFlame + k * 2, 0, 0, 0);
        l.frame(2, kSpriteFlame + k * 2 + 1, 0, 0, 0);
        l.jump(first);
    }
    // The end lists follow all six loops, so the one of kind 2 starts at 6 x 26 + 2 x 22 = 200.
    for (int k = 0; k < kFlameKinds; ++k) {
        l.frame(2, kSpriteFlame + k * 2 + 1, 0, 0, 0);
        l.frame(2, kSpriteSpark, 0, 0, 0);
        l.end();
    }
    return l.w;
}

// The mega crash's two records, in frames from the press: A blasts at 0,
// 12, 24 and 36, both shift at 6, take the huge box at 12 and drop it at 55,
// jolt at 12 and 28, and end at 61.
constexpr uint16_t kCrashAttr = 0x7700;  // 128 x 128: kept on screen through its shifts
constexpr int kJolt = 8 * 256;           // 8 pixels in one frame
constexpr uint32_t kCrashBAt = 136;
constexpr auto crash_block() {
    ListWriter<kCrashBAt / 2 + 64> l(kShotBlockCrash);
    l.call(kShotCallCrashBlast);
    l.frame(6, kSpriteCrash, kCrashAttr, 0, 0);
    l.call(kShotCallCrashShift);
    l.frame(6, kSpriteCrash, kCrashAttr, 0, 0);
    l.call(kShotCallCrashBoxOn);
    l.call(kShotCallCrashBlast);
    // A jolt is one frame at this velocity; the frame after it sets 0 again, or the record would
    // drift on. A's two jolts sum to (0, 8) pixels, B's to (0, -8).
    l.frame(1, kSpriteCrash + 1, kCrashAttr, kJolt, kJolt);
    l.frame(11, kSpriteCrash + 1, kCrashAttr, 0, 0);
    l.call(kShotCallCrashBlast);
    l.frame(4, kSpriteCrash + 1, kCrashAttr, 0, 0);
    l.frame(1, kSpriteCrash + 2, kCrashAttr, -kJolt, 0);
    l.frame(7, kSpriteCrash + 2, kCrashAttr, 0, 0);
    l.call(kShotCallCrashBlast);
    l.frame(19, kSpriteCrash + 2, kCrashAttr, 0, 0);
    l.call(kShotCallCrashBoxOff);
    l.frame(6, kSpriteCrash + 3, kCrashAttr, 0, 0);
    l.end();
    // List A fills 134 bytes, so B at 136 leaves room for just one more word; a longer A means
    // moving kCrashBAt.
    l.n = kCrashBAt / 2;
    l.frame(6, kSpriteCrash, kCrashAttr, 0, 0);
    l.call(kShotCallCrashShift);
    l.frame(6, kSpriteCrash, kCrashAttr, 0, 0);
    l.call(kShotCallCrashBoxOn);
    l.frame(1, kSpriteCrash + 1, kCrashAttr, kJolt, -kJolt);
    l.frame(15, kSpriteCrash + 1, kCrashAttr, 0, 0);
    l.frame(1, kSpriteCrash + 2, kCrashAttr, -kJolt, 0);
    l.frame(26, kSpriteCrash + 2, kCrashAttr, 0, 0);
    l.call(kShotCallCrashBoxOff);
    l.frame(6, kSpriteCrash + 3, kCrashAttr, 0, 0);
    l.end();
    return l.w;
}

// As these are constexpr, a list that outgrows its block stops the build, while a block that is
// too large just ends in zero words.
constexpr auto gun1 = gun_block<kShotBlockGun1>();
constexpr auto gun2 = gun_block<kShotBlockGun2>();
constexpr auto gun3 = gun_block<kShotBlockGun3>();
constexpr auto spread = spread_block();
constexpr auto launcher = launcher_block();
constexpr auto ends = ends_block();
constexpr auto flame = flame_block();
constexpr auto crash = crash_block();

ScriptPos at(ShotBlockIndex b, uint32_t offset) { return script_pos(shot_block_id(b), offset); }

}  // namespace

// Ordered as ShotBlockIndex, from which at() makes its block ids.
const ScriptBlock shot_script_blocks[kShotBlockCount] = {
    block_of(gun1),     block_of(gun2), block_of(gun3),  block_of(spread),
    block_of(launcher), block_of(ends), block_of(flame), block_of(crash),
};

// The aim wraps at 32 but the pattern is not checked: pattern 2 with aim 13 gives the second gun
// block at 13 x 32 = 416.
ScriptPos gun_list(int pattern, int aim) {
    const auto block = static_cast<ShotBlockIndex>(kShotBlockGun1 + pattern - 1);
    return at(block, static_cast<uint32_t>(aim & 31) * kBulletListBytes);
}
ScriptPos spread_list(int pattern) {
    return at(kShotBlockSpread, static_cast<uint32_t>(pattern - 1) * kBulletListBytes);
}
ScriptPos launcher_list(int level, int direction) {
    return at(kShotBlockLauncher, static_cast<uint32_t>(level * 32 + (direction & 31)) * kBulletListBytes);
}
ScriptPos muzzle_flash_list() { return at(kShotBlockEnds, kFlashAt); }
ScriptPos spark_list() { return at(kShotBlockEnds, kSparkAt); }
ScriptPos spark_list_b() { return at(kShotBlockEnds, kSparkBAt); }
// Level 5 gives i = 2 and the offset 144 + 2 x 48 = 240; a level above 7 takes the last blast.
ScriptPos blast_list(int level) {
    const uint32_t i = level <= 1 ? 0 : level <= 4 ? 1 : level <= 7 ? 2 : 3;
    return at(kShotBlockEnds, kBlastAt + i * kBlastBytes);
}
ScriptPos flame_list(int kind) { return at(kShotBlockFlame, static_cast<uint32_t>(kind) * kFlameListBytes); }
ScriptPos flame_end_list(int kind) {
    return at(kShotBlockFlame, kFlameKinds * kFlameListBytes + static_cast<uint32_t>(kind) * kFlameEndBytes);
}
ScriptPos crash_list_a() { return at(kShotBlockCrash, 0); }
ScriptPos crash_list_b() { return at(kShotBlockCrash, kCrashBAt); }

}  // namespace mira2
