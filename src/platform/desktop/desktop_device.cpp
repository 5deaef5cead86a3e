/*
 * Answers the game's requests to its device through SDL and the system clock. The frame rate asked
 * for sets the pacer and, together with the monitor's refresh rate, decides on vertical sync, so
 * either change has to go through matchMonitor. The tilt sensor is opened at the first question
 * about attitude.
 */
#include "platform/desktop/desktop_device.h"

#include <cmath>
#include <ctime>

namespace vellorin {
namespace {

SDL_Sensor* openAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    return nullptr;
}

// The shortest turn from lying flat to the way the device is held, given which way is up as the device sees it.
Quaternion tiltOf(const std::array<float, 3>& up) {
    const auto [x, y, z] = up;
    // Adding the length to z gives the half-angle form of the turn without trigonometry. For up =
    // (0, 1, 0), w is 1 and norm about 1.414, giving 0.707 for x and w: a quarter turn about x.
    const float w = std::hypot(x, y, z) + z;
    const float norm = std::hypot(x, y, w);
    // The norm is 0 without a reading, and also exactly upside down, where no one turn is the
    // shortest.
    return norm > 0 ? Quaternion{y / norm, -x / norm, 0, w / norm} : Quaternion{};
}

}  // namespace

SystemLanguage desktopLanguage() {
    const sdl::Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // Only the first preferred language counts; if there is none, the result is other.
    const std::string_view code = locales && locales->language ? locales->language : "";
    if (code == "en") return SystemLanguage::english;
    if (code == "es") return SystemLanguage::spanish;
    if (code == "pt") return SystemLanguage::portuguese;
    return SystemLanguage::other;
}

DesktopDevice::DesktopDevice(Window& window, const std::filesystem::path& logFile) : window_(window), log_(logFile) {
    matchMonitor();
}

// Waiting for a slower monitor would slow the game down.
void DesktopDevice::matchMonitor() {
    // The margin of 1 lets a monitor that reports 59 serve a rate of 60.
    window_.setVerticalSync(verticalSync_ && window_.refreshRate() >= frameRate_ - 1);
}

LocalTime DesktopDevice::now() {
    using namespace std::chrono;
    const auto moment = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset belongs to this very moment, so daylight saving is included.
    return LocalTime(floor<milliseconds>(moment.time_since_epoch()) + seconds(local.tm_gmtoff));
}

Quaternion DesktopDevice::attitude() {
    // The subsystem object stays in place even if it failed to start, so a computer without
    // sensors is tried only once.
    if (!sensors_ && sensors_.emplace(SDL_INIT_SENSOR)) accelerometer_.reset(openAccelerometer());
    std::array<float, 3> up{};
    if (accelerometer_) SDL_SensorGetData(accelerometer_.get(), up.data(), static_cast<int>(up.size()));
    return tiltOf(up);
}

void DesktopDevice::setFrameRate(int framesPerSecond, bool verticalSync) {
    frameRate_ = std::max(framesPerSecond, 1);
    verticalSync_ = verticalSync;
    pacer_.setRate(frameRate_);
    matchMonitor();
}

void DesktopDevice::keepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::openUrl(std::string_view address) {
    const std::string url(address);
    if (url.empty() || SDL_OpenURL(url.c_str()) != 0) log("The address '" + url + "' cannot be opened");
}

void DesktopDevice::log(std::string_view line) {
    log_.append(formatTime(now()) + " " + std::string(line));
}

}  // namespace vellorin
