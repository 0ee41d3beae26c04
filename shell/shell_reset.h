// Test support: the shell's state between console runs in one process. A
// module's program makes one console run, so it never needs this; the tests
// run the console many times in one process, and the test harness
// (testing/shell_harness/) calls shell_reset_for_run at the start of every run
// of a program that links the shell, as the console resets its own services.
//
// Each unit with state bound to a run defines its reset here and in no public
// header; a unit with such state adds its reset to this list and to
// shell_reset_for_run. State that a run hands to the next one (the settings
// store, the system data, the static areas) is not reset: a test that wants it
// clear clears it.
#pragma once

// Every unit below, in order, as at program start; then the disc reader's
// open step is connected to the loading screen, as shell_startup connects them
// in a module.
void shell_reset_for_run();

// Per unit. Tests may call one of them in the middle of a run.
void system_dialogs_reset();  // no dialog active, every wrapper idle with a clear block
void scene_manager_reset();   // no scene open or queued, no lock or hold-back, no frame or exit hook, the table's rows as built
void system_update_reset();   // no save asked for
void save_content_reset();    // the save content as constructed: no block, no saved copy, idle, empty header, no scene hook
void scene_table_reset();     // the scene table's rows as built
void window_mng_reset();      // the window resources released, no widget registered, no group
void popup_frame_reset();     // no popup frame closing
void message_manager_reset(); // every message slot free, no display mode, scale 1, no line spacing, no text object
void sprite_manager_reset();  // no sprite, packet or group in use, no run linked, nothing held back
void texture_manager_reset(); // every texture slot free, none bound
void savedata_utility_reset(); // the save-data utility idle as at load: no request, no phase, no refused start
void power_control_reset();   // the power state as constructed: no callback, not locked, not suspending, hold switch off
void callback_hold_reset();   // callbacks not held, no "CALLBACK_SEMA"
void system_modules_reset();  // no system module loaded (every record's id -1)
void handover_reset();        // no hand-over block refused, the header and checksum as constructed
void menu_se_reset();         // the menu sounds' rotation from voice 3, no reserved voice busy
void sound_scene_reset();     // the sound settings' hold count: nothing held
void shell_play_words_reset();  // the play-mode request none, no play ended by the pause menu
void result_screen_reset();   // the results prompt's strip scroll from 0, no results sound listener
void overlay_reset();         // no overlay and no list
void psx_draw_reset();        // every flag, counter and state of the draw as at start, the environments too
void psx_ot_reset();          // no table cleared: none remembered, length 0
void psx_env_reset();         // the environments and layout as at start
void psx_vram_reset();        // the emulated video memory and its CLUT store clear, as at load
void loading_screen_reset();  // not started, not ended, no progress
void psx_pad_reset();         // the pad layer as at start, key states included
void key_states_reset();      // the key states as at start
void play_recorder_reset();   // no play recorded, no evaluator, nothing fetched from the system data
void psx_sound_reset();       // every platform-layer sound slot free
void sound_api_reset();       // the flag and the master volumes as at load, the music and effect state too
void sound_api_master_reset();  // both master volumes 1.0
void se_reset();              // the effect mixer as at load
void pack_reset();            // no handle, directory, current member or lock
void disc_access_reset();     // no drive lock, slots free, no shutdown
void net_session_block_reset();  // the lockstep block as at start: no session, peers free, buffers, stores and error clear
void net_lobby_reset();       // the lobby and matching block as at start: no member, no group, lobby state 200
void lobby_scene_reset();     // the lobby's input gate closed, its settle counter and player count 0
void net_notices_reset();     // the status window and the notice closed, no link to the session, the shared menu's timer 0
