// The sprite list: the draw lists turned into the renderer's 256-entry list
// (framework/frame/display_words.h) once a frame, at most 255 entries and
// an empty one after them. When the frame's sprite cost passes 400, objects
// of lists 3 and 4 are left out on odd frames until their costs pay off the
// excess, so that they flicker instead of overloading the display.
#pragma once
#include <cstdint>

#include "games/mira2/framework/frame/display_words.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kSpriteBudget = 255;
constexpr int16_t kDrawCostAllowed = 400;
// Sprite numbers are entered past the renderer's tile table, which folds them
// back once.
constexpr uint16_t kSpriteTileBase = 0x2600;

// Writes the object's entry at `cursor` and lowers the budget: the next
// cursor, or null when the budget is used up.
SpriteEntry* sprite_entry_put(int& budget, const GameObject& o, SpriteEntry* cursor);
// Builds the sprite list of this frame into the buffer of the toggle byte
// and hands it to the renderer.
void sprite_list_build();

}  // namespace mira2
