// Map-embedded targets: destructible things the map itself draws (buildings,
// gun pits, gates, walls). Each is an invisible object carrying the boxes and
// hit points; it becomes shootable once it passes its shootable line, and
// rewrites the map cells at its place: a hit flashes them (the cells, the
// saved cells of a gate, or a palette), destruction stamps the ruin and
// starts the variant's explosions.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kMapTargetParam = 153;
constexpr int16_t kMapBunkerAParam = 151;
constexpr int16_t kMapBunkerBParam = 152;
constexpr int16_t kCellBufferParam = 150;

// The variants, in the order of their spawners.
enum MapTargetVariant : uint8_t {
    kTargetA, kTargetB, kTargetC, kTargetGateA, kTargetGateB, kTargetD, kTargetDecal, kTargetE,
    kTargetF, kTargetG, kTargetH, kTargetI, kTargetJ, kTargetK, kTargetL, kTargetM, kTargetN,
    kBunkerA, kBunkerB, kMapTargetVariants,
};

// How a variant takes its hits.
enum class TargetHit : uint8_t { kNone, kCells, kGate, kPalette, kMasked, kBunkerA, kBunkerB, kDecal };

struct MapTargetKind {
    int16_t box_w, box_h;   // half sizes; 0 none
    uint16_t hp;
    int16_t death_x, death_y;  // the death stamp's offset pair
    int16_t line;              // shootable below this screen x; below -32768: shootable at once
    TargetHit hit;
    void (*death_effect)(GameObject&);
    const MapStampBlock* death;
    const MapStampBlock* second;  // a gate's attribute block, a bunker's second damage frame
    const MapStampBlock* flash;
    const MapStampBlock* restore;
};
extern const MapTargetKind map_target_kinds[kMapTargetVariants];
constexpr int kShootableAtOnce = -32768;
constexpr int kTargetPaletteBank = 2;      // plane A's bank
constexpr int kTargetPaletteSlot[2] = {20, 21};  // the palette flash of the targets, of bunker b

// A target's own fields (the area's first bytes; the save record and the
// home stay at their places).
struct MapTargetWork {
    uint8_t variant;
    uint8_t hit_sound;
    int16_t line;
    uint32_t death_offsets;
    uint32_t flash_offsets;
    uint32_t marker;  // a 32-bit reference to the marker, 0 none
};
MapTargetWork& map_target_work(GameObject& o);

extern const ObjectDescriptor map_target_kind;

void map_target_init(GameObject& o, uint32_t packed_box, const uint8_t* record);
// The spawn routines, one a variant.
void map_target_spawn(MapTargetVariant v, const uint8_t* record);
void map_target_a(const uint8_t* r);
void map_target_b(const uint8_t* r);
void map_target_c(const uint8_t* r);
void map_target_gate_a(const uint8_t* r);
void map_target_gate_b(const uint8_t* r);
void map_target_d(const uint8_t* r);
void map_target_decal(const uint8_t* r);
void map_target_e(const uint8_t* r);
void map_target_f(const uint8_t* r);
void map_target_g(const uint8_t* r);
void map_target_h(const uint8_t* r);
void map_target_i(const uint8_t* r);
void map_target_j(const uint8_t* r);
void map_target_k(const uint8_t* r);
void map_target_l(const uint8_t* r);
void map_target_m(const uint8_t* r);
void map_target_n(const uint8_t* r);
void map_bunker_a(const uint8_t* r);
void map_bunker_b(const uint8_t* r);
void map_target_no_effect(GameObject& o);

int map_target_approach(GameObject& o);
int map_target_track(GameObject& o);
int map_target_hit(GameObject& o);
int map_target_restore(GameObject& o);
int map_target_gate_hit(GameObject& o);
int map_target_gate_wait(GameObject& o);
int map_target_gate_restore(GameObject& o);
int map_target_palette_hit(GameObject& o);
int map_target_palette_back(GameObject& o);
int map_target_masked_hit(GameObject& o);
int map_bunker_a_hit(GameObject& o);
int map_bunker_a_flash2(GameObject& o);
int map_bunker_a_burn(GameObject& o);
int map_target_decal_wait(GameObject& o);

}  // namespace mira2
