// One pick of a bonus game, whatever it looks like: a diamond, a vase, a barrel, a windmill, a blowfish or a bear. It
// holds the prize that the game drew for it, counts the player's touches, and reveals and reports the prize when won.
#pragma once

#include <array>
#include <optional>

#include "platform/graphics.h"
#include "slot/bonus/bonus_in_play.h"
#include "slot/bonus/bonus_rules.h"
#include "slot/bonus/pick_pieces.h"

namespace vellorin {

class Bonus;

class Diamante : public Behaviour {
public:
    PocketsGames thisPocketGame = PocketsGames::Fruit;
    Ref<Image> mySpriteRender;
    std::array<Picture, 3> status;     // vases and blowfish: intact, half broken, nearly broken
    Ref<Object> diamanteSeleccionado;  // the holder of the revealed prize
    Ref<Label> textMoney, textDiamonds, textStar;
    Ref<Object> coinImage, diamantImage, starImage;
    Template particulaEffect;   // of a finished pick
    Template particulaEffect2;  // of a hit
    Ref<Object> extraEffect;    // optional: shown by a win, but on a barrel by its wreck
    Ref<Object> extraEffect2;   // a barrel's wake
    Ref<Object> accesory;       // optional: worn until the pick is won
    Ref<RotationAspa> molinoParis;
    Ref<ParisDetector> colliderStar;

    // For the motions that the scene gives the pick.
    EventList readied, hit, won, missed;

    // Readies the pick for a new game.
    void ConfigurePrize(int currentMoney, int currentStars, int currentDiamonds, Bonus& bonus);
    // The touch ("load the prize into the bonus").
    void b_CargarElPremioEnElBonus();
    // Takes the pick out of play.
    void BlockDiamond() { setDone(true); }

    int touchesLeft() const { return touchALotOfTimes; }
    bool done() const { return yaFueTocado; }
    Prize prize() const { return prize_; }
    BonusInPlay::Pick state() const;
    // Shows the pick as a game left in the middle had left it, without reporting its prize again.
    void takeUp(BonusInPlay::Pick state);
    // Puts a piece that had appeared back on screen, drifting as it was, with the touches that it still needs.
    void takeUpAdrift(const BonusInPlay::Adrift& piece);

    void onContactEnter(Object& other) override;

private:
    void ResetDiamant();
    void CheckIfUpdateGrapics();
    void ShootEffectHit() { object().instantiate("Hit", particulaEffect2); }
    void DestroyBarril();
    void DestroyFish() { object().hide(); }

    void setDone(bool done);
    void win();
    void showPrize();
    void miss();

    Ref<Bonus> m_bonus;
    Prize prize_;
    bool yaFueTocado = false;  // done: won, missed or wrecked
    bool won_ = false;
    int touchALotOfTimes = 0;                              // touches still needed
    int midle = 0, tercie = 0;                             // the touches left at which it looks half and nearly broken
    std::optional<Vec3> originalPositionDiamantBackParis;  // where the prize holder rests
};

}  // namespace vellorin
