// The list-F types of this folder, for the list-F type table.
#pragma once
#include "games/tallowmere/program/particles/palette_flash.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/particles/tile_animator.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/program/particles/attached.h"
#include "games/tallowmere/program/particles/ambient.h"
