// Marks a shell function that a module (or a later part of the shell) may
// replace: the shell's definition is a weak default, and a strong definition
// with the same name elsewhere in the program takes its place at link time.
#pragma once

#define SHELL_REPLACEABLE __attribute__((weak))
