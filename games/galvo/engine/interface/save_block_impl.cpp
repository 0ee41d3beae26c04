/*
 * Packs the run in progress into one fixed-size checkpoint record and puts it back into the
 * engine. Init has to allocate the record first; Store, Restore and ApplyOptions return early when
 * there is none. Restore brings back the whole run, while ApplyOptions takes only the options and
 * cheat switches. Both keep the button masks and sound remix already in the engine. ApplyOptions
 * also saves the CPU level for RestoreCpuLevel, so those two belong together in that order.
 */
#include "games/galvo/engine/interface/save_block_impl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/cheat_switches.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/scores.h"  // kScoreCap
#include "shell/save/play_recorder.h"

namespace galvo {

namespace {

constexpr int32_t kRecordSize = static_cast<int32_t>(sizeof(EngineSaveRecord));
constexpr uint8_t kLastCharacter = 11;
constexpr int16_t kMaxCpuLevel = 31;
constexpr int8_t kLastSpecialIndex = 3;

int16_t stage_or_first(int16_t stage) { return stage >= 0 && stage <= kLastStage ? stage : 0; }

// The local bytes a record never changes: both players' button masks and
// the sound remix.
struct LocalBytes {
    uint8_t masks[kMaskBytes];
    uint8_t remix;
};

LocalBytes local_bytes(const EngineOptionBlock& b) {
    LocalBytes l;
    std::memcpy(l.masks, b.bytes, kMaskBytes);
    l.remix = b.bytes[kOptionRemix];
    return l;
}

void put_local_bytes(EngineOptionBlock& b, const LocalBytes& l) {
    std::memcpy(b.bytes, l.masks, kMaskBytes);
    b.bytes[kOptionRemix] = l.remix;
}

}  // namespace

// Forces every field handled here into range in place. Indexes that fit no entry go back to 0,
// while amounts move to the nearest limit: character 12 becomes 0, but CPU level 40 becomes 31.
void save_record_bound(EngineSaveRecord& r, uint8_t order_rows) {
    if (r.character > kLastCharacter) r.character = 0;
    r.score = std::clamp<int32_t>(r.score, 0, static_cast<int32_t>(kScoreCap));
    r.alt_colour = r.alt_colour != 0 ? 1 : 0;
    r.stage = stage_or_first(r.stage);
    r.previous_stage = stage_or_first(r.previous_stage);
    if (r.order_position < 0 || r.order_position >= kOrderEntries) r.order_position = 0;
    r.cpu_level = std::clamp<int16_t>(r.cpu_level, 0, kMaxCpuLevel);
    r.special_index = std::clamp<int8_t>(r.special_index, 0, kLastSpecialIndex);
    // The mask wraps instead of clamping, so 17 becomes 1 and the result is between 0 and 15 even
    // for a negative count.
    r.defeat_count = static_cast<int16_t>(r.defeat_count & 15);
    // Working order entries: a stage, a skipped (negative) entry or the end.
    for (int i = 0; i < kOrderEntries; ++i) {
        int16_t e;
        std::memcpy(&e, &r.order_work[2 * i], 2);
        // Negative entries, stages up to kLastStage and kOrderEnd itself pass unchanged. Values in
        // the gap between the last stage and the end mark, or above the mark, become the end mark.
        if (e > kOrderEnd || (e > kLastStage && e < kOrderEnd)) e = kOrderEnd;
        std::memcpy(&r.order_work[2 * i], &e, 2);
    }
    r.screen_style = r.screen_style != 0 ? 1 : 0;
    // The mask acts as a remainder only when order_rows is a power of two: with 4 rows, index 6
    // becomes 2. A count of 0 would let every index through, which is why the constructor turns 0
    // into 1.
    r.order_index = static_cast<uint8_t>(r.order_index & (order_rows - 1));
    if (r.band_row < 0) r.band_row = 0;
    option_block_bound(r.options);
}

CSaveBlockImpl::CSaveBlockImpl(const TitleForm& title)
    : edition_(title.edition >= 0 && title.edition < kEditionCount ? title.edition : 0),
      switches_{title.cheat_switches[0], title.cheat_switches[1]},
      order_rows_(title.order_rows != 0 ? title.order_rows : 1) {}

CSaveBlockImpl::~CSaveBlockImpl() { delete[] bytes; }

void CSaveBlockImpl::Init() {
    size = kRecordSize;
    // The empty parentheses zero the new buffer, and a repeated Init keeps the record that is
    // already there.
    if (bytes == nullptr) bytes = new (std::nothrow) uint8_t[kRecordSize]();
}

int32_t CSaveBlockImpl::Store() {
    EngineSaveRecord* r = Record();
    if (r == nullptr) return 0;
    PlayRecorderRef recorder;
    recorder->SaveState(r->play_record);
    const FighterRecord& f = fighters[0];
    r->character = f.character;
    // The cap is applied while the score is still unsigned, so a huge value cannot turn negative
    // in the cast.
    r->score = static_cast<int32_t>(std::min(f.score, kScoreCap));
    r->alt_colour = f.colour;
    const RunState& s = run_state;
    r->stage = static_cast<int16_t>(s.stage);
    r->order_position = s.order_position;
    r->previous_stage = s.previous_stage;
    r->cpu_level = s.cpu_level_global;
    std::memcpy(r->beaten, s.beaten, sizeof r->beaten);
    r->wins = s.wins;
    r->special_flag = int8_t(s.special_stage);
    r->special_index = s.special_index;
    r->further_a = s.further_a;
    r->matches_won = s.matches_won;
    r->defeat_count = s.defeat_count;
    static_assert(sizeof r->order_work == sizeof s.order_area);
    // The order area is copied as raw bytes, so the record and the run state must keep the same
    // size and layout.
    std::memcpy(r->order_work, &s.order_area, sizeof r->order_work);
    // The screen style comes from the options in play, whereas the option block below comes from
    // the edition's stored copy; the two can differ, so the style has its own field.
    r->screen_style = engine_records.current_options.bytes[kOptionScreenStyle];
    r->run_end = static_cast<int8_t>(run_last_stage);
    r->flow_extra = flow_extra;
    r->further_b = s.further_b;
    r->order_index = s.order_index;
    r->points = s.points;
    r->band_row = s.band_row;
    r->options = engine_records.stored[edition_].options;
    cheat_switches_read(switches_, r->cheats);
    return size;
}

int32_t CSaveBlockImpl::Restore() {
    EngineSaveRecord* stored = Record();
    if (stored == nullptr) return 0;
    // The record comes from the checkpoint data: what the engine takes is
    // held to the ranges its tables have.
    EngineSaveRecord r = *stored;
    // Only the local copy is corrected; the record in the buffer keeps its bytes as they were
    // loaded.
    save_record_bound(r, order_rows_);
    EngineOptionBlock& options = engine_records.stored[edition_].options;
    // The local bytes must be read now, because the assignment to options further down overwrites
    // them.
    const LocalBytes local = local_bytes(options);
    PlayRecorderRef recorder;
    recorder->LoadState(r.play_record);
    FighterRecord& f = fighters[0];
    f.character = r.character;
    f.score = static_cast<uint32_t>(r.score);
    f.colour = r.alt_colour;
    RunState& s = run_state;
    s.stage = static_cast<uint16_t>(r.stage);
    s.order_position = r.order_position;
    s.previous_stage = r.previous_stage;
    s.cpu_level_global = r.cpu_level;
    std::memcpy(s.beaten, r.beaten, sizeof s.beaten);
    s.wins = r.wins;
    s.special_stage = uint8_t(r.special_flag);
    s.special_index = r.special_index;
    s.further_a = r.further_a;
    s.matches_won = r.matches_won;
    s.defeat_count = r.defeat_count;
    std::memcpy(&s.order_area, r.order_work, sizeof s.order_area);
    // Of the current options only this byte changes here; ApplyOptions is what carries a record's
    // whole block into the current and spare copies.
    engine_records.current_options.bytes[kOptionScreenStyle] = r.screen_style;
    run_last_stage = static_cast<uint8_t>(r.run_end);
    flow_extra = r.flow_extra;
    s.further_b = r.further_b;
    s.order_index = r.order_index;
    s.points = r.points;
    s.band_row = r.band_row;
    options = r.options;
    // This has to follow the assignment above, or the record's masks and remix would replace the
    // local ones.
    put_local_bytes(options, local);
    cheat_switches_write(switches_, r.cheats);
    return 0;
}

void CSaveBlockImpl::ApplyOptions() {
    EngineSaveRecord* stored = Record();
    if (stored == nullptr) return;
    // The copy starts at the CPU level and runs for the size of spare. RestoreCpuLevel uses the
    // same start and length, so a change to either must be made in both places.
    std::memcpy(spare, &run_state.cpu_level_global, sizeof spare);
    EngineOptionBlock from = stored->options;
    option_block_bound(from);
    EngineOptionBlock* targets[3] = {&engine_records.stored[edition_].options, &engine_records.spare_options,
                                     &engine_records.current_options};
    // The edition's stored block supplies the local bytes for all three targets, and is read
    // before the loop overwrites it. Afterwards the three blocks are identical.
    const LocalBytes local = local_bytes(*targets[0]);
    for (EngineOptionBlock* to : targets) {
        *to = from;
        put_local_bytes(*to, local);
    }
    cheat_switches_write(switches_, stored->cheats);
}

// Needs an earlier ApplyOptions to have filled spare; any CPU level set since then is lost.
void CSaveBlockImpl::RestoreCpuLevel() { std::memcpy(&run_state.cpu_level_global, spare, sizeof spare); }

void CSaveBlockImpl::Release() {
    delete[] bytes;
    // The pointer is cleared because delete this runs the destructor, which frees bytes again, and
    // deleting null does nothing. The object must have come from new, and the caller must not use
    // it after this call.
    bytes = nullptr;
    size = 0;
    delete this;
}

}  // namespace galvo
