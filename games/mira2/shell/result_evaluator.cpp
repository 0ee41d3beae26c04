// The result evaluator until the module's own is written: the shell's base
// evaluator, with its default score reading.
#include <new>

#include "shell/save/result_evaluator.h"

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) CResultEvaluator(); }
