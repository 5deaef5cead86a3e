/*
 * Appends lines, flushing each, and checks the size before writing, so the last line may pass the
 * limit.
 */
#include "platform/desktop/rolling_file.h"

namespace vellorin {

RollingFile::RollingFile(std::filesystem::path file, std::streamoff limit)
    : file_(std::move(file)), limit_(limit), stream_(file_, std::ios::app) {}

void RollingFile::append(std::string_view line) {
    if (stream_.tellp() >= limit_) {
        std::error_code ignored;
        // If renaming fails, opening the file anew still empties it.
        std::filesystem::rename(file_, file_.string() + ".old", ignored);
        stream_ = std::ofstream(file_);
    }
    stream_ << line << std::endl;
}

}  // namespace vellorin
