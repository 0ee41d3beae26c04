// The first edition's forms of two drawing rules of the battle frame: the
// ordering slot of stage 9's type-20 sub-type-2 object (in front while the
// screen pause is up), and the fighter image codes 0x8059 and 0x805A, one
// lower than GALVO's, that draw the fighter's own cells in palette 9.
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/drawers/fighter_draw.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {
constexpr uint16_t kSlotStage = 9;
constexpr uint8_t kSlotType = 20, kSlotSubType = 2;
constexpr uint8_t kSlotPaused = 10, kSlotRunning = 11;
constexpr uint16_t kPaletteNineFirst = 0x8059;
}  // namespace

uint8_t layer_object_slot(const EffectObject* obj, uint8_t slot) {
    if (run_state.stage != kSlotStage || obj->type != kSlotType || obj->sub_type != kSlotSubType) return slot;
    return paused_side != 0 ? kSlotPaused : kSlotRunning;
}

FighterImage fighter_image(uint16_t image, int32_t side) { return fighter_image_with(image, side, kPaletteNineFirst); }

}  // namespace galvo
