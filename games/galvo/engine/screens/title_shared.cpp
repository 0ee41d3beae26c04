// What every edition's title shares: the three type-18 lights it starts
// with and their stand when the title comes to stand, and the backdrop's
// two placed pictures.
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/spawn_descriptors.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/scripts/spawn_lists.h"

namespace galvo {

namespace {
constexpr uint16_t kLightsRow = 7 * kPaletteSetColours + 240;
// The title's spawn list (our own): the backdrop's two placed pictures.
inline constexpr auto kTitleSpawnList = descriptor_list<2>({descriptor(11, 161, 0, 192, 64),
                                                            descriptor(12, 161, 0, 192, 192)});
}  // namespace

void title_data_fill(int words_a) {
    for (int i = 0; i < kTitleDataWordsA; ++i)
        title_data_a[i] = i < words_a ? 0x01000000u * uint32_t(i & 0xFF) + uint32_t(i) : 0;
    for (int i = 0; i < kTitleDataWordsB; ++i) title_data_b[i] = uint32_t(i) * 2654435761u;
}

void title_backdrop_spawn() { effect_spawn_list(kTitleSpawnList.data()); }

void title_type18_spawn(const uint8_t colours[16]) {
    const uint8_t colour = colours[random_byte() & 15];
    for (int i = 0; i < 3; ++i) {
        EffectObject* o = title_object_spawn(18, 2, 192, 420, 0);
        if (o != nullptr) o->index = uint8_t(i), o->palette = colour;
        title_light_table[i] = o;
    }
}

void title_type18_stand() {
    screen_step_flag = 255;
    for (int i = 0; i < 16; ++i) working_palettes[kLightsRow + i] = 0;
    ++palette_dirty_count;
    for (EffectObject* o : title_light_table) {
        if (o == nullptr) continue;
        o->sub_type = 255;
        o->set_y_px(o->y_px() & 0xFF);
    }
}

}  // namespace galvo
