// Another program, run for a test. It is killed when this goes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/temp_folder.h"

namespace vellorin {

// Asks again and again, in real time; false if the answer is still no after a minute and a half.
bool eventually(const std::function<bool()>& condition);

class Process {
public:
    // `command` goes through env(1), so it may begin with NAME=VALUE and -u NAME.
    explicit Process(const std::vector<std::string>& command, const std::string& input = {});
    Process(const Process&) = delete;
    ~Process();

    // Waits for its end. Death by a signal reads as 128 and the signal's number.
    int status();
    // Asks it to end, as closing its window would.
    int stop();

    std::string output() const { return read("output"); }
    std::string errors() const { return read("errors"); }

private:
    std::string read(const char* stream) const;

    TempFolder streams_;
    pid_t id_ = 0;
    int status_ = -1;
};

}  // namespace vellorin
