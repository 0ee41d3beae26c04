// Score, extra lives and the status display. The score is eight decimal
// digits ($7E:0293-$029A, most significant first), capped at 999999; its top
// four digits are compared with the next extra-life threshold ($029B-$029E),
// which each award moves on by a step of ROM 00:$A7E3. The status display
// (score, life count, three counters) is tile words in the map buffer
// $7F:9000, redrawn when its requests are set; every redraw raises the map
// buffer's transfer request $0323.
#pragma once
#include <cstdint>

namespace morevant {

constexpr unsigned kScoreDigits = 0x0293;
constexpr unsigned kLifeThreshold = 0x029B;
constexpr unsigned kLivesAwarded = 0x02A3;
constexpr unsigned kLifeCount = 0x02A4;
constexpr unsigned kStatusCounters = 0x02A7;  // three bytes
constexpr unsigned kScoreRedraw = 0x036F, kCountersRedraw = 0x0370, kLivesRedraw = 0x036D;
constexpr unsigned kMapBufferRequest = 0x0323;
constexpr unsigned kScoreDoubleBlock = 0x1FB9;

// A = the offset of a score entry's last byte (8 k + 7): the entry added; A's
// low byte ends 8 lower.
void xr_add_score();
// A death's award: score entry `entry` (its last byte's offset) added twice
// while the shell's cheat 0 is on and $1FB9 is 0, once otherwise.
void add_death_score(uint8_t entry);
// A life when the count stays below 10 (with sound 0x61); the count's redraw
// requested in every case.
void xr_award_extra_life();
// Serves the score, counters and life-count redraw requests.
void xr_update_status_display();
// A = the byte offset in the map buffer, X = the first digit index: six
// digits from $0295 + X, leading zeros blank; A and X end past the last.
void xr_draw_score_digits();

}  // namespace morevant
