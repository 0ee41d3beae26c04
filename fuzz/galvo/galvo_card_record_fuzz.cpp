// GALVO's earlier-edition card record as a read leaves it in the record
// buffer (the input's first 1156 bytes; a shorter input leaves zeros): taken
// into the backup image and restored for each edition, as a merge read and as
// a load (then applied to the working copies). What must hold: the option
// bytes that index the engine's tables are in range in every stored and
// working block, a merge read changes only the backup edition's blocks, a
// load no edition's but that one, and the record built from the image again
// carries that image and its check value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/backup/card_record.h"
#include "fuzz/galvo/galvo_option_check.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

bool same(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

void run(const uint8_t* data, size_t size, int edition, uint8_t state) {
    engine_records_init();
    std::memset(card_record_buffer, 0, kCardRecordSize);
    std::memcpy(card_record_buffer, data, size < kCardRecordSize ? size : kCardRecordSize);
    const EngineRecords before = engine_records;
    backup_edition = uint8_t(edition);
    edition_byte = uint8_t(edition);

    card_record_intake();
    require(same(&backup_image, card_record_buffer + kCardImageOffset, kCardImageSize), "image not the record's");
    backup_state = state;
    backup_image_restore();
    for (int e = 0; e < kEditionCount; ++e) {
        require_in_range(engine_records.stored[e].options);
        if (e != edition) require(same(&engine_records.stored[e], &before.stored[e], sizeof(EditionRecords)),
                                  "another edition's stored blocks changed");
    }
    require_in_range(engine_records.spare_options);
    if (state == 4) {
        require(same(&engine_records.spare_options, &before.spare_options, sizeof(EngineOptionBlock)) &&
                    same(&engine_records.spare_wireless, &before.spare_wireless, sizeof(WirelessRecordBlock)),
                "a merge read changed the spare blocks");
    } else {
        edition_records_apply();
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
    backup_state = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int edition = 0; edition < kEditionCount; ++edition) {
        run(data, size, edition, 4);
        run(data, size, edition, 3);
    }
    return 0;
}
