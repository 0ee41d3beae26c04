// Our computer-opponent scripts of the first edition in the interpreter's
// format, one set that every character plays (the first edition's own
// scripts are character data not in the tree): behaviour 0's main script
// arms the reactions with a chance, closes in with a light punch and enters
// a sub-script; four sub-scripts
// (approach and punch, walk away, a jumping kick, approach and kick) and two
// reaction types (a punch or a kick of the opponent: step away).
#pragma once

#include "games/qv2/program/cpu/script_state.h"

namespace qv2 {

const ScriptTables& cpu_scripts(int character);

}  // namespace qv2
