// The computer as the game's device: its clock, language, tilt sensor, screen saver and browser, and a log in a file.
#pragma once

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/rolling_file.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/window.h"
#include "platform/host.h"

namespace vellorin {

SystemLanguage desktopLanguage();

class DesktopDevice : public Device {
public:
    DesktopDevice(Window& window, const std::filesystem::path& logFile);

    // Sleeps until the next frame is due, and gives the seconds since the one before.
    double waitForFrame() { return pacer_.wait(); }
    // To be called when the window may have come to another monitor.
    void matchMonitor();

    LocalTime now() override;
    SystemLanguage language() override { return desktopLanguage(); }
    Quaternion attitude() override;
    void setFrameRate(int framesPerSecond, bool verticalSync) override;
    void keepScreenAwake(bool awake) override;
    void openUrl(std::string_view address) override;
    void log(std::string_view line) override;

private:
    Window& window_;
    RollingFile log_;
    FramePacer pacer_;
    int frameRate_ = 60;
    bool verticalSync_ = true;
    std::optional<sdl::Subsystem> sensors_;
    sdl::Handle<SDL_Sensor, SDL_SensorClose> accelerometer_;
};

}  // namespace vellorin
