// The front end's part, when the run does it in the front end's place
// (console::front_end_stand_in): the front end reads the system data from the memory
// stick and hands it to the module it starts. The block is built here from
// the stick's "U000" file (the settings store and the system-data stream) and
// "U001" file (the checkpoint block), as the save flows write them, and lies
// in video memory as the front end leaves it; the module then starts as the
// front end starts it, with "Return" and the block's checksum.
#pragma once

// True when a block was built and the run's start arguments are now its
// record. False (nothing changed) when the stick holds no system data, or
// when its "U000" file is damaged: then the file is kept as a copy beside it,
// one line on standard error names it and what is wrong, and the module
// starts cold. A damaged "U001" file is kept and named the same way, and the
// block goes with no checkpoint.
bool stick_handover_build();
