// The pieces from which every screen is put together. Each function adds one child to `parent` and gives back the part
// that a behaviour would be wired to; its object is `.object()`.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "platform/touch.h"
#include "profile/localized.h"
#include "scenes/widgets/style.h"

namespace vellorin {

// A size left out is the widget's natural one.
struct Place {
    Vec2 at;
    Vec2 size;
    float scale = 1;
};

Object& group(Object& parent, std::string name, Place place = {});
// A group that starts switched off.
Object& hiddenGroup(Object& parent, std::string name, Place place = {});

// Centres its children side by side, by their sizes, when it wakes.
struct RowPlace {
    Vec2 at;
    float gap = 16;
};
Object& row(Object& parent, RowPlace place);

Image& image(Object& parent, Picture picture, Place place = {});

// A label whose text a behaviour writes. Its size is the box that the text shrinks to fit.
Label& label(Object& parent, std::string initial, const TextLook& look, Place place = {});
// A fixed text in the player's language.
Object& caption(Object& parent, const Localized& words, const TextLook& look, Place place = {});
// An icon with a number to its right, together as wide as `place.size`.
Label& amount(Object& parent, Picture icon, std::string initial, Place place = {}, const TextLook& look = text::number);

// Buttons are named after the handler that does their work: "Collect", or numbered("ChangeBit", 10).
std::string numbered(std::string_view handler, int number);
Button& button(Object& parent, std::string name, const ButtonLook& look, const Localized& words, Place place = {});
// The bare plate, for a button that shows a price or a picture.
Button& blankButton(Object& parent, std::string name, const ButtonLook& look, Place place = {});
Button& roundButton(Object& parent, std::string name, const ButtonLook& look, Picture icon, Place place = {});
Button& pictureButton(Object& parent, std::string name, Picture picture, Place place = {});
// A button that is not seen.
Button& touchArea(Object& parent, std::string name, Place place);

// Takes every touch on the screen. A shade also darkens it.
Object& blocker(Object& parent, std::string name);
Object& shade(Object& parent, std::string name, float darkness = 0.72f);

// A framed panel over a shade, hidden until `root` is shown; it then springs up. Content goes into `body`.
struct Popup {
    Object& root;
    Object& body;
};
Popup popup(Object& parent, std::string name, Place place);
Popup popup(Object& parent, std::string name, const Localized& title, Place place);
// The cross at the panel's corner. It hides the pop-up, and so does the back key.
Button& closeButton(const Popup& panel, std::string name);
// The cross alone, for a panel that a behaviour closes.
Button& crossButton(Object& parent, std::string name, Vec2 at);
Object& ribbon(Object& parent, const Localized& title, Place place);

// Gives the fill, whose `fillAmount` is the progress.
Image& progressBar(Object& parent, Picture fill, Place place);

// The content's origin is the middle of its top edge (of its left edge, when horizontal).
ScrollList& scrollList(Object& parent, std::string name, Place place, float contentLength, bool horizontal = false);

// A hidden, tapping hand whose finger tip is at `at`. Unturned, it points up and a little to the left.
Object& hand(Object& parent, std::string name, Vec2 at, float turn = 0);

// Words that many screens use.
namespace words {
inline constexpr Localized collect{.es = "Cobrar", .pt = "Coletar", .en = "Collect"};
inline constexpr Localized collected{.es = "Cobrado", .pt = "Coletado", .en = "Collected"};
inline constexpr Localized next{.es = "Continuar", .pt = "Continuar", .en = "Continue"};
inline constexpr Localized start{.es = "Empezar", .pt = "Começar", .en = "Start"};
inline constexpr Localized buy{.es = "Comprar", .pt = "Comprar", .en = "Buy"};
inline constexpr Localized cancel{.es = "Cancelar", .pt = "Cancelar", .en = "Cancel"};
inline constexpr Localized halfPrice{.es = "Mitad de precio", .pt = "Metade do preço", .en = "Half price"};
inline constexpr Localized spinChest{.es = "Cofre Spin", .pt = "Baú Spin", .en = "Spin Chest"};
}  // namespace words

}  // namespace vellorin
