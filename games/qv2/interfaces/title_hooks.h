// What title 13 gives the engine's game interface and save block: the QZ3
// edition (edition 2), cheat switches 20 and 21 (cheats 0 and 4), and the 32
// rows of the first edition's stage orders.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/title_form.h"

namespace qv2 {

constexpr int32_t kTitleIndex = 13;
constexpr galvo::TitleForm kQv2Title{2, {20, 21}, 32};

}  // namespace qv2
