#include "testing/harness/run_console.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace harness {

namespace {

// Filled during static initialisation of the registering libraries.
std::vector<void (*)()>& run_start_work() {
    static std::vector<void (*)()> work;
    return work;
}

// The temporary folders this process made, removed when it exits: a test
// program makes hundreds of console runs, and their folders would otherwise
// stay behind in the system's temporary folder. Only the process that made
// them removes them (a forked child, such as a death test's, leaves them).
class TempDirs {
public:
    ~TempDirs() {
        if (getpid() != owner_) return;
        for (const std::string& d : dirs_) remove(d);
    }
    void add(const std::string& d) { dirs_.push_back(d); }
    // Removes a folder now, and forgets it.
    void drop(const std::string& d) {
        remove(d);
        std::erase(dirs_, d);
    }

private:
    static void remove(const std::string& d) {
        std::error_code ec;
        std::filesystem::remove_all(d, ec);
    }
    pid_t owner_ = getpid();
    std::vector<std::string> dirs_;
};

TempDirs& temp_dirs() {
    static TempDirs dirs;
    return dirs;
}

}  // namespace

void on_run_start(void (*work)()) { run_start_work().push_back(work); }

std::string temp_dir(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("shelf-" + tag + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    temp_dirs().add(pattern);
    return pattern;
}

console::RunConfig test_config() {
    console::RunConfig c;
    c.disc_dir = temp_dir("disc");
    c.memstick_dir = temp_dir("ms");
    c.host_dir = temp_dir("host");
    // A test that never ends in console time fails as a stall instead of
    // spinning until the test runner's time-out.
    c.time_limit_seconds = 3600;
    return c;
}

void write_file(const std::string& path, const void* data, size_t length) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(length));
}

std::string test_disc_dir() {
    const char* d = std::getenv("SHELF_TEST_DISC");
    return d != nullptr ? d : "build/default/testdisc";
}

console::RunResult run_console(const console::RunConfig& config, const std::function<void()>& body) {
    return console::run(config, [&body](int, char**) {
        for (void (*work)() : run_start_work()) work();
        body();
        return 0;
    });
}

console::RunResult run_console(const std::function<void()>& body) {
    const console::RunConfig config = test_config();
    const console::RunResult result = run_console(config, body);
    for (const std::string* d : {&config.disc_dir, &config.memstick_dir, &config.host_dir}) temp_dirs().drop(*d);
    return result;
}

}  // namespace harness
