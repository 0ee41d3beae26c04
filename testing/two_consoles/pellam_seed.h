// What a person brings to a wireless game of PELLAM: a memory stick with the
// system data and the hand-over the program leaves for the front end, which
// starts the next program with it. The two-console tests make that once (one
// short game quit through the pause menu) and give each console a copy whose
// hand-over carries its own high scores, as if each console had played its
// own games before.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/pellam/interfaces/score_table.h"

namespace two_consoles {

struct Seed {
    std::string state;                     // the state folder with the hand-over in video memory
    std::string memstick;                  // the memory stick with the system data
    std::vector<std::string> start_words;  // the program start's arguments ("Return", checksum)
};

// Plays testing/pad_scripts/pellam_one_game_to_front_end.txt once into
// `folder`; false (and what the program printed) when it did not end by
// starting the front end.
bool play_one_game(const std::string& folder, Seed* seed, std::string* output);

// A copy of `seed` in `folder` whose hand-over holds `scores` (best first) as
// the single-player entries and the top score of `level`'s table, with the
// hand-over's checksum in the start arguments made again.
Seed with_scores(const Seed& seed, const std::string& folder, int level, const std::array<uint32_t, 5>& scores);

// The table of `level` in the system data file of a memory stick; false when
// the stick has none.
bool saved_score_table(const std::string& memstick, int level, pellam::ScoreTable* table);

// A score as the tables keep it (4 packed BCD bytes) and back.
std::array<uint8_t, 4> bcd_score(uint32_t score);
uint32_t score_value(const uint8_t bcd[4]);

}  // namespace two_consoles
