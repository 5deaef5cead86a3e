/*
 * Appends each event to the file as one line of JSON, stamped with the device's time.
 */
#include "platform/desktop/analytics_file.h"

#include <nlohmann/json.hpp>

namespace vellorin {

void AnalyticsFile::record(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json line{{"time", formatTime(clock_.now())}, {"name", event.name}};
    if (!event.parameter.empty()) line.update({{"parameter", event.parameter}, {"value", event.value}});
    // Invalid UTF-8 is replaced; by default dump would throw.
    file_.append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace vellorin
