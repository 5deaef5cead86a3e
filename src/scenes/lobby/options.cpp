// The options panel and the question before leaving the game, with their two buttons in the top right corner.
#include "lobby/options_menu.h"
#include "scenes/lobby/lobby_scene.h"

namespace vellorin {
namespace {

// The question's title, its leaving button and the button at the foot of the options panel share
// these words, so a new wording changes them together.
constexpr Localized quit{.es = "Salir", .pt = "Sair", .en = "Quit"};

using Handler = void (OptionsMenu::*)();

// A round button with its name beneath. Its two children are the icon and the name.
Object& choice(Object& parent, OptionsMenu& menu, const char* name, Handler handler, Picture icon,
               const Localized& words) {
    // The handler is a member pointer called on the menu given here, so the same helper serves
    // sound, music and the languages. The face has to be built before its caption, because
    // addSwitches relies on the icon being the first child.
    Object& face = roundButton(parent, name, style::info, icon, {.size = {96, 96}}).onTap(menu, handler).object();
    // The face is 96 high and so ends 48 below its centre. The caption, 32 high at -66, runs from
    // -50 to -82 and clears it by 2.
    caption(face, words, text::body, {.at = {0, -66}, .size = {150, 32}});
    return face;
}

void addSwitches(Object& body, OptionsMenu& menu) {
    Object& line = row(body, {.at = {0, 118}, .gap = 80});
    // A switch keeps the image to change and then its off and on pictures, in that order. Here the
    // image is the icon, the first child of the face, so nothing may be put in front of the icon.
    // The icon starts with the "_on" picture.
    const auto toggle = [&](const char* name, Handler handler, const std::string& icon, const Localized& words) {
        Object& face = choice(line, menu, name, handler, icon + "_on", words);
        return OptionsMenu::Switch{face.children().front()->get<Image>(), icon + "_off", icon + "_on"};
    };
    menu.sound = toggle("b_Sound", &OptionsMenu::b_Sound, "icons/sound", {.es = "Sonido", .pt = "Som", .en = "Sound"});
    menu.music =
        toggle("b_Music", &OptionsMenu::b_Music, "icons/music", {.es = "Música", .pt = "Música", .en = "Music"});
}

void addLanguages(Object& body, OptionsMenu& menu) {
    Object& well = image(body, "ui/inset", {.at = {0, -62}, .size = {540, 168}}).object();
    Object& line = row(well, {.at = {0, 18}, .gap = 76});
    // Unlike the sound and music switches, a language swaps the picture of the face itself, plain
    // when off and confirm when on, and its flag stays as it is. The word is repeated for the
    // three languages, so that "Español" reads the same whichever language is in use.
    const auto language = [&](const char* name, Handler handler, Picture flag, std::string_view word) {
        Object& face = choice(line, menu, name, handler, flag, {word, word, word});
        return OptionsMenu::Switch{face.get<Image>(), style::plain.round, style::confirm.round};
    };
    menu.english = language("b_ActiveEnglish", &OptionsMenu::b_ActiveEnglish, "icons/flag_en", "English");
    menu.spanish = language("b_ActiveSpanish", &OptionsMenu::b_ActiveSpanish, "icons/flag_es", "Español");
    menu.portuges = language("b_ActivePortuges", &OptionsMenu::b_ActivePortuges, "icons/flag_pt", "Português");
}

Object& addExitQuestion(LobbyScene& lobby) {
    const Popup panel = popup(lobby.screens, "Exit", quit, {.size = {600, 330}});
    caption(panel.body,
            {.es = "¿Quieres salir del juego? Tu progreso está guardado.",
             .pt = "Quer sair do jogo? Seu progresso está salvo.",
             .en = "Leave the game? Your progress is saved."},
            text::body.sized(28), {.at = {0, 30}, .size = {480, 90}});
    Object& footer = row(panel.body, {.at = {0, -80}, .gap = 24});
    button(footer, "B_ExitGame", style::cancel, quit).onTap(lobby.manager, &LobbyManager::B_ExitGame);
    button(footer, "CloseExit", style::confirm, {.es = "Seguir", .pt = "Continuar", .en = "Stay"})
        .onTap(panel.root, &Object::hide)
        .onTap(lobby.manager, &LobbyManager::b_PlaySoundCloseMenu)
        .alsoOnBack();
    // The root is handed back because the power button of the lobby needs it to show the question.
    return panel.root;
}

}  // namespace

void addOptions(LobbyScene& lobby) {
    const Popup panel =
        popup(lobby.screens, "Options", {.es = "Opciones", .pt = "Opções", .en = "Options"}, {.size = {640, 540}});
    // The menu sits on the root of the pop-up, and the functions below fill in its switches. It
    // has to exist before them, since they bind their buttons to it.
    auto& menu = panel.root.add<OptionsMenu>();
    addSwitches(panel.body, menu);
    addLanguages(panel.body, menu);
    button(panel.body, "b_CloseGame", style::cancel, quit, {.at = {0, -196}, .size = {200, 66}})
        .onTap(lobby.manager, &LobbyManager::b_CloseGame);

    Button& gear = roundButton(lobby.panel, "b_OptionButton", style::plain, "icons/gear", {.at = {592, 318}});
    // The gear and the cross are bound to the same method, so opening and closing both go through
    // b_OptionButton, and a change there affects both buttons.
    for (Button* toggle : {&gear, &crossButton(panel.body, "b_OptionButton", {298, 248})}) {
        toggle->onTap(menu, &OptionsMenu::b_OptionButton).onTap(lobby.manager, &LobbyManager::b_PlaySoundCloseMenu);
    }
    menu.buttonOptions = gear.object();
    // The question is built here, while the handlers are being attached, and not at the tap. A tap
    // just shows the object that addExitQuestion returned.
    menu.buttonExit = roundButton(lobby.panel, "OpenExit", style::plain, "icons/power", {.at = {512, 318}})
                          .onTap(addExitQuestion(lobby), &Object::show)
                          .onTap(lobby.manager, &LobbyManager::b_PlaySoundCloseMenu)
                          .alsoOnBack()
                          .object();
}

}  // namespace vellorin
