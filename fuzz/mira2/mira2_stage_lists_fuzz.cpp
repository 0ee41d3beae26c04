// MIRA2's stage lists: the input is a stage file ("STAGE%d/S_STAGE%d.BIN").
// First under tables of the target's own (spawners and events that only note
// what they are given): the check refuses it whole (nothing left of it) or
// takes lists that hold together (records sorted with their end mark, every
// routine one of the tables', chunk entries in range and passing over no
// record their stretch needs, events ending on their end mark), and then the
// chunked scan at every scroll position of a sweep spawns exactly what a scan
// of the whole list would, and the event walk keeps its cursor on a record.
// Then under the game's tables: the same file, if it still passes, walked
// with the game's own spawners and events and its objects run a few frames.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/support/routine_tables_use.h"
#include "fuzz/support/require.h"

namespace {

using namespace mira2;

const uint8_t* g_base = nullptr;
std::vector<uint32_t> g_spawned;
uint32_t g_events = 0;

void note_spawn(const uint8_t* r) { g_spawned.push_back(static_cast<uint32_t>(r - g_base) / kSpawnRecordBytes); }
int note_event(const uint8_t*) { return ++g_events % 3 != 0; }  // every third call: not yet

const SpawnRoutine spawners[] = {note_spawn, note_spawn, note_spawn, note_spawn};
const EventRoutine events[] = {note_event, note_event, note_event, note_event};
const ObjectRoutines own = {nullptr, 0, nullptr, 0, nullptr, 0, spawners, 4, events, 4};

int abs16(int32_t v) { return std::abs(static_cast<int>(static_cast<int16_t>(v))); }

// What a scan from the list's first record spawns at scroll (x, y).
std::vector<uint32_t> whole_scan(const SpawnList& l, int32_t x, int32_t y) {
    std::vector<uint32_t> out;
    const WorldWords& w = game_state.world;
    const int32_t limit = (x + 768) & ~255;
    for (uint32_t i = 0; i < l.count; ++i) {
        const uint8_t* r = l.records + i * kSpawnRecordBytes;
        const uint16_t rx = list_u16(r);
        if (rx == kListEnd || rx >= limit) break;
        const int16_t ry = static_cast<int16_t>(list_u16(r + 2));
        if (abs16(x + 192 - rx) > 256 || abs16(y + 128 - ry) > 192) continue;
        const int16_t sx = static_cast<int16_t>(rx - x), sy = static_cast<int16_t>(ry - y);
        if (!(r[5] & kSpawnAnywhere) && w.first_fill == 0 && abs16(sx - 192) <= 224 && abs16(sy - 128) <= 160)
            continue;
        const uint8_t c = r[5] & kSpawnPlayerMask, players = game_state.flow.players_in_game;
        if (c == 1 ? players != 1 : players < c) continue;
        out.push_back(i);
    }
    return out;
}

void lists_hold_together(const StageLists& l) {
    const SpawnList& s = l.spawns;
    require(s.count >= 1 && list_u16(s.records + (s.count - 1) * kSpawnRecordBytes) == kListEnd, "spawn end mark");
    for (uint32_t i = 0; i + 1 < s.count; ++i) {
        const uint8_t* r = s.records + i * kSpawnRecordBytes;
        require(list_u16(r) != kListEnd, "an end mark inside the list");
        require(i == 0 || list_u16(r) >= list_u16(r - kSpawnRecordBytes), "records out of order");
        require(spawner_lookup(list_u32(r + 6)) != nullptr, "a spawner outside the tables");
    }
    require(s.chunk_count >= 1 && s.chunk_count <= kMaxChunks, "chunk count");
    for (uint32_t k = 0; k < s.chunk_count; ++k) {
        require(s.chunks[k] < s.count, "a chunk past the list");
        require(k == 0 || s.chunks[k] >= s.chunks[k - 1], "chunks backwards");
        for (uint32_t i = 0; i < s.chunks[k]; ++i)
            require(list_u16(s.records + i * kSpawnRecordBytes) < 256 * k, "a chunk passes over a record");
    }
    uint32_t at = 0;
    for (;;) {
        require(l.events.size - at >= kEventRecordBytes, "events without an end mark");
        const uint8_t* r = l.events.bytes + at;
        if (list_u16(r) == kListEnd) {
            require(at + kEventRecordBytes == l.events.size, "bytes after the event end mark");
            break;
        }
        require(event_lookup(list_u32(r + 2)) != nullptr, "an event outside the tables");
        at += kEventRecordBytes + event_extension_bytes(list_u32(r + 2));
    }
}

bool on_a_record(const EventList& e, uint32_t cursor) {
    uint32_t at = 0;
    while (at < cursor && e.size - at >= kEventRecordBytes) at += kEventRecordBytes + event_extension_bytes(list_u32(e.bytes + at + 2));
    return at == cursor;
}

void sweep(const StageLists& l, bool compare) {
    stage_lists_use(&l.spawns, &l.events);
    g_base = l.spawns.records;
    for (int32_t x = -600; x <= 33000; x += 37) {
        const int32_t y = (x * 7) % 700 - 200;
        game_state.world.plane_a.x = static_cast<int32_t>(static_cast<uint32_t>(x) << 16);
        game_state.world.plane_a.y = static_cast<int32_t>(static_cast<uint32_t>(y) << 16);
        game_state.world.plane_b.x = game_state.world.plane_a.x;
        game_state.world.first_fill = (x / 37) % 5 == 0 ? 136 : 0;
        game_state.flow.players_in_game = static_cast<uint8_t>(1 + (x / 37) % 3);
        g_spawned.clear();
        spawn_list_scan();
        // The scan sees the plane's whole pixels, a signed 16-bit range: past
        // 32767 the sweep's x wraps as the plane's does.
        const int32_t seen_x = game_state.world.plane_a.x >> 16, seen_y = game_state.world.plane_a.y >> 16;
        if (compare)
            require(g_spawned == whole_scan(l.spawns, seen_x, seen_y), "the chunked scan differs from the whole list's");
        stage_events_run();
        require(on_a_record(l.events, game_state.stage.event_cursor), "the event cursor left the records");
        if (!compare) {
            // The game's objects run a frame; full pools are emptied now and then.
            for (GameObject& o : game_state.objects.pool_a)
                if (o.head.state != kObjFree) obj_run(o);
            if ((x / 37) % 50 == 0) std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    static auto lists = std::make_unique<StageLists>();
    std::memset(&game_state, 0, sizeof game_state);
    request_rings_reset();
    game_state.objects.enemy_limit = 10;

    const ObjectRoutines* before = object_routines_use(&own);
    const char* what = stage_lists_parse(data, static_cast<uint32_t>(size), *lists);
    if (what) {
        require(lists->spawns.count == 0 && lists->events.size == 0 && lists->hints.columns == 0, "a refusal kept lists");
    } else {
        lists_hold_together(*lists);
        sweep(*lists, true);
    }
    object_routines_use(before);

    std::memset(&game_state, 0, sizeof game_state);
    request_rings_reset();
    if (!stage_lists_parse(data, static_cast<uint32_t>(size), *lists)) {
        lists_hold_together(*lists);
        sweep(*lists, false);
    }
    stage_lists_use(nullptr, nullptr);
    return 0;
}
