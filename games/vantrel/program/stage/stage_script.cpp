// The stage script: the stage table's scripts read a chunk at a time into
// the limits, the group requests and the request list of single enemies.
#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

// Turns a stage's script into shared variables that the wave spawner and the group builders act
// on. Bytes from 0x80 up stand alone and set limits or flags, while lower bytes take a parameter
// and go through group_command, which arms a group or stores a pair in request_list.
// script_pointer is kept between calls, so each parse goes on where the last one stopped.
// stage_script_locate finds a place in a script to read from, after a given number of section
// marks.
uint8_t max_live_enemies = 0;
uint8_t max_live_shots = 0;
uint8_t shot_type = 0;
uint8_t formation_state = 0;
uint8_t formation_param = 0;
uint8_t formation_type = 0;
uint8_t stream_target = 0;
uint8_t stream_count = 0;
uint8_t stream_pending = 0;
uint8_t large_bomber_state = 0;
uint8_t large_bomber_mark = 0;
uint8_t giant_state = 0;
uint8_t squadron_state = 0;
uint8_t squadron_param = 0;
uint8_t extra_life_shown = 0;
uint8_t large_plane_mark = 0;
const uint8_t* script_pointer = nullptr;
uint8_t request_list[2 * kRequestPairs + 1] = {kScriptEnd};
uint8_t request_write = 0;
uint8_t request_count = 0;

namespace {

constexpr uint8_t kExtraLifeVariant = 4;

// The low five bits of c choose the command and bits 5-6 carry a variant. Most groups refuse a new
// request while their state or mark is still set, and the request is then lost, not queued.
void group_command(uint8_t c, uint8_t v) {
    switch (c & 31) {
        case 3:
            if (formation_state == 0) {
                // Bit 0 keeps the state nonzero even for variant 0, which is what the spawner task
                // tests: c 0x23 gives 0x21.
                formation_state = static_cast<uint8_t>((c & 0x60) | 1);
                formation_param = v;
            }
            break;
        case 4:
            if ((v & 0x40) != 0) {
                stream_target = 0;
            } else {
                // For example v 0x25 gives type 2 and a target of 5. If stream_count is not 0, the
                // type and target change but the running counts stay.
                formation_type = (v >> 4) & 3;
                stream_target = v & 15;
                if (stream_count == 0) stream_count = stream_pending = stream_target;
            }
            break;
        case 8:
            if (large_bomber_mark == 0) large_bomber_state = large_bomber_mark = static_cast<uint8_t>(((c >> 5) & 3) | 0x80);
            break;
        case 9:
            // Bit 7 is the build request, bit 3 comes from v and bits 0-1 from c: c 0x49 with v 1
            // gives 0x8A.
            giant_state = static_cast<uint8_t>((v & 1) << 3 | ((c >> 5) & 3) | 0x80);
            if ((play_flags & kInPlay) != 0) vibration_start(3, current_player == 2 ? 1 : 0);
            break;
        case 16: {
            if ((squadron_state & 0x80) != 0) break;
            const uint8_t variant = v & 0x0F;
            if (variant == kExtraLifeVariant && extra_life_shown != 0) break;
            squadron_state = static_cast<uint8_t>(variant | 0x80);
            squadron_param = v;
            break;
        }
        default:
            // The terminator needs a byte too: at write place 30 the pair fills 30 and 31 and the
            // 255 goes to 32, the last byte. A seventeenth pair is dropped.
            if (request_write + 2 < static_cast<int>(sizeof request_list)) {
                request_list[request_write] = c;
                request_list[request_write + 1] = v;
                request_list[request_write + 2] = kScriptEnd;
                ++request_count;
            }
            break;
    }
}

}  // namespace

void stage_script_parse() {
    request_list[0] = kScriptEnd;
    request_count = 0;
    request_write = 0;
    if (script_pointer == nullptr) return;
    for (;;) {
        const uint8_t b = *script_pointer;
        if (b == kScriptChunkEnd || b == kScriptEnd) {
            // The final end byte is not stepped over, so later calls meet it again and yield an
            // empty list.
            if (b == kScriptChunkEnd) ++script_pointer;
            request_list[request_write] = kScriptEnd;
            pace_tick = 0;
            return;
        }
        ++script_pointer;
        // 252 and 253 also have bits 7 and 6 set, so they must be tested before the limit
        // commands, which would read them as shot limits.
        if (b == kScriptRetreat) {
            retreat = 1;
        } else if (b == kScriptSection) {
            // a section's end: only a restart looks for it
        } else if (b >= 0x80) {
            if ((b & 0x40) != 0) {
                // 0xD3 gives shot type 1 and a limit of 5, or 3 when option bit 0x40 is set.
                max_live_shots = static_cast<uint8_t>((b & 15) + ((second_option_byte & 0x40) != 0 ? 0 : 2));
                shot_type = (b >> 4) & 3;
                if (shot_type != 0 && takeoff_running != 0) --shot_type;
            } else {
                max_live_enemies = b & 15;
            }
        } else {
            const uint8_t v = *script_pointer++;
            group_command(b, v);
            if (request_write + 2 < static_cast<int>(sizeof request_list)) request_write = static_cast<uint8_t>(request_write + 2);
        }
    }
}

const uint8_t* stage_script_locate(int stage, int sections) {
    // The stage number wraps at 32, so stage 32 reads the script of stage 0.
    const uint8_t* p = offset_table_entry(data::kStageTable, data::kStageTableBase, stage & 31);
    const uint8_t* end = data::kStageTable + data::kStageImageSize;
    for (int s = 0; s < sections; ++s) {
        while (p < end && *p != kScriptSection && *p != kScriptEnd) {
            // A 2-byte command's parameter may hold any value.
            p += *p < 0x80 ? 2 : 1;
        }
        // With fewer sections than asked for, the result points at the end byte, which parses as
        // an empty chunk.
        if (p >= end || *p == kScriptEnd) break;
        ++p;
    }
    return p < end ? p : end - 1;
}

}  // namespace vantrel
