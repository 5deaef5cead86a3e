// All that the game needs of the device it runs on. A port implements these, hands them to the Engine, feeds it input
// and frame times, and gives it a Canvas to draw on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace vellorin {

class Assets {
public:
    virtual ~Assets() = default;
    // Null when there is none. The answer lives as long as the assets do.
    virtual const PictureInfo* picture(std::string_view name) = 0;
    // Of a clip such as "effects/chat" or "music/lobby"; empty when there is none. Music, which only loops, may answer
    // 0.
    virtual std::optional<Seconds> clipLength(std::string_view name) = 0;
};

// A voice is one audio source: it plays one clip at a time. Numbers are not reused.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void play(int voice, std::string_view clip, bool loop) = 0;
    virtual void stop(int voice) = 0;
};

enum class SystemLanguage { other, english, spanish, portuguese };

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

class Device {
public:
    virtual ~Device() = default;
    virtual LocalTime now() = 0;
    virtual SystemLanguage language() = 0;
    // How the device is held; at rest where there is no sensor. The first call switches the sensor on.
    virtual Quaternion attitude() = 0;
    virtual void setFrameRate(int framesPerSecond, bool verticalSync) = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    virtual void openUrl(std::string_view address) = 0;
    // For developers; a player never sees it.
    virtual void log(std::string_view line) = 0;
};

struct AnalyticsEvent {
    std::string name;
    std::string parameter, value;  // both empty for an event without a parameter
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void record(const AnalyticsEvent& event) = 0;
};

class InterstitialService;
class NotificationService;
class PurchasingService;
class VideoAdsService;

// The phone's services. Each has a header of its own.
struct Services {
    PurchasingService& purchasing;
    VideoAdsService& videoAds;
    InterstitialService& interstitials;
    NotificationService& notifications;
};

struct Host {
    Assets& assets;
    Speaker& speaker;
    Device& device;
    PreferenceStore& store;
    AnalyticsService& analytics;
    Services services;
};

}  // namespace vellorin
