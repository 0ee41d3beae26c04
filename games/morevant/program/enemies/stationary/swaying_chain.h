// The swaying chain enemy: the spawner (type 0x4E) makes a head (type 0x60)
// and n links (type 0x29) in n + 1 reserved slots, in ascending order, when
// the player is within its vertical range (not on stage 0) and enough slots
// are free; the tail (the last link) waits for the player within range,
// shows the chain and drops the head, then each link in turn (16 frames,
// then 19 apart), and stops them all together. Links destroy whatever hits
// them; the head, once landed, can be hurt, circles a point above link 1
// with a thrown shot it lets go at the full radius. Its death scores, bursts
// the links one after another and itself; far out of view, the chain is
// deleted. Each member tests hits only on the player's layer ($14C4).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kChainSpawnerType = 0x4E, kChainHeadType = 0x60, kChainLinkType = 0x29;
constexpr uint32_t kPlayerLayer = 0x14C4;

[[noreturn]] void xr_obj_sway_chain_spawner_start();
[[noreturn]] void xr_obj_sway_chain_head_start();
[[noreturn]] void xr_obj_sway_chain_link_start();
void xr_obj_sway_chain_head_hook();
void xr_obj_sway_chain_link_hook();
[[noreturn]] void xr_obj_sway_chain_head_death();
[[noreturn]] void xr_obj_sway_chain_link_death();
[[noreturn]] void xr_obj_sway_chain_body_run();
[[noreturn]] void xr_obj_sway_chain_tail_run();
void xr_obj_sway_chain_head_orbit_step();
// X = a slot: its pixel position = the current object's.
void xr_obj_copy_position_to();
void xr_obj_sway_step();
void xr_obj_set_layer_flags();
void xr_obj_sway_chain_show();
void xr_obj_hit_test_and_take_damage();
// The carried shot cancelled (+0x31 = 0xFF), only while the head still
// carries it.
void xr_obj_release_held_shot();
[[noreturn]] void xr_obj_burst_and_delete();

}  // namespace morevant
