// Stand-ins that do nothing, until the routines of pending_tm-machine.h land.
#include "games/tallowmere/program/flow/pending_tm-machine.h"

namespace tallowmere {

void obj_pool_init_a() {}
void obj_pool_init_b() {}
void obj_pool_init_c() {}
void obj_pool_init_d() {}
void obj_pool_init_e() {}
void obj_pool_init_f() {}
void obj_pool_init_g() {}
void obj_pool_init_h() {}
void obj_pools_init_attacks() {}
void draw_list0_reset() {}
void draw_list4_reset() {}

}  // namespace tallowmere
