// SDL's resources as owning handles, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace vellorin::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

template <class T>
T* need(T* resource, const std::string& otherwise) {
    if (!resource) fail(otherwise);
    return resource;
}

// Keeps parts of SDL started for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 parts) : parts_(parts), started_(SDL_InitSubSystem(parts) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(parts_);
    }

    explicit operator bool() const { return started_; }

private:
    Uint32 parts_;
    bool started_;
};

}  // namespace vellorin::sdl
