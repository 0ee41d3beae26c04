// GALVO's redraw of a side on the select: its caption alone.
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

void select_icons_draw(FighterRecord& side) { select_caption_draw(side); }

}  // namespace galvo
