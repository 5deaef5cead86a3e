// The names of the sound effects. A value is only a place in the loaded scene's list of clips: the lobby's list follows
// `MenuSounds` and a machine's `GameSounds`, so a menu sound asked for in a machine is the game sound of that number.
// The two agree on `buttonOk`, `turnThePage`, `chat` and `showCardAward`.
#pragma once

#include <array>
#include <string_view>

namespace vellorin {

// clang-format off
enum class MenuSounds {
    openChest, selectionOfTheAward, buttonOk, turnThePage, chat, showCardAward, raiseTurnCard, showCardAward2,
    theLastAward, levelUp, sendStar, closeMenu, watchSound, unlockedNewLevel, payCharacterWorked, payGoalsAward,
    itCanNot, upGradeCharacter, confirmButton, plinSound, iceChallenge,
};

inline constexpr auto menuSoundNames = std::to_array<std::string_view>({
    "openChest", "selectionOfTheAward", "buttonOk", "turnThePage", "chat", "showCardAward", "raiseTurnCard",
    "showCardAward2", "theLastAward", "levelUp", "sendStar", "closeMenu", "watchSound", "unlockedNewLevel",
    "payCharacterWorked", "payGoalsAward", "itCanNot", "upGradeCharacter", "confirmButton", "plinSound", "iceChallenge",
});

enum class GameSounds {
    pirinpinpin, SlotOn, buttonOk, turnThePage, chat, showCardAward, marimba, bonusFinishing, bonusStarting,
    destroySomeThing, impactSomeThing, impactSomeThing2, doblebonusChargedOne, doblebonusChargedAll, vipPassportUse,
    menuSound, sePuede, encastroDiamante, encastroDiamante2, putSomeThing, switch1, light02, fire03, skill03,
    normalPaySlot, itCanNot, raiseTurnCard, openChest, apearsCoin, bigWin, selectionOfTheAward, exploBigWin, aplause,
    aplauseBonus, saveChest, maxChest, bubbleBonusEffect, bubbleBonusPutStarEffect, bubbleBonusDone, bubbleBonusPay,
    PayChest, EffectScenary1, fire01PirateFlame, challengeCount, challengeInit, challengeMove, challengeFail,
    iceChallenge,
};

inline constexpr auto gameSoundNames = std::to_array<std::string_view>({
    "pirinpinpin", "SlotOn", "buttonOk", "turnThePage", "chat", "showCardAward", "marimba", "bonusFinishing",
    "bonusStarting", "destroySomeThing", "impactSomeThing", "impactSomeThing2", "doblebonusChargedOne",
    "doblebonusChargedAll", "vipPassportUse", "menuSound", "sePuede", "encastroDiamante", "encastroDiamante2",
    "putSomeThing", "switch1", "light02", "fire03", "skill03", "normalPaySlot", "itCanNot", "raiseTurnCard",
    "openChest", "apearsCoin", "bigWin", "selectionOfTheAward", "exploBigWin", "aplause", "aplauseBonus", "saveChest",
    "maxChest", "bubbleBonusEffect", "bubbleBonusPutStarEffect", "bubbleBonusDone", "bubbleBonusPay", "PayChest",
    "EffectScenary1", "fire01PirateFlame", "challengeCount", "challengeInit", "challengeMove", "challengeFail",
    "iceChallenge",
});
// clang-format on

static_assert(menuSoundNames.size() == static_cast<std::size_t>(MenuSounds::iceChallenge) + 1);
static_assert(gameSoundNames.size() == static_cast<std::size_t>(GameSounds::iceChallenge) + 1);

}  // namespace vellorin
