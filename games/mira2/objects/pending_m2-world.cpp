#include "games/mira2/objects/pending_m2-world.h"

namespace mira2 {

void map_a_stream() {}
void map_b_stream() {}
PhaseRoutine player_input_step() { return nullptr; }
void soldier_enter_a(const uint8_t*) {}
void soldier_enter_b(const uint8_t*) {}
void soldier_enter_c(const uint8_t*) {}
void enemy_bullet_fire(int, int, GameObject& shooter) { shooter.work[3] = 84; }
uint8_t map_block_at(const GameObject&, uint8_t& out) {
    out = 0;
    return 0;
}
int opening_finale(const uint8_t*) { return 0; }

}  // namespace mira2
