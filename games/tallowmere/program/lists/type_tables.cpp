// The seven lists' type tables, one handler per type word in use (A: 0-136,
// B: 0-40, C: 0-92, D: 0-84, E: 0-40, F: 0-244, G: 0-8). A type whose handler
// is not built yet holds its list's stand-in.
#include <array>

#include "games/tallowmere/program/bosses/groups/acrobat_pair68.h"
#include "games/tallowmere/program/bosses/groups/arena_event80.h"
#include "games/tallowmere/program/bosses/arena_boss92.h"
#include "games/tallowmere/program/bosses/attached_striker84.h"
#include "games/tallowmere/program/bosses/boss_entry.h"
#include "games/tallowmere/program/bosses/groups/boss_grabber120.h"
#include "games/tallowmere/program/bosses/diving_boss.h"
#include "games/tallowmere/program/bosses/dropping_boss.h"
#include "games/tallowmere/program/bosses/falling_debris.h"
#include "games/tallowmere/program/bosses/groups/giant.h"
#include "games/tallowmere/program/bosses/grapple_boss.h"
#include "games/tallowmere/program/bosses/groups/hovering_trio64.h"
#include "games/tallowmere/program/bosses/hurling_brute116.h"
#include "games/tallowmere/program/bosses/layer_boss84.h"
#include "games/tallowmere/program/bosses/parry_boss44.h"
#include "games/tallowmere/program/bosses/groups/satellite_ring.h"
#include "games/tallowmere/program/bosses/scene_actors.h"
#include "games/tallowmere/program/bosses/stomping_boss104.h"
#include "games/tallowmere/program/bosses/striding_boss132.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/ending/script_actor.h"
#include "games/tallowmere/program/enemies/acrobat16.h"
#include "games/tallowmere/program/enemies/bobbing_flyer.h"
#include "games/tallowmere/program/enemies/raiders/brawler100.h"
#include "games/tallowmere/program/enemies/brawler8.h"
#include "games/tallowmere/program/enemies/raiders/clinging_leaper112.h"
#include "games/tallowmere/program/enemies/duelist28.h"
#include "games/tallowmere/program/enemies/throwers/edge_thrower.h"
#include "games/tallowmere/program/enemies/grabber20.h"
#include "games/tallowmere/program/enemies/grappler12.h"
#include "games/tallowmere/program/enemies/hit_dummy.h"
#include "games/tallowmere/program/enemies/throwers/item_thief.h"
#include "games/tallowmere/program/enemies/latching_creature.h"
#include "games/tallowmere/program/enemies/throwers/leaping_thrower.h"
#include "games/tallowmere/program/enemies/throwers/lobber.h"
#include "games/tallowmere/program/enemies/random_tactics.h"
#include "games/tallowmere/program/enemies/releasing_container.h"
#include "games/tallowmere/program/enemies/spacer.h"
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"
#include "games/tallowmere/program/enemies/vanisher24.h"
#include "games/tallowmere/program/items/equipment_upgrade.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/particles/particle_types.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/program/players/chain_object.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/message_windows.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/program/stage_objects/wave_controllers.h"

namespace tallowmere {

namespace {

// Gives a table with `unhandled` in every entry, over which the caller writes the handlers of its
// own types. An offset that no line sets still holds a routine this way, which matters because
// `type_handler` returns entries without a null test and `list_run` calls what it gets.
template <size_t N>
constexpr std::array<M68kRoutine, N> filled(M68kRoutine unhandled) {
    std::array<M68kRoutine, N> table;
    // The array is declared without an initializer, so its pointers have no defined value until
    // this fill; it has to come before any entry is read or the table is returned.
    table.fill(unhandled);
    return table;
}

// 35 entries take type words 0 to 136: the last is 136 / 4 = 34. Each of them is set below, so for
// list A `unhandled_type_a` is reached only by words past 136 or not a multiple of 4. The size
// stands both here and in `filled`, and the two must agree for the code to compile.
std::array<M68kRoutine, 35> g_types_a = [] {
    auto table = filled<35>(unhandled_type_a);
    // The indexes are written as type word / 4 to keep the type word readable. The division drops
    // a remainder, so a mistyped 30 / 4 would give 7 and replace the handler of type 28 without an
    // error. The array's operator[] is not required to check its range either, so a new highest
    // type needs a larger table first.
    table[0 / 4] = dropping_boss_update;
    table[4 / 4] = dummy_update;
    table[8 / 4] = brawler8_update;
    table[12 / 4] = grappler_update;
    table[16 / 4] = acrobat_update;
    table[20 / 4] = grabber_run;
    table[24 / 4] = vanisher_run;
    table[28 / 4] = duelist_run;
    table[32 / 4] = lobber_run;
    table[36 / 4] = squad_run;
    table[40 / 4] = spacer_run;
    table[44 / 4] = parry_boss_run;
    table[48 / 4] = diving_boss_run;
    table[52 / 4] = obj_type_a52;
    table[56 / 4] = obj_type_a56;
    table[60 / 4] = obj_type_a60;
    table[64 / 4] = hovering_trio64_update;
    table[68 / 4] = acrobat_pair68_update;
    table[72 / 4] = item_thief_run;
    table[76 / 4] = giant76_update;
    table[80 / 4] = edge_thrower_run;
    table[84 / 4] = attached_striker84_update;
    table[88 / 4] = swoop_grabber88_update;
    table[92 / 4] = arena_boss92_update;
    table[96 / 4] = leaping_thrower_run;
    table[100 / 4] = brawler100_update;
    table[104 / 4] = stomping_boss104_update;
    table[108 / 4] = orbiting_satellite108_update;
    table[112 / 4] = clinging_leaper112_update;
    table[116 / 4] = hurling_brute116_update;
    table[120 / 4] = boss_grabber120_update;
    table[124 / 4] = script_actor_run;
    table[128 / 4] = bobbing_flyer_run;
    table[132 / 4] = striding_boss132_update;
    table[136 / 4] = giant136_update;
    return table;
}();
// 11 entries for type words 0 to 40, each with a handler of its own.
std::array<M68kRoutine, 11> g_types_b = [] {
    auto table = filled<11>(unhandled_type_b);
    table[0 / 4] = pose_overlay_update_b0;
    table[4 / 4] = marker_update_b4;
    table[12 / 4] = falling_piece_update_b12;
    table[16 / 4] = turret_update_b16;
    table[20 / 4] = idle_part_update_b20;
    table[24 / 4] = turret_update_b24;
    table[28 / 4] = arm_update_b28;
    table[32 / 4] = sounding_piece_update_b32;
    table[36 / 4] = pose_overlay_update_b36;
    table[40 / 4] = one_shot_update_b40;
    // Type 8 fills entry 2, between the entries of types 4 and 12. The order of the lines has no
    // effect, as each sets a different entry.
    table[8 / 4] = emitter_update_b8;
    return table;
}();
// 24 entries for type words 0 to 92, with no gap: the last line sets 92 / 4 = 23.
std::array<M68kRoutine, 24> g_types_c = [] {
    auto table = filled<24>(unhandled_type_c);
    table[0 / 4] = missile_update_c0;
    table[4 / 4] = missile_update_c4;
    table[8 / 4] = missile_update_c8;
    table[12 / 4] = missile_update_c12;
    table[16 / 4] = missile_update_c16;
    table[20 / 4] = missile_update_c20;
    table[24 / 4] = missile_update_c24;
    table[28 / 4] = missile_update_c28;
    table[32 / 4] = missile_update_c32;
    table[36 / 4] = missile_update_c36;
    table[40 / 4] = missile_update_c40;
    table[44 / 4] = missile_update_c44;
    table[48 / 4] = missile_update_c48;
    table[52 / 4] = missile_update_c52;
    table[56 / 4] = missile_update_c56;
    table[60 / 4] = missile_update_c60;
    table[64 / 4] = missile_update_c64;
    table[68 / 4] = missile_update_c68;
    table[72 / 4] = missile_update_c72;
    table[76 / 4] = missile_update_c76;
    table[80 / 4] = missile_update_c80;
    table[84 / 4] = missile_update_c84;
    table[88 / 4] = missile_update_c88;
    table[92 / 4] = missile_update_c92;
    return table;
}();
// 22 entries for type words 0 to 84. Type 28 has no line, so entry 7 keeps `unhandled_type_d`: the
// word passes the range test in `type_handler`, and the table itself sends it to the routine that
// frees the slot.
std::array<M68kRoutine, 22> g_types_d = [] {
    auto table = filled<22>(unhandled_type_d);
    table[0 / 4] = stage_banner_update;
    table[4 / 4] = palette_script_update;
    table[8 / 4] = scenery_update;
    table[12 / 4] = wave_script_update;
    table[16 / 4] = ambush_spawner_update;
    table[20 / 4] = section_update;
    table[24 / 4] = obj_type_d24;
    table[32 / 4] = crate_update;
    table[36 / 4] = message_window_update;
    table[40 / 4] = wave_controller_update;
    table[44 / 4] = low_time_update;
    // Sets the six entries 12 to 17, for types 48, 52, 56, 60, 64 and 68. They count as handled
    // types: a slot with one of these words runs `stage_object_empty` and does not reach
    // `unhandled_type_d`, which would note and free it.
    for (int type = 48; type <= 68; type += 4) table[type / 4] = stage_object_empty;
    table[72 / 4] = side_spawner_update;
    table[76 / 4] = timed_wave_update;
    table[80 / 4] = arena_event_update;
    table[84 / 4] = layer_boss_update;
    return table;
}();
// 11 entries for type words 0 to 40. Type 28 is the one gap and keeps `unhandled_type_e`. The
// handlers of types 8, 32 and 40 also stand in list F's table, so a change to one of them has to
// suit slots of both lists.
std::array<M68kRoutine, 11> g_types_e = [] {
    auto table = filled<11>(unhandled_type_e);
    table[0 / 4] = spout_update;
    table[4 / 4] = particle_update;
    table[8 / 4] = jitter_update;
    table[12 / 4] = hit_flash_update;
    table[16 / 4] = spark_update;
    table[20 / 4] = burst_update;
    table[24 / 4] = shard_update;
    table[32 / 4] = hit_spark_update;
    table[36 / 4] = trail_update;
    table[40 / 4] = spinner_update;
    return table;
}();
// 62 entries for type words 0 to 244, as 244 / 4 = 61. A type 248 would need entry 62 and so a
// size of 63, in the declaration and in `filled` alike. The lines are not in order of type, so
// look through all of them before taking an offset as free.
std::array<M68kRoutine, 62> g_types_f = [] {
    auto table = filled<62>(unhandled_type_f);
    table[0 / 4] = obj_type_f0;
    table[4 / 4] = obj_type_f4;
    table[8 / 4] = vanish_puff_run;
    table[12 / 4] = obj_type_f12;
    table[16 / 4] = obj_type_f16;
    table[28 / 4] = obj_type_f28;
    table[52 / 4] = obj_type_f52;
    table[56 / 4] = obj_type_f56;
    table[60 / 4] = obj_type_f60;
    table[64 / 4] = obj_type_f64;
    table[68 / 4] = obj_type_f68;
    table[100 / 4] = obj_type_f100;
    table[104 / 4] = boss_controller_update_104;
    table[144 / 4] = obj_type_f144;
    table[200 / 4] = obj_type_f200;
    table[32 / 4] = fragment_update_32;
    table[72 / 4] = fragment_update_72;
    table[76 / 4] = obj_type_f76;
    table[80 / 4] = obj_type_f80;
    table[84 / 4] = obj_type_f84;
    table[88 / 4] = mark_update_88;
    table[92 / 4] = fragment_update_92;
    table[96 / 4] = fragment_update_96;
    table[108 / 4] = obj_type_f108;
    table[132 / 4] = overlay_update_132;
    table[136 / 4] = drip_update_136;
    table[156 / 4] = afterimage_update_156;
    table[164 / 4] = obj_type_f164;
    table[168 / 4] = obj_type_f168;
    table[172 / 4] = creature_update_172;
    table[180 / 4] = creature_update_180;
    table[184 / 4] = levelup_update_184;
    table[188 / 4] = fixed_overlay_update_188;
    table[220 / 4] = afterimage_update_220;
    table[224 / 4] = afterimage_update_224;
    table[228 / 4] = flock_update_228;
    table[232 / 4] = bird_update_232;
    // The same routine is entry 1 of list G's table, so it runs on slots of both lists.
    table[212 / 4] = item_update;
    table[20 / 4] = effect_update_20;
    table[24 / 4] = effect_update_24;
    table[36 / 4] = effect_update_36;
    table[40 / 4] = obj_type_f40;
    table[44 / 4] = hit_spark_update;
    table[48 / 4] = obj_type_f48;
    table[112 / 4] = effect_update_112;
    table[116 / 4] = effect_update_116;
    table[120 / 4] = effect_update_120;
    table[124 / 4] = effect_update_124;
    table[128 / 4] = effect_update_128;
    table[140 / 4] = blast_update_140;
    table[148 / 4] = effect_update_148;
    table[152 / 4] = obj_type_f152;
    // Shared with list E, where the type word is 8: a type word has a meaning only together with
    // its list.
    table[160 / 4] = jitter_update;
    table[176 / 4] = score_figure_update_176;
    table[192 / 4] = effect_update_192;
    table[196 / 4] = obj_type_f196;
    table[204 / 4] = effect_update_204;
    table[208 / 4] = effect_update_208;
    table[216 / 4] = spinner_update;
    table[240 / 4] = chain_piece_update_240;
    // The one entry named by a constant. The numbered lines cover each type from 0 to 240, which
    // leaves only 244 without one; any other value of `kChainType` within the table would take
    // over or lose an entry set by a numbered line.
    table[kChainType / 4] = chain_object;
    table[236 / 4] = random_tactics_update;
    return table;
}();
// Written out without `filled`, as types 0, 4 and 8 each have a handler. If the size grew without
// a routine for the new entry, that entry would be null, not `unhandled_type_g`, and the runner
// would call it.
std::array<M68kRoutine, 3> g_types_g = {orb_update, item_update, upgrade_update};

// Takes the entry count from the array's own type, so the range test in `type_handler` follows a
// change of table size without a second number to keep in step. Only the table's address is
// stored, not a copy: the array must live as long as the info, and a routine written through
// `handlers` is what the next lookup returns.
template <size_t N>
constexpr ObjectListInfo info(char letter, uint16_t first, uint16_t slots, std::array<M68kRoutine, N>& table,
                    M68kRoutine unhandled) {
    return {letter, first, slots, table.data(), static_cast<uint16_t>(N), unhandled};
}

// The order must be that of `ObjectList`, as `object_list` uses the enumerator as the index. The
// number after the first slot is the slot count, not the size of the type table: list F has 50
// slots and 62 types. At 128 bytes a slot its 50 slots take 6400 bytes (0x1900), which from 0xF300
// ends just below 0x10C00. A count larger than the list's area would make the runner read other
// memory as slots.
ObjectListInfo g_lists[kObjectListCount] = {
    info('A', kListASlots, 32, g_types_a, unhandled_type_a), info('B', kListBSlots, 16, g_types_b, unhandled_type_b),
    info('C', kListCSlots, 40, g_types_c, unhandled_type_c), info('D', kListDSlots, 20, g_types_d, unhandled_type_d),
    info('E', kListESlots, 32, g_types_e, unhandled_type_e), info('F', kListFSlots, 50, g_types_f, unhandled_type_f),
    info('G', kListGSlots, 10, g_types_g, unhandled_type_g),
};

}  // namespace

// Maps a to 0 and g to 6 with no range check, so only the seven enumerators may be passed. The
// result refers to the shared entry itself, and a change made through it holds for later passes of
// that list's runner.
ObjectListInfo& object_list(ObjectList list) { return g_lists[static_cast<int>(list)]; }

}  // namespace tallowmere
