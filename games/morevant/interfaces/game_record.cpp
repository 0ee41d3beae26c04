/*
 * Defines the module's shared progress bytes, zero from program start.
 */
#include "games/morevant/interfaces/game_record.h"

namespace morevant {

GameRecordProgress game_record_progress{};

}  // namespace morevant
