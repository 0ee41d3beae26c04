// GALVO's earlier-edition card file: the input is the file a card holds (a
// card that accepts every request; a file shorter than the record reads as
// its bytes and zeros, a longer one as its first 1156 bytes), read through the
// card operations in a game task, for each edition: the merge read before a
// save and the load. What must hold: both reads succeed and leave the
// record's image area in the backup image, the option bytes that index the
// engine's tables are in range in every stored and working block, a merge
// read changes only the backup edition's blocks (the spare ones neither), a
// load no edition's but that one (and every edition's screen position, which
// its apply writes), and the record built from the image again
// carries that image and its check value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/galvo/galvo_option_check.h"
#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/galvo/engine/backup/backup_ops.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_record.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/backup/card_double.h"

namespace {

using namespace galvo;

bool same(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// Two editions' blocks alike but for the screen position (option bytes 40
// and 41), which a load's apply writes into every edition's options.
bool same_but_position(EditionRecords a, EditionRecords b) {
    for (EditionRecords* r : {&a, &b}) r->options.bytes[kOptionScreenX] = r->options.bytes[kOptionScreenY] = 0;
    return same(&a, &b, sizeof a);
}

int32_t g_result = 0;
bool g_merge = false;

void read_task() {
    backup_state = kBackupOperation;
    g_result = g_merge ? backup_read_merge() : backup_read_apply();
    task_end();
}

void run(const std::vector<uint8_t>& file, int edition, bool merge) {
    engine_records_init();
    std::memset(card_record_buffer, 0, kCardRecordSize);
    CardDouble card;
    card.has_file = true;
    card.file = file;
    card_double_install(card);
    const EngineRecords before = engine_records;
    backup_edition = uint8_t(edition);
    edition_byte = uint8_t(edition);
    g_merge = merge;
    g_result = 1;

    game_threads_init();
    game_thread_set(0, read_task);
    for (int pass = 0; pass < 2000 && game_thread_slots[0].state != kSlotFree; ++pass) game_thread_scheduler();
    game_threads_kill();
    game_threads_init();
    require(g_result == 0, "the read did not succeed");

    uint8_t record[kCardRecordSize] = {};
    if (!file.empty()) std::memcpy(record, file.data(), std::min(file.size(), kCardRecordSize));
    require(same(&backup_image, record + kCardImageOffset, kCardImageSize), "image not the file's");
    for (int e = 0; e < kEditionCount; ++e) {
        require_in_range(engine_records.stored[e].options);
        if (e == edition) continue;
        const bool kept = merge ? same(&engine_records.stored[e], &before.stored[e], sizeof(EditionRecords))
                                : same_but_position(engine_records.stored[e], before.stored[e]);
        require(kept, "another edition's stored blocks changed");
    }
    require_in_range(engine_records.spare_options);
    if (merge) {
        require(same(&engine_records.spare_options, &before.spare_options, sizeof(EngineOptionBlock)) &&
                    same(&engine_records.spare_wireless, &before.spare_wireless, sizeof(WirelessRecordBlock)),
                "a merge read changed the spare blocks");
    } else {
        require_in_range(engine_records.current_options);
    }

    // Saved again: the record carries the image and its sum.
    edition_records_save();
    backup_image_store();
    card_record_build();
    const uint8_t* c = card_record_buffer + kCardCheckOffset;
    const uint32_t check = c[0] | c[1] << 8 | c[2] << 16 | uint32_t(c[3]) << 24;
    require(check == card_check_value(card_record_buffer + kCardImageOffset), "check value not the image's sum");
    require(same(card_record_buffer + kCardImageOffset, &backup_image, kCardImageSize), "record image differs");
    backup_state = kBackupClosed;
    card_device_reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + std::min(size, size_t(2 * kCardRecordSize)));
    fuzz::run_in_console([&] {
        for (int edition = 0; edition < kEditionCount; ++edition) {
            run(file, edition, true);
            run(file, edition, false);
        }
    });
    return 0;
}
