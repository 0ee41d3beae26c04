// Stand-ins that do nothing, until the routines of pending_tm-records.h land.
#include "games/tallowmere/program/flow/pending_tm-records.h"

namespace tallowmere {

uint8_t music_option = 0;
void input_ports_register(uint8_t*, uint8_t*, uint8_t*) {}
void input_ports_update() {}
void dip_switches_apply() {}
void net_frame_hook() {}
void sound_command_process() {}
void sound_ring_reset() {}
void score_award_queue_reset() {}
void sound_command_push_f0() {}
void frame_inputs_update() {}
void class_records_clear() {}
void player_records_check() {}
void hiscore_display() {}

}  // namespace tallowmere
