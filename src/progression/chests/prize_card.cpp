/*
 * Fills a prize card with the words and pictures of one currency. The currency is held by the
 * informative bar alone, and `look()` reads it there, so the card and its burst follow whatever
 * the bar was last set to.
 */
#include "progression/chests/prize_card.h"

namespace vellorin {
namespace {

struct CurrencyWords {
    Localized name, balance;
};

// By `Consumibles`.
constexpr std::array<CurrencyWords, 3> currencyWords{{
    {{.es = "Monedas", .pt = "Moedas", .en = "Coins"}, {.es = "Tus monedas", .pt = "Suas moedas", .en = "Your coins"}},
    {{.es = "Diamantes", .pt = "Diamantes", .en = "Diamonds"},
     {.es = "Tus diamantes", .pt = "Seus diamantes", .en = "Your diamonds"}},
    {{.es = "Estrellas", .pt = "Estrelas", .en = "Stars"},
     {.es = "Tus estrellas", .pt = "Suas estrelas", .en = "Your stars"}},
}};

// The value indexes the table unchecked, so the entries must match the enum in order and number.
const CurrencyWords& wordsFor(Consumibles currency) {
    return currencyWords[static_cast<std::size_t>(currency)];
}

}  // namespace

Localized currencyName(Consumibles currency) {
    return wordsFor(currency).name;
}

Localized balanceName(Consumibles currency) {
    return wordsFor(currency).balance;
}

void PrizeCard::set(Consumibles currency, int amount) {
    // A count still running belongs to the former prize and must end before the bar changes.
    finishCount();
    // Must come before the first `look()`, which chooses by the bar's currency.
    informativeBar->SetType(currency);
    informativeBar->SetHowMuchIHaveToPay(amount);
    imageBar->picture = look().icon;
    textBar->text = balanceName(currency).str();
    imageCardAward->picture = look().card;
    imageIconAward->picture = look().heap;
    textMeshCountAward->text = "+" + std::to_string(amount);
    textMeshCountAward->style.shade = look().ink;
}

void PrizeCard::celebrate() {
    informativeBar->B_ShootEffectAdd();
    if (informativeBar->dontShow) return;
    // Hidden first because the burst plays on being shown; one already visible would not start
    // again.
    look().fountain->hide();
    look().fountain->show();
}

void PrizeCard::finishCount() {
    if (informativeBar->counting()) informativeBar->FinishEffect();
}

}  // namespace vellorin
