// What the game is measured against: a bare SDL program that opens a window of 1280 x 720 and draws one background,
// fifteen symbols and three labels.
#pragma once

#include <vector>

#include "platform/desktop/sdl.h"

namespace vellorin {

class Floor {
public:
    Floor();

    // Returns once the frame is drawn to the end.
    void drawFrame();

private:
    sdl::Subsystem video_;
    sdl::Handle<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    sdl::Texture background_;
    std::vector<sdl::Texture> symbols_, labels_;
    int frame_ = 0;
};

}  // namespace vellorin
