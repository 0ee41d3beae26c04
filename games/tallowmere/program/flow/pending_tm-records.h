// Routines of the input ports, the sound ring and the records that the
// kernel, the start-up and the game flow call (do-nothing stand-ins in
// pending_tm-records.cpp until those routines are in the tree).
#pragma once
#include <cstdint>

namespace tallowmere {

// Input ports and DIP switches (host functions of the port layer).
void input_ports_register(uint8_t* port_1p, uint8_t* port_2p, uint8_t* port_3p);
void input_ports_update();
void dip_switches_apply();
// The module's live game options (the music start reads the music option:
// 1 = the alternative music).
struct GameOptions {
    int32_t difficulty;
    int32_t option1;
    int32_t bonus_lives;
    uint8_t music_option;
};
extern GameOptions game_options;
// The wireless hook of the frame.
void net_frame_hook();

// Translated routines (arguments in M68kRegs).
void sound_command_process();   // the vertical blank's read of the sound ring
void sound_ring_reset();        // both rings empty
void score_award_queue_reset();
void sound_command_push_f0();   // queue 0xF0, all sound off
void frame_inputs_update();     // the play frame's inputs
void class_records_clear();
void hiscore_display();

}  // namespace tallowmere
