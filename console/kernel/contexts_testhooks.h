// What tests see of the user contexts (contexts.h): the table with each
// context's state and how deep its stack has been used, the contexts still
// live, and the bytes of the stack pool handed out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

struct ContextInfo {
    int id;
    std::string name;
    std::string thread;      // the console thread it belongs to
    std::string state;       // "ready", "running", "suspended", "abandoned"
    uint32_t stack_size;
    uint32_t high_water;     // bytes of its stack used so far, from the top
};
// Every context of the run, by id.
std::vector<ContextInfo> contexts();
// The contexts that are not abandoned.
int live_contexts();
// Bytes of the stack pool handed out now (threads and contexts, guard pages
// included): what a run that leaks no stack keeps level.
size_t stack_pool_bytes_in_use();

}  // namespace console::test
