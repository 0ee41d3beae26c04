// The layout of a character's computer-play block as its computer-driven
// module enters it into the side's FighterTable (words 21 to 32), and the
// check of a whole block: every script a choice list can name is well formed.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/cpu/script_reader.h"

namespace galvo {

struct FighterTable;

constexpr int kCpuChoicesAWord = fighter_table_word::cpu_choices_a;  // threat table: pairs by threat kind
constexpr int kCpuScriptsWord = fighter_table_word::cpu_scripts;  // main scripts by `cpu_aggression`
constexpr int kCpuScriptChoicesWord = fighter_table_word::cpu_script_choices;  // sub-script sets by `cpu_aggression`
constexpr int kCpuChoicesBWord = fighter_table_word::cpu_choices_b;  // opportunity table: pairs by kind 0..4
constexpr int kCpuAggressions = 8;
constexpr int kAiChoices = 32;             // one half of a choice list

// One entry of the threat and opportunity tables: the 32-bit addresses of a
// choice list and of its list of scripts.
struct AiChoicePair {
    uint32_t choices;
    uint32_t scripts;
};
static_assert(sizeof(AiChoicePair) == 8);

// Main scripts and sub-scripts (headers 0x62, 0x64), or threat and
// opportunity scripts (header 0x02, an optional flag byte).
enum class AiScriptRole : uint8_t { main, sub, reaction };

// Walks one script as the fetch reads it: a header, then whole commands up to
// the first restart or leave command (0x80 to 0x86), shorter than 256 bytes;
// every forward test finds its end command before any flow command; a 0x90,
// 0xC4 or 0xC6 is followed by the command it needs; wait kinds and 0xAE
// conditions exist. Gives none or the first fault, and the length in bytes.
AiDataError ai_script_check(const uint8_t* script, AiScriptRole role, int* length = nullptr);

// Checks a side's block for `character`: every table present, the threat
// table's kinds (64, 63 for character 9), the 64-byte choice lists of the
// low-vitality kinds, every choice naming a script, every script well formed.
AiDataError cpu_script_data_check(const FighterTable& table, int character);

}  // namespace galvo
