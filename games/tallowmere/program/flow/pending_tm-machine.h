// The object-pool and draw-list set-ups that a stage's set-up list runs
// (stand-ins in pending_tm-machine.cpp until those routines are in the tree).
#pragma once

namespace tallowmere {

void obj_pool_init_a();
void obj_pool_init_b();
void obj_pool_init_c();
void obj_pool_init_d();
void obj_pool_init_e();
void obj_pool_init_f();
void obj_pool_init_g();
void obj_pool_init_h();
void obj_pools_init_attacks();
void draw_list0_reset();
void draw_list4_reset();

}  // namespace tallowmere
