// Reading the current fighter's script of its level: one byte, one command,
// and the forward skip of the tests. Scripts are bounded here: a level
// outside 0..3, a position outside the 256 bytes of a script, a byte that is
// no command, a skip that meets a restart or leave command, or a fetch that
// reads on without reaching an action are data errors. A data error is
// reported and ends the script in use: a reaction script (levels 2, 3) reads
// 0x80 and ends; a sub-script reads 0x84 and goes back to the main script; the
// main script reads a wait on delay slot 0 (0x00 0x00 0x00 0x00) and starts
// again from its first command at the next fetch. The game task goes on.
#pragma once
#include <cstdint>

namespace galvo {

struct FighterRecord;

constexpr int kAiScriptLimit = 256;      // every script is shorter
constexpr int kAiFetchByteLimit = 1024;  // bytes one fetch may read

enum class AiDataError : uint8_t {
    none,
    level,        // ai_level outside 0..3
    no_script,    // the level has no script
    position,     // a read or skip outside the script's 256 bytes
    command,      // a byte that is no command where a command is read
    skip_flow,    // a forward skip met a restart or leave command
    fetch_loop,   // one fetch read more than kAiFetchByteLimit bytes
    threat_kind,  // a threat kind the side's threat table has no entry for
};

// Data errors so far, and the last one (tests and the diagnostics read them).
extern uint32_t ai_data_error_count;
extern AiDataError ai_last_data_error;

// Reports a data error of the current fighter and latches the reader: until
// the next ai_fetch_begin every read gives the end of the script in use.
void ai_data_error(AiDataError what);

// The start of a fetch: clears the latch and the fetch's byte count.
void ai_fetch_begin();

// The script and the position of `level` on the fighter (null for a level
// outside 0..3).
const uint8_t* ai_script_of(const FighterRecord& f, int level);
int16_t* ai_position_of(FighterRecord& f, int level);

// The byte at the position of the current fighter's level; the position
// advances by one.
uint8_t ai_next_byte();
// ai_next_byte, which must be a command (0x00-0x0F or 0x80-0xC7).
uint8_t ai_next_command();
// From the position on, steps over whole commands until the command `end`
// and leaves the position after it.
void ai_skip_to(uint8_t end);
// Steps the position over `count` bytes (the throw commands' refusals and
// look-back), bounded as every read is; nothing once the fetch has failed.
void ai_skip_bytes(int count);

}  // namespace galvo
