// The player-record look-ups (player_records.h).
#include "games/tallowmere/program/objects/player_records.h"

namespace tallowmere {

uint32_t player_record_checked(uint32_t record) {
    const uint32_t first = a5_address(kPlayerRecord1);
    if (record < first || record >= first + kPlayerCount * kPlayerRecordBytes) return first;
    // The integer division drops the offset inside a record: an address 5 bytes into the second
    // record gives quotient 1, hence that record's start.
    return first + (record - first) / kPlayerRecordBytes * kPlayerRecordBytes;
}

// The sum equals the number of active players only while each active byte is 0 or 1.
int active_players() {
    int sum = 0;
    for (int n = 0; n < kPlayerCount; ++n) sum += a5_b(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes));
    return sum;
}

}  // namespace tallowmere
