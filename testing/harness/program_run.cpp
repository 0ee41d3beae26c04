/*
 * Runs programs either through a shell, reading a pipe until they end, or in the background by
 * fork and execv with the output in a file. Arguments for the shell are quoted word by word; execv
 * takes them unquoted. The process id from start_program goes to finish_program once, with the
 * same output path, because that call reaps the process.
 */
#include "testing/harness/program_run.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace harness {

std::string shell_quote(const std::string& s) {
    std::string q = "'";
    // No escape works inside single quotes, so a quote closes the string, adds an escaped quote
    // and reopens it: a'b becomes 'a'\''b'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ProgramRun run_command(const std::string& command) {
    const std::string cmd = command + " 2>&1";
    ProgramRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p != nullptr && std::fgets(buf, sizeof buf, p) != nullptr) r.output += buf;
    const int status = p != nullptr ? pclose(p) : -1;
    // When popen fails, the status of -1 does not count as a normal exit, so the code stays -1.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

namespace {

ProgramRun run_with_arguments(const std::string& path, const std::vector<std::string>& args, bool headless) {
    std::string cmd = shell_quote(path) + (headless ? " --headless" : "");
    for (const auto& a : args) cmd += " " + shell_quote(a);
    return run_command(cmd);
}

}  // namespace

ProgramRun run_program(const std::string& path, const std::vector<std::string>& args) {
    return run_with_arguments(path, args, true);
}

ProgramRun run_program_as_given(const std::string& path, const std::vector<std::string>& args) {
    return run_with_arguments(path, args, false);
}

int start_program(const std::string& path, const std::vector<std::string>& args, const std::string& output,
                  const std::vector<std::string>& env) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The setting survives execv; the signal comes when the thread that forked ends, so that
        // thread must outlive the program.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const std::string& e : env) putenv(strdup(e.c_str()));
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stream buffers
        // inherited from the test process.
        _exit(127);
    }
    return pid;
}

ProgramRun finish_program(int pid, const std::string& output, int seconds) {
    ProgramRun r{-1, ""};
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.output = "(killed: still running after " + std::to_string(seconds) + " s)\n";
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (status != -1 && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    std::ifstream in(output);
    // Appended, so that the note about a kill stays in front of the output.
    r.output += std::string(std::istreambuf_iterator<char>(in), {});
    return r;
}

std::vector<std::string> start_words(const console::ProgramStartRecord& r) {
    std::vector<std::string> words;
    std::string w;
    // A word is stored at its 0 byte: 41 42 00 gives \x41\x42, and a second 00 an empty word.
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
