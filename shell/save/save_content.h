// The save content's entries that the start-up and the hand-over use.
#pragma once

// Copies the checkpoint header and the current title's saved game block into
// the CheckpointBlock (before a hand-over).
void save_content_store_to_checkpoint();
// Loads the checkpoint header from the CheckpointBlock and restores the current
// title's saved game block when that title's record holds data (at start-up).
void save_content_load_from_checkpoint();
// The save content's per-frame step, run by the scene manager at every frame
// (it may request the memory-stick scene).
void save_content_update();
