/*
 * Runs a command as a separate process whose input, output and errors are files in a folder of its
 * own. The constructor starts it, read gives what a stream's file holds so far, and status and
 * stop wait for the end. The exit status is collected once and kept, and the destructor stops the
 * process before the folder is given up.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace vellorin {

using namespace std::chrono_literals;

// Looks at once and then every 20 ms, and answers false if 90 s pass first.
bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const std::string& input) {
    const auto& folder = streams_.path();
    // The temporary stream closes at the end of this statement, so the input is complete on disk
    // before the process opens it.
    std::ofstream(folder / "input") << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder / "input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "errors").c_str(), O_WRONLY | O_CREAT, 0600);

    // Starting through env finds the command on the path and lets it begin with NAME=value
    // settings. A command that does not exist therefore shows in the exit status, not as a failure
    // to start.
    std::vector<const char*> words{"env"};
    for (const std::string& word : command) words.push_back(word.c_str());
    words.push_back(nullptr);
    const int failure = posix_spawnp(&id_, "env", &files, nullptr, const_cast<char**>(words.data()), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw std::runtime_error("no process can be started");
}

Process::~Process() {
    stop();
}

int Process::status() {
    const auto ended = [this] {
        // The system hands over an ended child only once, so later calls must answer from status_.
        if (int how = 0; status_ < 0 && waitpid(id_, &how, WNOHANG) == id_) {
            // A death by signal is told as a shell does: SIGKILL, 9, gives 137.
            status_ = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
        }
        return status_ >= 0;
    };
    if (!eventually(ended)) {
        kill(id_, SIGKILL);
        eventually(ended);
    }
    return status_;
}

int Process::stop() {
    // Once the status is collected the system may give the id to another process, which must not
    // get this signal.
    if (status_ < 0) kill(id_, SIGTERM);
    return status();
}

std::string Process::read(const char* stream) const {
    std::ostringstream text;
    text << std::ifstream(streams_.path() / stream).rdbuf();
    return text.str();
}

}  // namespace vellorin
