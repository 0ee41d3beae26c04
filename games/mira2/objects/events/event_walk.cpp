/*
 * Runs the due records of the stage's event list from a cursor kept in game_state.stage. The
 * walker looks up each record's routine and steps past the record once it reports done; a routine
 * with extra data moves the same cursor over it through event_cursor_take.
 */
#include "games/mira2/objects/events/event_walk.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/world/outside_calls.h"

namespace mira2 {

namespace {

constexpr uint8_t kPlaneBEventStage = 4;

int32_t trigger_position() {
    const WorldWords& w = game_state.world;
    const PlanePosition& plane = game_state.flow.stage_number == kPlaneBEventStage ? w.plane_b : w.plane_a;
    return whole_pixels(plane.x) + 4;
}

// The record at the cursor, or null at the list's end (or past it).
const uint8_t* cursor_record() {
    const EventList* list = game_state.stage.event_list;
    const uint32_t at = game_state.stage.event_cursor;
    // The first size test must precede the subtraction, which is unsigned and would wrap for a
    // cursor past the end.
    if (!list || at > list->size || list->size - at < kEventRecordBytes) return nullptr;
    return list->bytes + at;
}

}  // namespace

const uint8_t* event_cursor_take(uint32_t bytes) {
    const EventList* list = game_state.stage.event_list;
    uint32_t& at = game_state.stage.event_cursor;
    if (!list || at > list->size || list->size - at < kEventRecordBytes + bytes) return nullptr;
    const uint8_t* extension = list->bytes + at + kEventRecordBytes;
    // Only the extension is skipped here and the walker adds the record itself, so an event that
    // has taken bytes must then report done.
    at += bytes;
    return extension;
}

int stage_events_run() {
    while (const uint8_t* r = cursor_record()) {
        const uint16_t trigger = list_u16(r);
        if (trigger == kListEnd || trigger > trigger_position()) break;
        game_state.objects.spawn_tag = 0;
        const EventRoutine event = event_lookup(list_u32(r + 2));
        if (!event) break;  // the checked lists name only the game's events
        const int done = event(r);
        if (event == world_outside().stage_end && done == 0) return 0;
        // An unfinished event keeps the cursor, so it runs again on the next call and holds back
        // the records behind it.
        if (done == 0) return 1;
        game_state.stage.event_cursor += kEventRecordBytes;
    }
    return 1;
}

}  // namespace mira2
