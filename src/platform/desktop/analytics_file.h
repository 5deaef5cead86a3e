// The desktop's stand-in for the analytics service. Nothing leaves the computer: each event is a line of JSON in a
// file.
#pragma once

#include "platform/desktop/rolling_file.h"
#include "platform/host.h"

namespace vellorin {

class AnalyticsFile : public AnalyticsService {
public:
    AnalyticsFile(const std::filesystem::path& file, Device& clock) : file_(file), clock_(clock) {}

    void record(const AnalyticsEvent& event) override;

private:
    RollingFile file_;
    Device& clock_;
};

}  // namespace vellorin
