/*
 * Runs a small loop of its own: showNotice() takes events, paints and presents about 20 times a
 * second until the notice's time is up or the player ends it. The texts sit in a table indexed by
 * Notice, and textOf() picks the language at each painting. paint() works from back to front, so
 * the background must come first.
 */
#include "platform/desktop/notice.h"

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/graphics.h"

namespace vellorin {
namespace {

struct Wording {
    std::string_view es, pt, en;
    Seconds shownFor;
};

// In the order of Notice's enumerators, whose values are the indices. With an entry out of place
// the wrong text shows, and with one too few at() throws.
constexpr std::array wordings{
    Wording{
        "Tu partida guardada estaba dañada, así que el juego empieza de nuevo.\nEl archivo dañado se conserva aquí:",
        "Seu jogo salvo estava danificado, então o jogo recomeça.\nO arquivo danificado foi guardado aqui:",
        "Your saved game was damaged, so the game starts afresh.\nThe damaged file is kept here:", 12s},
    Wording{"Vellorin ya está abierto con esta partida guardada.", "Vellorin já está aberto com este jogo salvo.",
            "Vellorin is already running with this saved game.", 3s},
    Wording{"No se puede guardar la partida: el disco está lleno o este archivo o carpeta es de solo lectura.\n"
            "Lo ya guardado está a salvo.",
            "Não é possível salvar o jogo: o disco está cheio ou este arquivo ou pasta é somente leitura.\n"
            "O que já foi salvo está seguro.",
            "The game cannot be saved: the disk is full or this file or folder is read-only.\n"
            "What was saved before is safe.",
            8s},
};

// A click that was meant for the game must not take the notice away unread.
constexpr Seconds shortestShowing = 1s;

std::string_view textOf(const Wording& wording) {
    const SystemLanguage language = desktopLanguage();
    return language == SystemLanguage::spanish      ? wording.es
           : language == SystemLanguage::portuguese ? wording.pt
                                                    : wording.en;
}

void paint(Canvas& canvas, AssetFolder& assets, std::string_view text, const std::string& where) {
    const auto picture = [&](std::string_view name, Vec2 at, float scale, Color color) {
        const PictureInfo* info = assets.picture(name);
        // A picture that is not found is left out, and the text still appears.
        if (!info) return;
        const Vec2 half = info->size * (scale / 2);
        const Quad quad = quadOf({at - half, at + half}, {}, color);
        canvas.drawQuads({info}, {&quad, 1});
    };
    picture("lobby/background", {}, 1, rgb(0x606060));
    picture("ui/logo", {0, 190}, 0.8f, {});
    canvas.drawText(text, {.size = 32, .wrap = true}, {{-600, -140}, {600, 40}}, {}, rgb(0xfff6dc));
    canvas.drawText(where, {.size = 26}, {{-600, -200}, {600, -150}}, {}, rgb(0xffd54a));
}

}  // namespace

bool showNotice(Window& window, AssetFolder& assets, Notice notice, const std::filesystem::path& where) {
    const Wording& wording = wordings.at(static_cast<std::size_t>(notice));
    FramePacer pacer;
    pacer.setRate(20);
    // The wait is in the step, so the first painting comes at once. A pass on time adds 0.05 s, so
    // 3 s is about 60 paintings.
    for (Seconds shown{}; shown < wording.shownFor; shown += std::chrono::duration<double>(pacer.wait())) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            // Releases count, not presses: a button pressed at 0.5 s and let go at 1.2 s ends the
            // notice, while a release at 0.8 s is taken off the queue and forgotten.
            if (shown > shortestShowing && (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYUP)) return true;
        }
        window.draw([&](Canvas& canvas) { paint(canvas, assets, textOf(wording), where.string()); });
        window.present();
    }
    return true;
}

}  // namespace vellorin
