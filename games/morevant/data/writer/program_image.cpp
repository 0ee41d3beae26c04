/*
 * Builds the whole of part 0 in one buffer, starting from zeros and passing it by reference
 * through each table writer in turn. The order matters: writers that put bytes replace what is
 * there, while those that claim places stop with an exception on a byte that is already nonzero.
 * The claiming ones therefore run at the end, when the tables they could run into are in place.
 */
#include "games/morevant/data/writer/program_image.h"

#include <cstring>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/writer/objects/attack_tables.h"
#include "games/morevant/data/writer/objects/boss_tables.h"
#include "games/morevant/data/writer/objects/burst_tables.h"
#include "games/morevant/data/writer/objects/prize_tables.h"
#include "games/morevant/data/writer/objects/combat_tables.h"
#include "games/morevant/data/writer/objects/enemy_tables.h"
#include "games/morevant/data/writer/objects/layer_boss_tables.h"
#include "games/morevant/data/writer/event_tables.h"
#include "games/morevant/data/writer/flow_tables.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/motion_tables.h"
#include "games/morevant/data/writer/object_tables.h"
#include "games/morevant/data/writer/opening_pictures.h"
#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/data/writer/rule_tables.h"
#include "games/morevant/data/writer/scene_sprite_tiles.h"
#include "games/morevant/data/writer/objects/scene_tables.h"
#include "games/morevant/data/writer/objects/shot_tables.h"
#include "games/morevant/data/writer/objects/stage_end_tables.h"
#include "games/morevant/data/writer/sprite_frame_sources.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/data/writer/text_entries.h"
#include "games/morevant/data/writer/text_font.h"
#include "games/morevant/data/writer/video_tables.h"

namespace morevant::writer {

// 21 characters and the terminator. A new title needs its blanks counted again, since the copy
// below takes 21 bytes whatever the text.
const char kRomTitle[22] = "MOREVANT TEST IMAGE  ";

std::vector<uint8_t> program_image() {
    // The zero fill is what the claims rely on: rom_claim8 takes a 0 byte as free.
    std::vector<uint8_t> image(part_bytes(kPartProgramImage), 0);
    // Offset 0xFFC0 - 0x8000 = 0x7FC0, near the end of bank 0. The terminator is not copied.
    std::memcpy(image.data() + rom_offset(0, 0xFFC0), kRomTitle, 21);
    put_object_tables(image);
    put_motion_tables(image);
    put_player_tables(image);
    // Writes with rom_put8 and rom_put16, which do not check for earlier bytes, so moving it
    // behind the claiming writers would lose their protection.
    put_rule_tables(image);
    put_sprite_frame_sources(image);
    put_video_tables(image);
    put_flow_tables(image);
    put_stage_maps(image);
    put_text_entries(image);
    put_combat_tables(image);
    put_shot_tables(image);
    put_scene_tables(image);
    put_burst_tables(image);
    put_prize_tables(image);
    put_attack_tables(image);
    put_stage_end_tables(image);
    put_enemy_tables(image);
    put_layer_boss_tables(image);
    put_boss_tables(image);
    put_machinery_tables(image);  // after the others: it claims its places
    put_event_tables(image);  // it checks its places are free
    put_text_font(image);          // it claims its places
    put_status_font(image);        // it claims its places
    put_opening_pictures(image);   // it claims its places
    put_scene_sprite_tiles(image);  // last: it claims its places
    return image;
}

}  // namespace morevant::writer
