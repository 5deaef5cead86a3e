// The canvas of the desktop. A frame is gathered first and sent to SDL at its end, in as few batches as its order
// allows. Without a graphics card the cost is in the pixels filled, so whatever lies outside the clip or under an
// opaque background is left out, and what is opaque is drawn without blending.
#pragma once

#include <tuple>

#include "platform/desktop/glyph_atlas.h"
#include "platform/desktop/text_layout.h"
#include "platform/desktop/viewport.h"

namespace vellorin {

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const AssetFolder& assets);

    void beginFrame(Viewport viewport);
    void endFrame();
    void finishLoading() { textures_.finishLoading(); }

    void drawQuads(const Brush& brush, std::span<const Quad> quads) override;
    void drawText(std::string_view text, const TextStyle& style, const Rect& box, const Transform& toWorld,
                  Color color) override;
    void setClip(std::optional<Rect> world) override;
    void keepReady(const PictureInfo& picture) override { textures_.keepReady(picture); }

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode mode;
        SDL_Rect clip;
        int vertices = 0;
    };
    struct KeptLayout {
        TextLayout layout;
        bool drawnLately = true;
    };
    // The text, font, size, alignment, wrapping, outline and the box's width and height.
    template <class Text>
    using LayoutKey = std::tuple<Text, Font, float, Align, bool, float, float, float>;

    void dropWhatIsUnder(const Rect& opaque);
    void addPiece(SDL_Texture* texture, SDL_BlendMode mode, const Quad& quad, bool grey);
    // Corners are in window pixels, in the order of a Quad's. The lower edge is `foot`, the upper `head`.
    void addQuad(SDL_Texture* texture, SDL_BlendMode mode, const std::array<Vec2, 4>& corners, const Rect& source,
                 Color foot, Color head);
    const TextLayout& layoutOf(std::string_view text, const TextStyle& style, Vec2 box);
    bool holdsSteady(float pixelSize);

    SDL_Renderer* renderer_;
    AlphaFormat format_;
    Textures textures_;
    GlyphAtlas atlas_;
    std::map<LayoutKey<std::string>, KeptLayout, std::less<>> layouts_;
    std::vector<float> textSizes_, lastTextSizes_;

    Viewport viewport_;
    Transform toWindow_;
    Rect clip_;  // in the layout
    SDL_Rect clipPixels_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
    bool covered_ = false;  // something opaque fills the whole window
    std::uint64_t frame_ = 0;
};

}  // namespace vellorin
