// The boss crawler (type 102), dropped into the arena by the segmented
// boss's body: it falls to the ground, then pauses and walks (toward the
// player only while the player is on its left), later turns to face the
// player and walks at it, jumping now and then. At the arena's edge (x
// 0x1250..0x13CF) it turns back once; at the edge again it leaps away and is
// removed when no longer shown. From state 5 on the player's attacks hurt
// it; before, it destroys those that touch it. It dies at 0 hit points, and
// every crawler explodes at once when the boss's arm tip is destroyed
// ($1EC8); the score entry of the type is awarded either way.
//
// Fields: +0x0F the state (0-15; 16 and up act as 0), +0x07 the state to
// resume after the first edge, +0x11 the direction (non-zero left), +0x12
// the facing parity, +0x31 the state's frame count, +0x35 1 after the first
// edge. $1EC7 counts the crawlers alive.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCrawlerType = 102;
constexpr uint32_t kCrawlersAlive = 0x1EC7, kArmTipDestroyed = 0x1EC8;
constexpr uint32_t kCrawlerSprites = 0xED3C;  // ROM bank 00: the graphics table word
constexpr uint16_t kArenaLeft = 0x1250, kArenaRight = 0x13D0;
constexpr uint8_t kCrawlerDecisions = 0x4E, kCrawlerWalkLengths = 0x52;
constexpr uint8_t kCrawlerPoolKind = 3;

// A = 0 the start, 1 the per-frame handler, 2 the dying routine.
void xr_crawler();
[[noreturn]] void xr_crawler_start();
void xr_crawler_frame();
[[noreturn]] void xr_crawler_end();
void xr_crawler_init();
// One step of the state machine: A = 0 go on, 1 the end path, 2 turn toward
// the player.
void xr_crawler_step();

}  // namespace morevant
