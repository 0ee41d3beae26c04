// The hazards of the long armoured boss's stage: beam barriers that fire a
// tall beam while a player stands near, drop towers that drop a falling
// object onto players passing below, up-cannons that aim within directions
// 20-28 and lob shells, and plain blocks. All collapse on their own once the
// stage switch is set while they stand right of x = 64 (the towers and
// cannons also at x = 64); until then they can be shot.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kBeamBaseParam = 360, kBeamEmitterParam[2] = {361, 363}, kBeamTopParam = 362;
constexpr int16_t kDropTowerParam = 320, kFallingParam = 321, kFallingShadowParam = 322;
constexpr int16_t kUpCannonParam = 330, kCannonShellParam = 331;
constexpr int16_t kBlockParam = 340;
constexpr uint16_t kBeamBaseHp = 600;
constexpr int kBeamVariantByte = 0;  // work byte of the base: 0 or 1
constexpr int kDroppedByte = 0;      // work byte of the tower: 136 after a drop
constexpr int kUpCannonFirst = 20, kUpCannonLast = 28;

struct UpCannonWork {
    console::Ref32<const ObjectHead> target;  // null: no player to aim at, the cannon holds fire
    uint8_t cooldown;
    uint8_t ready;
    uint8_t fire_count;
};
UpCannonWork& up_cannon_work(GameObject& cannon);

extern const ObjectDescriptor beam_base_kind, beam_top_kind, beam_emitter_kind, drop_tower_kind, falling_kind,
    falling_shadow_kind, up_cannon_kind, cannon_shell_kind, block_kind;

struct BeamCollapse {
    int16_t home_x, home_y;
    const MapStampBlock* stamp;
};
extern const BeamCollapse beam_collapses[2];

void beam_barrier_spawn(int variant);
void beam_barrier_spawn_0(const uint8_t* record);
void beam_barrier_spawn_1(const uint8_t* record);
int beam_base_step(GameObject& base);
int beam_top_step(GameObject& top);
int beam_base_hit(GameObject& base);
void beam_near_check(GameObject& emitter, ScriptPos pos);
void beam_on(GameObject& emitter, ScriptPos pos);
void beam_off(GameObject& emitter, ScriptPos pos);

void drop_tower_spawn(const uint8_t* record = nullptr);
int drop_tower_step(GameObject& tower);
int drop_tower_hit(GameObject& tower);
void drop_tower_rearm(GameObject& tower, ScriptPos pos);

void up_cannon_spawn(const uint8_t* record = nullptr);
int up_cannon_step(GameObject& cannon);
void up_cannon_retarget(GameObject& cannon);
void up_cannon_aim(GameObject& cannon, ScriptPos pos);
int up_cannon_hit(GameObject& cannon);

void block_spawn(const uint8_t* record = nullptr);
int block_step(GameObject& block);
int block_hit(GameObject& block);

}  // namespace mira2
