#include "testing/harness/program_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace harness {

std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ProgramRun run_program(const std::string& path, const std::vector<std::string>& args) {
    std::string cmd = shell_quote(path) + " --headless";
    for (const auto& a : args) cmd += " " + shell_quote(a);
    return run_command(cmd);
}

ProgramRun run_command(const std::string& command) {
    const std::string cmd = command + " 2>&1";
    ProgramRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p != nullptr && std::fgets(buf, sizeof buf, p) != nullptr) r.output += buf;
    const int status = p != nullptr ? pclose(p) : -1;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<std::string> start_words(const console::ProgramStartRecord& r) {
    std::vector<std::string> words;
    std::string w;
    for (uint8_t b : r.arguments) {
        if (b == 0) {
            words.push_back(w);
            w.clear();
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            w += hex;
        }
    }
    return words;
}

}  // namespace harness
