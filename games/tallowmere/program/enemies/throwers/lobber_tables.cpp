// The lobbers' tables (lobber.h).
#include "games/tallowmere/program/enemies/throwers/lobber.h"

namespace tallowmere {

// Each triple is timer, code and how many of the 16 draws it fills, so the third numbers of a row
// must add up to 16: 6 + 6 + 4 in the first. Timer 0 is allowed only for codes 8 and 9, whose
// actions set their own.
const LobberRow kLobberRows[9] = {
    kit::decision_row({{40, 2, 6}, {12, 3, 6}, {0, 8, 4}}),                          // centre, beyond
    kit::decision_row({{12, 1, 4}, {40, 2, 4}, {12, 3, 4}, {0, 8, 4}}),              // centre, level
    kit::decision_row({{12, 1, 6}, {40, 2, 6}, {0, 8, 4}}),                          // centre, short
    kit::decision_row({{8, 3, 4}, {6, 4, 6}, {6, 5, 2}, {0, 8, 2}, {0, 9, 2}}),      // middle, beyond
    kit::decision_row({{4, 0, 4}, {6, 4, 4}, {0, 8, 6}, {0, 9, 2}}),                 // middle, level
    kit::decision_row({{8, 0, 6}, {8, 1, 4}, {17, 7, 2}, {0, 8, 2}, {0, 9, 2}}),     // middle, short
    kit::decision_row({{12, 5, 6}, {12, 6, 8}, {0, 9, 2}}),                          // edge, beyond
    kit::decision_row({{12, 5, 6}, {12, 6, 3}, {12, 7, 6}, {0, 9, 1}}),              // edge, level
    kit::decision_row({{12, 6, 8}, {12, 7, 6}, {0, 9, 2}}),                          // edge, short
};

// No throw code here: squad throws come from the end of set-up and the 180-frame rule.
const LobberRow kSquadRows[3] = {
    kit::decision_row({{6, 2, 16}}),
    kit::decision_row({{6, 2, 6}, {6, 6, 6}, {0, 9, 4}}),
    kit::decision_row({{6, 6, 16}}),
};

// Entry 8 repeats entry 2 and serves the timer-40 walk.
const int16_t kLobberWalk[9][2] = {{0, 358},   {542, 542},   {768, 0},  {542, -542}, {0, -358},
                                   {-253, -253}, {-768, 0}, {-253, 253}, {768, 0}};

// Variant word 2 reads the second entries, 19 and 30.
const uint16_t kLobberDropTables[3] = {18, 19, 20};
const uint16_t kLobberPoints[3] = {18, 30, 35};

}  // namespace tallowmere
