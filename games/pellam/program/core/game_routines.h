// The game routines that the flow tables, the command table and the
// collision pass call, gathered for those callers.
#pragma once

// The play sequence, the screen and the score commands are written; their
// headers are here for the callers that took them from this list.
#include "games/pellam/program/stage/play_sequence.h"
#include "games/pellam/program/stage/score_commands.h"
#include "games/pellam/program/stage/screen_commands.h"

#include "games/pellam/program/enemies/objects_update.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

// The ground objects and waves D, H and I are written; their headers are
// here for tr_objects_update and the map-screen command.
#include "games/pellam/program/stage/ground_objects.h"
#include "games/pellam/program/enemies/wave_d.h"
#include "games/pellam/program/enemies/wave_h.h"
#include "games/pellam/program/enemies/wave_i.h"

// The large enemies and the generators of group A, the wall turrets, the
// large enemies and the timed items are written; their headers are here for
// the generator pass and tr_objects_update.
#include "games/pellam/program/enemies/large_enemies.h"
#include "games/pellam/program/stage/non_squad_generators.h"
