/*
 * Fills a column with seven scenery pieces and keeps it moving with the background without end.
 * The spawn event places them all at once or not at all; afterwards each piece moves by itself,
 * with no link to the others. The even spacing holds because they all subtract the same scroll
 * speed and wrap over the same distance.
 */
#include "games/mira2/objects/hatch_boss/backdrop_column.h"

#include <array>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hatch_boss/hatch_boss.h"
#include "games/mira2/objects/hatch_boss/hatch_scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor piece_kind(int i) {
    return ObjectKind(5, 0x1E, shelters_id(kBackdropPieceStep), kHandlerAnimStep, hatch_scripts.backdrop[i]).class_b(1);
}

}  // namespace

const ObjectDescriptor backdrop_piece_kinds[kBackdropPieces] = {piece_kind(0), piece_kind(1), piece_kind(2),
                                                                piece_kind(3), piece_kind(4), piece_kind(5),
                                                                piece_kind(6)};

int backdrop_column_spawn(const uint8_t*) {
    GameObject* run = pool_a_free_run7();
    // Returns before the shared spawn point is overwritten.
    if (!run) return 0;
    game_state.world.spawn_x = kBackdropX;
    game_state.world.spawn_y = kBackdropTopY;
    game_state.objects.spawn_tag = 0;
    for (int i = 0; i < kBackdropPieces; ++i) {
        obj_init(run[i], backdrop_piece_kinds[i], static_cast<int16_t>(kParamBackdropFirst + i));
        scenery_place(run[i], 0, i * kBackdropSpacing);
    }
    return 1;
}

int backdrop_piece_step(GameObject& piece) {
    const WorldWords& w = game_state.world;
    // Multiplying by 256 turns an 8.8 speed into 16.16. A bg_vel_y of -384 (-1.5 pixels) moves the
    // piece down by 1.5.
    piece.head.x -= w.bg_vel_x * 256;
    piece.head.y -= w.bg_vel_y * 256;
    // The wrap distance, 416 + 32 = 448, equals seven pieces of 64, so a wrapped piece lands one
    // spacing above the topmost. The fraction is kept: 416.5 becomes -31.5.
    if (piece.head.y >= fixed_pixels(kBackdropWrapY))
        piece.head.y = static_cast<int32_t>(static_cast<uint32_t>(fixed_pixels(kBackdropTopY)) |
                                            (static_cast<uint32_t>(piece.head.y) & 0xFFFF));
    obj_anim_step(piece);
    return 1;
}

}  // namespace mira2
