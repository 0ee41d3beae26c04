// GALVO's end of the button configuration: the current option block goes
// into the spare copy in mixed-edition play (byte 37 is 2), else into the
// GALVO edition's stored copy.
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/button_config/button_config.h"

namespace galvo {

namespace {
constexpr int kOptionEditionMode = 37;
constexpr uint8_t kMixedEditions = 2;
}  // namespace

void button_config_run() {
    button_config_screen();
    EngineRecords& r = engine_records;
    if (r.current_options.bytes[kOptionEditionMode] == kMixedEditions) {
        r.spare_options = r.current_options;
    } else {
        r.stored[0].options = r.current_options;
    }
}

}  // namespace galvo
