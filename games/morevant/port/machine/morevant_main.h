// MOREVANT's main: the start-up once, then the outer loop (a full start of
// the machine) around the inner loop (one run of the translated program),
// steered by the run-control requests; the module's end returns to the front
// end.
#pragma once

namespace morevant {

// The module's program entry; in normal play it never returns (-1 when the
// return to the front end comes back).
int morevant_main(int argc, char** argv);

}  // namespace morevant
