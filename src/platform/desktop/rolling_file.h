// A file of lines that cannot grow without end: when it is full it becomes NAME.old, in place of the one before, and a
// new one is begun. Lines that cannot be written are dropped, as nothing depends on them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace vellorin {

class RollingFile {
public:
    explicit RollingFile(std::filesystem::path file, std::streamoff limit = 512 * 1024);

    void append(std::string_view line);

private:
    std::filesystem::path file_;
    std::streamoff limit_;
    std::ofstream stream_;
};

}  // namespace vellorin
