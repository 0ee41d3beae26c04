/*
 * Spawns mines, plain scenery pieces and a small blast, all placed at the current spawn position.
 * A mine plays its loop until a live player's box comes near, then turns into its own explosion in
 * the same slot, with a larger box and contact switched on. The pieces and the blast have no logic
 * of their own and only play their scripts.
 */
#include "games/mira2/objects/mines/mines.h"

#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/mines/mine_scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor make_mine_kind(int m) {
    return ObjectKind(5, 0x1d, scenery_handler(kSceneryMineRun), kHandlerAnimStep, mine_scripts.mine[m]).attack(200)
        .class_b(2);
}

constexpr ObjectDescriptor make_script_kind(uint8_t layer, uint8_t flags, ScriptPos script) {
    return ObjectKind(layer, flags, kHandlerAnimStep, kHandlerAnimStep, script);
}

// Null when no slot is free; mine_a and mine_b hand that on to their caller.
GameObject* mine_new(int m) {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    obj_init(*o, mine_kinds[m], kMineParam[m]);
    scenery_place(*o);
    return o;
}

void piece_new(int p) {
    if (GameObject* o = obj_alloc()) scenery_init(*o, scenery_piece_kinds[p]);
}

// The distance of two 16-bit coordinates, as an unsigned 16-bit value.
int distance16(int a, int b) { return std::abs(static_cast<int16_t>(a - b)); }

}  // namespace

const ObjectDescriptor mine_kinds[2] = {make_mine_kind(0), make_mine_kind(1)};
const ObjectDescriptor scenery_piece_kinds[3] = {make_script_kind(0, 0x1d, mine_scripts.piece[0]),
                                                 make_script_kind(0, 0x1d, mine_scripts.piece[1]),
                                                 make_script_kind(0, 0x1d, mine_scripts.piece[2])};
const ObjectDescriptor blast_sprite_kind = make_script_kind(2, 0x1f, mine_scripts.blast);

GameObject* mine_a(const uint8_t*) { return mine_new(0); }
GameObject* mine_b(const uint8_t*) { return mine_new(1); }
void scenery_1(const uint8_t*) { piece_new(0); }
void scenery_2(const uint8_t*) { piece_new(1); }
void scenery_3(const uint8_t*) { piece_new(2); }

void scenery_init(GameObject& o, const ObjectDescriptor& d) {
    obj_init(o, d, kSceneryPieceParam);
    scenery_place(o);
}

void blast_sprite_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    // Requested only after a slot is found, so a blast that cannot be shown is not heard either.
    sound_request(37);
    game_state.objects.spawn_tag = 0;
    obj_init(*o, blast_sprite_kind, kBlastSpriteParam);
    scenery_place(*o);
}

// Compares x from a point 14 pixels left of the player's position, y without a shift. The limits
// are strict: with dx = 3, a touch_w of 8 and an object at x = 100, player positions 104 to 124
// are near.
bool player_box_near(int dx, int dy, const GameObject& o, const PlayerState& p) {
    return distance16(whole_pixels(p.head.x) - 14, whole_pixels(o.head.x)) < dx + p.touch_w &&
           distance16(whole_pixels(p.head.y), whole_pixels(o.head.y)) < dy + p.touch_h;
}

// The first near player sets the mine off and ends the call, so two players cannot trigger it
// twice. Slots with state 0 are passed over.
int mine_run(GameObject& mine) {
    for (const PlayerState& p : game_state.players) {
        if (p.head.state == 0 || !player_box_near(3, 3, mine, p)) continue;
        // From now on the mine is only animated; left in place, this handler would start the
        // explosion again on each frame with a player near.
        mine.handler_active = kHandlerAnimStep;
        mine.flags &= static_cast<uint8_t>(~kObjNoContact);
        mine.layer = 4;
        // The move and the new box sizes come after the nearness test, so they shape the explosion
        // and not the trigger.
        mine.head.x += fixed_pixels(16);
        mine.touch_w = mine.shot_w = 16;
        mine.touch_h = mine.shot_h = 20;
        obj_script_exec(mine, bullet_scripts.explosion);
        return 1;
    }
    obj_anim_step(mine);
    return 1;
}

}  // namespace mira2
