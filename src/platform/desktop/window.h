// A window with its canvas: the player's, or one that exists only in memory for the tools.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/desktop/viewport.h"

struct SDL_Window;

namespace vellorin {

class AssetFolder;

class Window {
public:
    enum class Kind { onScreen, inMemory };

    // Throws when there is no display.
    Window(const AssetFolder& assets, Kind kind, Vec2 size = screenSize);
    ~Window();

    void draw(const std::function<void(Canvas&)>& paint);
    void present();
    // Returns once every pixel of what was drawn has been worked out.
    void finish();
    // Returns once the pictures that were drawn enlarged are ready at their sharpest.
    void finishLoading();
    void savePng(const std::filesystem::path& file);

    void setVerticalSync(bool synchronised);
    // Of its monitor; 0 when unknown.
    int refreshRate() const;
    bool minimised() const;
    // In the units of pointer events, which on a dense screen are larger than pixels.
    Viewport pointerViewport() const;

private:
    SDL_Window* handle() const;

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vellorin
