#include "games/mira2/data/writer/stage_lists_file.h"

#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/objects/segments/vehicles.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "tools/testdisc/le_bytes.h"

namespace mira2::writer {

namespace {

using testdisc::append_le16;
using testdisc::append_le32;

// The spawners our stages place of the other groups: foot soldiers and an
// item box; the vehicles are 0 until their spawners are numbered, and a
// record of 0 is left out of the file.
constexpr uint32_t kSoldierEnterA = enemy_spawner(kSpawnSoldierA);
constexpr uint32_t kItemBox = vehicles_spawner(kVsItemBoxKind1);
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

// Our stages are 640 pixels wide and 768 high (the plane maps' 40 columns of
// 48 cells): the scroll reaches x 256, so every record lies below x 640.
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
            c.events = {
                event(0, kEvBgMode2),
                event(96, kEvSound67),
                event(128, kEvBgVelocity, {-64, 0}),
                event(160, kEvAmbientLimit3),
                event(240, kEvPaletteSwap),
            };
            c.hint_columns = hint_map(20, {{2, 4, 2, 6, 1}, {9, 11, 3, 8, 3}, {12, 13, 0, 23, 7}, {15, 19, 4, 10, 5}});
            break;
        case 2:
            c.spawns = {
                {128, 100, 1, 0, kBunker2},
                {200, 40, 2, kAnywhere, kDecoration2},
                {400, 160, 3, 0, kBunker1},
                {520, 220, 4, 1, kDecoration1},
            };
            c.events = {
                event(0, kEvAmbientOff),
                event(64, kEvScrollLockDown),
                event(128, kEvAmbientOn),
                event(192, kEvScrollUnlockAll),
                event(224, kEvSwitch1On),
            };
            c.hint_columns = hint_map(20, {{0, 5, 4, 8, 2}, {6, 10, 10, 14, 4}});
            break;
        case 3:
            c.spawns = {
                {160, 120, 1, 0, kDecoration1},
                {352, 128, 2, 0, kBunker1},
                {416, 64, 3, 3, kDecoration2},
            };
            c.events = {
                event(0, kEvBgMode3),
                event(32, kEvScrollScripted),
                event(33, kEvScrollVelocity, {256, 0}),
                event(200, kEvScrollUnlockAll),
                event(250, kEvSoundStop22),
            };
            c.hint_columns = hint_map(20, {{3, 6, 2, 12, 3}});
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
