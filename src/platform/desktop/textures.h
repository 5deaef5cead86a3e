// The pictures as textures. Each is loaded when it is first drawn, at the density that the window needs, and dropped
// when it has not been drawn for a while. Smaller copies keep a picture smooth when it is drawn well below its size.
// A picture that is drawn enlarged gets its denser copy too, read in the background so that no frame waits for it,
// and a picture that is to be kept ready is read in the same way.
#pragma once

#include <future>
#include <map>
#include <vector>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/sdl.h"

namespace vellorin {

// How textures hold their transparency. Colours multiplied by their alpha filter without dark fringes; SDL's software
// renderer cannot blend those, but does not filter either.
class AlphaFormat {
public:
    explicit AlphaFormat(SDL_Renderer* renderer);

    bool premultiplied() const { return premultiplied_; }
    SDL_BlendMode mode(Blend blend) const;
    SDL_Color vertexColor(Color color) const;

private:
    bool premultiplied_;
};

sdl::Texture makeTexture(SDL_Renderer* renderer, int width, int height);

class Textures {
public:
    struct Sheet {
        std::vector<sdl::Texture> levels;  // each half the size of the one before
        int density = 1;                   // of the first
        bool sharpens = false;             // a denser copy would look better, and has not been sent for
        std::future<sdl::Surface> denser;
        std::future<sdl::Surface> awaited;  // the first copy, while there are no levels yet
        Rect solid;                         // the part in the middle that is wholly opaque, as a Quad's source
        std::uint64_t lastDrawn = 0;
    };

    Textures(SDL_Renderer* renderer, const AssetFolder& assets, AlphaFormat format);

    void beginFrame(float windowScale);
    // `magnification` is the window's pixels to each one of the picture's own size.
    const Sheet& sheet(const PictureInfo& picture, bool grey, float magnification);
    SDL_Texture* level(const Sheet& sheet, float magnification) const;
    void keepReady(const PictureInfo& picture);
    // Waits for the denser copies that are being read.
    void finishLoading();

private:
    std::future<sdl::Surface> read(std::launch when, const PictureInfo& picture, int density, bool grey) const;
    Sheet sheetOf(const PictureInfo& picture, sdl::Surface surface) const;
    sdl::Texture upload(const SDL_Surface& surface) const;
    void adoptDenser(Sheet& sheet) const;

    SDL_Renderer* renderer_;
    const AssetFolder& assets_;
    AlphaFormat format_;
    std::map<std::pair<const PictureInfo*, bool>, Sheet> sheets_;
    std::uint64_t frame_ = 0;
    int density_ = 1;
};

}  // namespace vellorin
