// The port's shared words (port/port_cells.h) put back as they stand at
// module start, for the fixtures that begin every test from a fresh module.
#pragma once

namespace fennimor {

void port_cells_reset();

}  // namespace fennimor
