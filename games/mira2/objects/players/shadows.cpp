/*
 * Builds the shadows' script block as a constant and supplies the step that its call commands
 * name, so a shadow picks its next script from its owner's state. Initialisation stores two script
 * positions, the owner's index and the offset table in the object's area, and the step reads them
 * back from there. The hidden, moving and standing scripts end by calling the step again, while
 * the end script and the drift scripts do not. Record and player must carry the same index, since
 * the step frees a shadow that is not its owner's record.
 */
#include "games/mira2/objects/players/shadows.h"

#include <array>
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/players/player_frames.h"
#include "games/mira2/objects/players/player_ids.h"

namespace mira2 {

namespace {

// Our sprites: the shadow's two frames and the empty frame.
constexpr int16_t kShadowSprite = 2, kShadowStandingSprite = 3, kEmptySprite = 0;
constexpr int16_t kShadowAttr = 0x0000;
constexpr int16_t kDrift = 90;

// Byte offsets of the scripts in the shadows' block.
constexpr uint32_t kHidden = 0, kMoving = 16, kStanding = 42, kEnd = 68, kDriftFirst = 70, kDriftBytes = 26;
// The drift scripts start at byte 70 and take 4 * 26 = 104 bytes, so the block is 174 bytes, or 87
// words. The offsets are plain numbers: a script that grows pushes back every offset behind it.
constexpr uint32_t kWords = (kDriftFirst + 4 * kDriftBytes) / 2;
// Row k serves direction 4 + 8k; shadow_drift_script relies on this order when it divides by 8.
constexpr int16_t kDriftSign[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};  // directions 4, 12, 20, 28

constexpr ScriptPos pos(uint32_t offset) { return script_pos(player_block_id(kBlockShadowScripts), offset); }

constexpr std::array<int16_t, kWords> build() {
    std::array<int16_t, kWords> w{};
    const uint32_t step = player_call_id(kCallShadowStep);
    // `at` counts bytes and is halved to index words. A frame fills five words (10 bytes) and a
    // command three (6 bytes), which is why a command behind two frames sits at + 20.
    auto frame = [&w](uint32_t at, int16_t duration, int16_t sprite, int16_t vx, int16_t vy) {
        const uint32_t i = at / 2;
        w[i] = duration;
        w[i + 1] = sprite;
        w[i + 2] = kShadowAttr;
        w[i + 3] = vx;
        w[i + 4] = vy;
    };
    auto command = [&w](uint32_t at, int16_t kind, uint32_t target) {
        w[at / 2] = kind;
        w[at / 2 + 1] = script_low(target);
        w[at / 2 + 2] = script_high(target);
    };
    frame(kHidden, 2, kEmptySprite, 0, 0);
    command(kHidden + 10, kScriptCall, step);
    frame(kMoving, 1, kShadowSprite, 0, 0);
    frame(kMoving + 10, 1, kEmptySprite, 0, 0);
    command(kMoving + 20, kScriptCall, step);
    frame(kStanding, 1, kShadowStandingSprite, 0, 0);
    frame(kStanding + 10, 1, kEmptySprite, 0, 0);
    command(kStanding + 20, kScriptCall, step);
    w[kEnd / 2] = kScriptEnd;
    for (int k = 0; k < 4; ++k) {
        const uint32_t at = kDriftFirst + k * kDriftBytes;
        const int16_t vx = static_cast<int16_t>(kDriftSign[k][0] * kDrift);
        const int16_t vy = static_cast<int16_t>(kDriftSign[k][1] * kDrift);
        // These two frames loop without a step call, so a drifting shadow keeps its velocity and
        // no longer looks at its owner until it is given another script from outside.
        frame(at, 1, kShadowSprite, vx, vy);
        frame(at + 10, 1, kEmptySprite, vx, vy);
        command(at + 20, kScriptGoto, pos(at));
    }
    return w;
}
constexpr auto kShadowScripts = build();

ObjectDescriptor shadow_descriptor() {
    // Starting on the hidden script keeps a new shadow blank until the first step call has looked
    // at the player.
    return ObjectKind(kShadowLayer, kShadowFlags, kHandlerAnimStep, kHandlerAnimStep, pos(kHidden));
}

// The family's area: the moving and standing scripts, the owner (the player's
// index) and the offset table.
constexpr int kAreaMoving = 0, kAreaStanding = 4, kAreaOwner = 8, kAreaOffsets = 16;
// The offset table takes 32 bytes from byte 16, so the area must hold at least 48. Each script
// position has four bytes in front of the owner byte.
static_assert(kAreaOffsets + sizeof(ShadowOffsets) <= sizeof(GameObject::area));

ScriptPos area_pos(const GameObject& o, int at) {
    ScriptPos p;
    std::memcpy(&p, o.area + at, sizeof p);
    return p;
}

void place(GameObject& shadow, const PlayerState& owner, int16_t dx, int16_t dy) {
    // Whole pixels are added in 16.16 form, so the owner's fraction survives: an owner at 100.5
    // with dx -16 gives 84.5.
    shadow.head.x = owner.head.x + dx * 65536;
    shadow.head.y = owner.head.y + dy * 65536;
}

}  // namespace

const ShadowOffsets player_shadow_offsets = {{{-16, 0}, {-16, 0}, {-16, 0}, {-16, 0}, {-16, 0}, {-16, 0}, {-16, 0}, {-16, 0}}};

ScriptPos shadow_hidden_script() { return pos(kHidden); }
ScriptPos shadow_moving_script() { return pos(kMoving); }
ScriptPos shadow_standing_script() { return pos(kStanding); }
ScriptPos shadow_end_script() { return pos(kEnd); }
ScriptPos shadow_drift_script(uint8_t direction) {
    const int d = direction & 28;
    if ((d & 4) == 0) return pos(kStanding);
    // Direction 13 masks to 12, and 12 / 8 selects row 1: byte 70 + 26 = 96, the script drifting
    // by (-90, 90).
    return pos(kDriftFirst + static_cast<uint32_t>(d / 8) * kDriftBytes);
}
const int16_t* shadow_script_words() { return kShadowScripts.data(); }
uint32_t shadow_script_word_count() { return kShadowScripts.size(); }

// The function fixes the record while player_index fixes the owner, so the two must agree. Given
// the player with index 1, this would store owner 1 in record 0, and the next step would free the
// shadow.
void player_shadow_init_1(PlayerState& player) {
    player_shadow_init(game_state.player_words.shadows[0], player, pos(kMoving), pos(kStanding), player_shadow_offsets);
}
void player_shadow_init_2(PlayerState& player) {
    player_shadow_init(game_state.player_words.shadows[1], player, pos(kMoving), pos(kStanding), player_shadow_offsets);
}
void player_shadow_init_3(PlayerState& player) {
    player_shadow_init(game_state.player_words.shadows[2], player, pos(kMoving), pos(kStanding), player_shadow_offsets);
}

void player_shadow_init(GameObject& shadow, PlayerState& player, ScriptPos moving, ScriptPos standing,
                        const ShadowOffsets& offsets) {
    // A fixed record: no spawn record is marked alive by it.
    ObjectArea& a = game_state.objects;
    const uint8_t tag = a.spawn_tag;
    a.spawn_tag = 0;
    obj_init(shadow, shadow_descriptor(), 0);
    // The tag goes back at once, so a spawn that is under way around this call keeps its own.
    a.spawn_tag = tag;
    shadow.head.param = kShadowType;
    place(shadow, player, -16, 0);
    std::memcpy(shadow.area + kAreaMoving, &moving, sizeof moving);
    std::memcpy(shadow.area + kAreaStanding, &standing, sizeof standing);
    std::memcpy(shadow.area + kAreaOffsets, &offsets, sizeof offsets);
    shadow.area[kAreaOwner] = player.player_index < 3 ? player.player_index : 0;
}

void player_shadow_step(GameObject& shadow, ScriptPos) {
    const int owner_index = shadow.area[kAreaOwner];
    // The range test comes first, so an owner index of 3 or more is used on neither the shadows
    // nor the players.
    if (owner_index >= 3 || &shadow != &game_state.player_words.shadows[owner_index]) {
        obj_free(shadow);
        return;
    }
    const PlayerState& owner = game_state.players[owner_index];
    if (owner.head.state == kPlayerOut) {
        obj_script_exec(shadow, pos(kEnd));
    } else if (owner.head.state == kPlayerDying && owner.state_timer == kDeathFrames && owner.hurt_kind == 2) {
        // The drift starts on the owner's own spot, without the usual 16 pixels to the left. Any
        // other moment or kind of dying falls through to the water, moving and standing cases
        // below.
        shadow.head.x = owner.head.x;
        shadow.head.y = owner.head.y;
        obj_script_exec(shadow, shadow_drift_script(owner.direction));
    } else if (owner.in_water) {
        obj_script_exec(shadow, pos(kHidden));
    } else if (owner.vx != 0 || owner.vy != 0) {
        ShadowOffsets offsets;
        std::memcpy(&offsets, shadow.area + kAreaOffsets, sizeof offsets);
        // The mask drops the two low bits and everything above 31, which keeps the index within
        // 0-7: direction 13 reads pair 3.
        const int16_t* o = offsets.xy[(owner.direction & 28) / 4];
        place(shadow, owner, o[0], o[1]);
        obj_script_exec(shadow, area_pos(shadow, kAreaMoving));
    } else {
        // The standing offset is fixed, so a different table given to the init changes only the
        // moving shadow.
        place(shadow, owner, -16, 0);
        obj_script_exec(shadow, area_pos(shadow, kAreaStanding));
    }
}

}  // namespace mira2
