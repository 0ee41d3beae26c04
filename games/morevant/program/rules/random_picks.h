// Random picks: a value drawn from xr_random_next (r, the low byte it leaves
// in A), masked or used to index a small ROM table of bank 00, and the pick
// from the per-level lists: the directory named by $7E:003D/$003E (set at
// stage start for the game level) holds list offsets o from ROM 00:$DFED,
// each list a count n and n values. A list whose count is 0 gives its first
// place's byte (index 0) without dividing.
#pragma once

namespace morevant {

// A and X (high bytes cleared first): A = X = r & 15.
void xr_random_below16();
// A's low byte = the byte at ROM 00:$A8E2 + (r & 7).
void xr_random_pick8();
// A = the word at ROM 00:$A8EA + (r & 15).
void xr_random_pick_word();
// A's low byte = the byte at ROM 00:$A8D2 + (r & 15); Z set when it is 0.
void xr_random_table_pick();
// A = a row: A's low byte = the byte at ROM 00:$A90A + 16 row + (r & 15).
void xr_random_scaled();
// X = the byte offset into the directory: A = Y = the chosen value, X = (o +
// index) & 0xFF, Z set when the value is 0; D unchanged.
void xr_random_list_pick();

}  // namespace morevant
