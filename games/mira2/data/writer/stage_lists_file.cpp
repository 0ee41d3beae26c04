#include "games/mira2/data/writer/stage_lists_file.h"

#include <algorithm>

#include "games/mira2/objects/segments/bunker_ride_ids.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/segments/fortress_ids.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/objects/segments/shelters_ids.h"
#include "games/mira2/objects/segments/stage_bosses_ids.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/segments/troops_ids.h"
#include "games/mira2/objects/segments/vehicles.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "tools/testdisc/le_bytes.h"

namespace mira2::writer {

namespace {

using testdisc::append_le16;
using testdisc::append_le32;

// The spawners and events our stages place.
constexpr uint32_t kSoldierEnterA = enemy_spawner(kSpawnSoldierA);
constexpr uint32_t kItemBox = vehicles_spawner(kVsItemBoxKind1);
// The first stage's vehicle record stays 0 and out of the file: its first
// 640 pixels stay as the attract's demonstrations play them.
constexpr uint32_t kVehicle = 0;
constexpr uint32_t kBunker1 = world_id(kWorldBunkerSpawn1);
constexpr uint32_t kBunker2 = world_id(kWorldBunkerSpawn2);
constexpr uint32_t kDecoration1 = world_id(kWorldDecorationSpawn1);
constexpr uint32_t kDecoration2 = world_id(kWorldDecorationSpawn2);
constexpr uint8_t kAnywhere = 0x80;
constexpr uint8_t kTwoPlayers = 2;

// A hint map of `columns` columns: the signs' cells by rectangles of
// columns c0-c1 and rows r0-r1 (inclusive); value 6 and above show nothing.
struct HintArea {
    int c0, c1, r0, r1;
    uint8_t sign;
};
std::vector<std::vector<uint8_t>> hint_map(int columns, std::vector<HintArea> areas) {
    std::vector<std::vector<uint8_t>> map(static_cast<size_t>(columns), std::vector<uint8_t>(24, 0));
    for (const HintArea& a : areas)
        for (int c = a.c0; c <= a.c1 && c < columns; ++c)
            for (int r = a.r0; r <= a.r1 && r < 24; ++r) map[static_cast<size_t>(c)][static_cast<size_t>(r)] = a.sign;
    return map;
}

EventEntry event(uint16_t trigger, WorldEvent e, std::vector<int16_t> extension = {}) {
    return {trigger, world_id(e), std::move(extension)};
}

// Records from `first_tag` on, a tag each (so that each spawns once), in
// order of x.
struct Place {
    uint16_t x;
    int16_t y;
    uint32_t spawner;
    uint8_t flags = 0;
};
void place(StageContent& c, uint8_t first_tag, std::vector<Place> places) {
    uint8_t tag = first_tag;
    for (const Place& p : places) c.spawns.push_back({p.x, p.y, tag++, p.flags, p.spawner});
    std::stable_sort(c.spawns.begin(), c.spawns.end(),
                     [](const SpawnEntry& a, const SpawnEntry& b) { return a.x < b.x; });
}

}  // namespace

Bytes stage_lists_file(const StageContent& content) {
    Bytes f = {'M', '2', 'S', 'L'};
    append_le16(f, 1);
    append_le16(f, 0);
    std::vector<SpawnEntry> spawns;
    for (const SpawnEntry& s : content.spawns)
        if (s.spawner != 0) spawns.push_back(s);

    append_le16(f, static_cast<uint32_t>(spawns.size() + 1));
    for (const SpawnEntry& s : spawns) {
        append_le16(f, s.x);
        append_le16(f, static_cast<uint16_t>(s.y));
        f.push_back(s.tag);
        f.push_back(s.flags);
        append_le32(f, s.spawner);
    }
    append_le16(f, 0xFFFF);
    for (int i = 0; i < 8; ++i) f.push_back(0);
    // Chunk k: the first record at map x 256 k or more.
    const uint32_t last_x = spawns.empty() ? 0 : spawns.back().x;
    const uint32_t chunks = last_x / 256 + 1;
    append_le16(f, chunks);
    for (uint32_t k = 0; k < chunks; ++k) {
        uint32_t first = 0;
        while (first < spawns.size() && spawns[first].x < 256 * k) ++first;
        append_le16(f, first);
    }
    Bytes events;
    for (const EventEntry& e : content.events) {
        append_le16(events, e.trigger);
        append_le32(events, e.event);
        for (int16_t w : e.extension) append_le16(events, static_cast<uint16_t>(w));
    }
    append_le16(events, 0xFFFF);
    append_le32(events, 0);
    append_le16(f, static_cast<uint32_t>(events.size()));
    f.insert(f.end(), events.begin(), events.end());
    append_le16(f, static_cast<uint32_t>(content.hint_columns.size()));
    for (const std::vector<uint8_t>& column : content.hint_columns) f.insert(f.end(), column.begin(), column.end());
    return f;
}

int stage_length(int stage) {
    static constexpr int kLengths[kOurStages] = {3072, 4096, 4096, 3584, 6144, 5632, 3072};
    return stage >= 1 && stage <= kOurStages ? kLengths[stage - 1] : 0;
}

// Our stages' maps are 768 pixels high and as long as stage_length (the
// scroll's x runs from 0 to about the length less a screen); each stage
// places the families of its stretch of the game along the way, a tag a
// record, its records' y near the stage's camera start (the flow's
// stage_camera_start: y 0, 256, 448, 512, 448, 256, 256) plus 128, or near
// the view the record is met from where the stage moves it (the first
// stage's bottom, a ride's climb, the final carrier's climb), and its boss
// at its end. The first stage keeps its first 640 pixels as they were (the
// attract's demonstrations and the pad player play them).
StageContent stage_content(int stage) {
    StageContent c;
    switch (stage) {
        case 1:
            c.spawns = {
                {96, 64, 1, 0, kDecoration1},
                {180, 150, 2, 0, kSoldierEnterA},
                {250, 200, 3, 0, kDecoration2},
                {300, 90, 4, 0, kItemBox},
                {480, 120, 5, 0, kBunker1},
                {560, 60, 6, 0, kVehicle},
                {600, 180, 7, kTwoPlayers, kBunker2},
                {620, 40, 8, kAnywhere, kDecoration1},
            };
            place(c, 9,
                  {{1024, 120, troop_id(kTroopSpawnPropA)},
                   {1200, 100, enemy_spawner(kSpawnSoldierB)},
                   {1400, 160, troop_id(kTroopSpawnTruck)},
                   {1600, 90, troop_id(kTroopSpawnGrenadier)},
                   {1800, 140, troop_id(kTroopSpawnAmbusherA)},
                   {2000, 100, scenery_spawner(kScenerySpawnTrapPostR)},
                   {2200, 160, scenery_spawner(kScenerySpawnMineA)},
                   {2300, 60, scenery_spawner(kScenerySpawnScenery1)},
                   {2400, 120, vehicles_spawner(kVsItemBoxKind2)},
                   {2600, 128, transports_id(kTrRaiderSpawn)},
                   // The boss waits for the view at the map's bottom (plane
                   // A's y 496) and comes in at the screen's (150, 128).
                   {2850, 624, fortress_id(kFtSpawnBoss0), kAnywhere}});
            c.events = {
                event(0, kEvBgMode2),
                event(96, kEvSound67),
                event(128, kEvBgVelocity, {-64, 0}),
                event(160, kEvAmbientLimit3),
                event(240, kEvPaletteSwap),
                {1100, shelters_id(kBackdropColumnSpawn), {}},
            };
            c.hint_columns = hint_map(20, {{2, 4, 2, 6, 1}, {9, 11, 3, 8, 3}, {12, 13, 0, 23, 7}, {15, 19, 4, 10, 5}});
            break;
        case 2:
            c.spawns = {
                {128, 356, 1, 0, kBunker2},
                {200, 296, 2, kAnywhere, kDecoration2},
                {400, 416, 3, 0, kBunker1},
                {520, 476, 4, 1, kDecoration1},
            };
            place(c, 5,
                  {{640, 350, emplacements_id(kEmFieldGunSpawn)},
                   {900, 420, emplacements_id(kEmEmplacementSpawn)},
                   {1200, 380, missiles_tanks_id(kMtTankSpawnA)},
                   {1500, 400, missiles_tanks_id(kMtTankRoute1)},
                   {1800, 340, missiles_tanks_id(kMtLauncherSpawn)},
                   {1950, 420, missiles_tanks_id(kMtHomingMissileSpawn)},
                   {2100, 384, missiles_tanks_id(kMtHeavyTankSpawn1)},
                   {2400, 420, troop_id(kTroopSpawnBarrage)},
                   {2700, 380, transports_id(kTrTransportCrew)},
                   {3000, 360, enemy_spawner(kSpawnSoldierC)}});
            c.events = {
                event(0, kEvAmbientOff),
                event(64, kEvScrollLockDown),
                event(128, kEvAmbientOn),
                event(192, kEvScrollUnlockAll),
                event(224, kEvSwitch1On),
                // The heavy tank takes over plane B where it shows the
                // tank's picture, the plane at 2688.
                {2692, stage_bosses_id(kSbEventBoss1Start), {}},
            };
            c.hint_columns = hint_map(20, {{0, 5, 4, 8, 2}, {6, 10, 10, 14, 4}});
            break;
        case 3:
            c.spawns = {
                {160, 520, 1, 0, kDecoration1},
                {352, 560, 2, 0, kBunker1},
                {416, 512, 3, 3, kDecoration2},
            };
            place(c, 4,
                  {{500, 560, waves_bosses_id(kWbSpawnWaveEdge1)},
                   {800, 600, troop_id(kTroopSpawnLurkerWide)},
                   {1100, 540, troop_id(kTroopSpawnAmbusherB)},
                   {1600, 576, waves_bosses_id(kWbSpawnArmour)},
                   {2000, 600, scenery_spawner(kScenerySpawnBuilding)},
                   {2300, 560, scenery_spawner(kScenerySpawnBarrier)},
                   {2600, 580, troop_id(kTroopSpawnGateRight)},
                   {2400, 560, transports_id(kTrSpawnTransportA)},
                   {2900, 560, transports_id(kTrTransportMortar)},
                   {3000, 600, transports_id(kTrTransportHatch)}});
            c.events = {
                event(0, kEvBgMode3),
                event(32, kEvScrollScripted),
                event(33, kEvScrollVelocity, {256, 0}),
                event(200, kEvScrollUnlockAll),
                event(250, kEvSoundStop22),
                // The transport (contact kind 20) leaves once boarded, with
                // no climb of the view, and parks before the bastion.
                {2300, transports_id(kTrEvTransportDepart), {}},
                {2301, transports_id(kTrEvTransportVelocity), {64, 0}},
                {3000, transports_id(kTrEvTransportArrive), {}},
                {3400, waves_bosses_id(kWbEventBastionSpawn), {}},
            };
            c.hint_columns = hint_map(20, {{3, 6, 2, 12, 3}});
            break;
        case 4:
            place(c, 1,
                  {{500, 620, emplacements_id(kAcSpawn1)},
                   {800, 660, emplacements_id(kWgSpawn)},
                   {900, 600, emplacements_id(kWgDecorationSpawn)},
                   {1100, 600, emplacements_id(kGpSpawn)},
                   {1400, 640, emplacements_id(kShSpawn)},
                   {1700, 620, scenery_spawner(kScenerySpawnMapTargetA)},
                   {2000, 640, scenery_spawner(kScenerySpawnGate)},
                   {2300, 600, scenery_spawner(kScenerySpawnMineB)},
                   {2450, 620, scenery_spawner(kScenerySpawnMapBunkerB)},
                   {2600, 640, bunker_ride_id(kB4Spawn)},
                   // It becomes a carrier only near the map's top (plane
                   // A's y below 112) from x 2288 on.
                   {3150, 600, transports_id(kTrSpawnTransportB)}});
            // Boarded (near the map's top), the transport leaves after the
            // fortress's start and parks further on.
            c.events = {{3000, fortress_id(kFtEventBoss3Start), {}},
                        {3010, transports_id(kTrEvTransportDepart), {}},
                        {3011, transports_id(kTrEvTransportVelocity), {64, 0}},
                        {3180, transports_id(kTrEvTransportArrive), {}}};
            break;
        case 5:
            place(c, 1,
                  {{500, 560, emplacements_id(kGeSpawnA)},
                   {800, 600, missiles_tanks_id(kMtTankSpawnB)},
                   {1100, 560, scenery_spawner(kScenerySpawnBeamBarrier0)},
                   {1400, 600, scenery_spawner(kScenerySpawnDropTower)},
                   {1700, 560, scenery_spawner(kScenerySpawnUpCannon)},
                   {2000, 600, scenery_spawner(kScenerySpawnBlock)},
                   {2300, 560, scenery_spawner(kScenerySpawnSceneryPiece0)},
                   {2600, 600, scenery_spawner(static_cast<ScenerySpawner>(kScenerySpawnSceneryPiece0 + 3))},
                   {3300, 600, bunker_ride_id(kDecoration130Spawn)},
                   {3600, 580, bunker_ride_id(kRvSpawn)},
                   {3700, 560, bunker_ride_id(kAsSpawn)},
                   // In reach of the view at the camera's start and at 224,
                   // where the vehicle's departure leaves it.
                   {5600, 400, scenery_spawner(kScenerySpawnLongBoss)}});
            // The ridden vehicle leaves at 3650 and drives on; the air strike
            // starts on the stage switch; the riders get off before the boss.
            c.events = {{3650, transports_id(kTrEvVehicleDepart), {}},
                        {3660, transports_id(kTrEvVehicleVelocity), {256, 0}},
                        {3800, world_id(kEvSwitch2On), {}},
                        {5000, transports_id(kTrEvRidersOff), {}}};
            break;
        case 6:
            place(c, 1,
                  {{500, 360, troop_id(kTroopSpawnGrenadierB)},
                   {800, 400, missiles_tanks_id(kMtTankRoute2)},
                   {1100, 380, emplacements_id(kWgSpawnBreach)},
                   {1400, 360, troop_id(kTroopSpawnProp1)},
                   {1700, 400, troop_id(kTroopSpawnLurkerNear)},
                   {1900, 360, shelters_id(kShelterV0)},
                   {2000, 400, shelters_id(kShelterV3)},
                   {2150, 380, shelters_id(kSpawnSoldierPoint), kAnywhere},
                   {2300, 380, bunker_ride_id(kTbSpawn)},
                   {3328, 304, shelters_id(kTroopDoorSpawnB)},
                   {3328, 464, shelters_id(kTroopDoorSpawnA)},
                   {3416, 384, shelters_id(kHatchBossSpawn)},
                   {3900, 400, transports_id(kTrSpawnTransportC)},
                   // It wakes when the scroll reaches 4988 and parks its
                   // block at plane A's (5216, 80).
                   {5300, 200, stage_bosses_id(kSbSpawnBoss5)}});
            // Past the hatch, the transport climbs the view to y 0 once
            // boarded, leaves and parks before the battery, whose block
            // lies near the map's top.
            c.events = {{3750, transports_id(kTrEvTransportDepart), {}},
                        {3751, transports_id(kTrEvTransportVelocity), {64, 0}},
                        {4700, transports_id(kTrEvTransportArrive), {}}};
            break;
        case 7:
            place(c, 1,
                  {{500, 360, enemy_spawner(kSpawnSoldierD)},
                   {800, 400, emplacements_id(kGeSpawnB)},
                   {1100, 380, troop_id(kTroopSpawnAmbusherC)},
                   {1400, 360, troop_id(kTroopSpawnStill1)},
                   {1700, 400, missiles_tanks_id(kMtTankSpawnAGuarded)},
                   {2000, 380, vehicles_spawner(kVsItemBoxKind3)},
                   {2300, 360, emplacements_id(kAcSpawn2)}});
            // The carrier places both planes at x 0 and climbs from y 256:
            // the deck's cannons and shields, above the stage's first view,
            // come in range as it climbs and are placed on the screen.
            place(c, 8,
                  {{200, 170, carrier_id(kDkSpawnCannonFirst), kAnywhere},
                   {260, 110, carrier_id(kDkSpawnShield), kAnywhere},
                   {300, 60, carrier_id(kDkSpawnCannon), kAnywhere},
                   {240, 10, carrier_id(kDkSpawnCannon), kAnywhere}});
            c.events = {{2600, carrier_id(kFcEventCarrier), {}}};
            break;
        case kTitleDataStage:
            // The opening's scroll (its map read right to left, the lists
            // keyed by the negated x): the planes start moving, the three
            // characters are introduced, the backdrop turns white and the
            // finale builds the title logo.
            c.spawns = {
                {120, 150, 0, 0, screens_id(kOpeningPropSpawn1)},
                {300, 60, 0, 0, screens_id(kOpeningParallaxSpawn1)},
                {520, 170, 0, 0, screens_id(kOpeningPropSpawn1 + 1)},
                {900, 140, 0, 0, screens_id(kOpeningPropSpawn1 + 2)},
                {1300, 80, 0, 0, screens_id(kOpeningParallaxSpawn1 + 1)},
                {1500, 180, 0, 0, screens_id(kOpeningPropSpawn1 + 3)},
            };
            c.events = {
                {0, world_id(kEvScrollVelocity), {-768, 0}},
                {0, world_id(kEvBgVelocity), {-384, 0}},
                {400, screens_id(kOpeningIntroduce), {}},
                {1000, screens_id(kOpeningIntroduce), {}},
                {1600, screens_id(kOpeningIntroduce), {}},
                {2000, screens_id(kOpeningFlagsEvent), {}},
                {2300, screens_id(kOpeningClearEvent), {}},
                {2400, screens_id(kOpeningFinale), {}},
            };
            break;
        default:
            break;
    }
    return c;
}

}  // namespace mira2::writer
