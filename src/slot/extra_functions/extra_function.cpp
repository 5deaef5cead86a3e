/*
 * Reads and checks stored scenery, and finds the symbols that a theme's rule applies to. A stored
 * text goes through parse, which splits it into a kind and numbers, and possible, which refuses
 * numbers outside that kind's limits; numbersOf and possibleScenery both rest on this. During play
 * checkEach takes the symbols one at a time, CheckTotal passes every matching cell to the theme's
 * landed, and landed may call turnWild, which hands the cell to UsePowerUps.
 */
#include "slot/extra_functions/extra_function.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <sstream>
#include <utility>

#include "platform/engine.h"
#include "profile/manager_sounds.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {
namespace {

// What each kind of scenery can show: a lit cell's life (-1 when dark) for each cell; whether the stage light is on,
// whether the dark phase runs, the spins left of each phase and the light; the stops left without a fire and each
// reel's fire's life; each reel's bubble's stop.
bool possible(std::string_view kind, const std::vector<int>& numbers) {
    const auto within = [&](std::size_t from, std::size_t to, int least, int most) {
        return std::all_of(numbers.begin() + static_cast<long>(from), numbers.begin() + static_cast<long>(to),
                           [=](int number) { return number >= least && number <= most; });
    };
    if (kind == ExtraFunction::litCellsKind) return numbers.size() == cellCount && within(0, cellCount, -1, 2);
    if (kind == ExtraFunction::stageLightsKind) {
        if (numbers.size() != 5 || !within(0, 2, 0, 1) || !within(2, 3, 1, 10) || !within(3, 4, 1, 5)) return false;
        // The glow spans two reels, so its first reel is at most reelCount - 2.
        if (!within(4, 5, 0, static_cast<int>(reelCount) - 2)) return false;
        const bool on = numbers[0] == 1, dark = numbers[1] == 1;
        // Dark, counting down; or lit, counting down; or between the two, before the light is chosen.
        if (dark) return !on && numbers[3] == 5;
        // The phase that is not running holds its full count: "1 0 10 3 0" passes, while "0 0 10 3
        // 0" fails, since a light that is off must have 5 spins to go.
        return numbers[2] == 10 && (on || numbers[3] == 5);
    }
    if (kind == ExtraFunction::firesKind) {
        if (numbers.size() != reelCount + 1 || !within(0, 1, 1, 3) || !within(1, reelCount + 1, -1, 5)) return false;
        // Fires lit together burn as long.
        std::vector<int> lives;
        std::ranges::copy_if(numbers | std::views::drop(1), std::back_inserter(lives),
                             [](int life) { return life >= 0; });
        // Two burning reels with lives 4 and 4 pass, 4 and 3 do not; no fire at all passes too.
        return lives.size() <= 2 && std::ranges::adjacent_find(lives, std::ranges::not_equal_to{}) == lives.end();
    }
    if (kind == ExtraFunction::bubblesKind) return numbers.size() == reelCount && within(0, reelCount, -1, 4);
    return false;
}

std::optional<std::pair<std::string, std::vector<int>>> parse(std::string_view stored) {
    std::istringstream in{std::string(stored)};
    std::string kind;
    if (!(in >> kind)) return std::nullopt;
    std::vector<int> numbers;
    std::string word;
    while (in >> word) {
        int number = 0;
        std::size_t used = 0;
        try {
            // stoi throws for a word that is no number or does not fit an int, and the catch turns
            // that into a refusal.
            number = std::stoi(word, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // "3x" is read as 3 with one of two characters used, and is refused. The size test ends an
        // overlong text early; possible checks the exact count.
        if (used != word.size() || numbers.size() > cellCount) return std::nullopt;
        numbers.push_back(number);
    }
    if (!possible(kind, numbers)) return std::nullopt;
    return std::pair{kind, numbers};
}

}  // namespace

bool ExtraFunction::possibleScenery(std::string_view stored) {
    return parse(stored).has_value();
}

std::string ExtraFunction::sceneryOf(std::string_view kind, std::span<const int> numbers) {
    std::string text(kind);
    // Kind fires with 3, -1 and 5 gives "fires 3 -1 5", which parse splits again at the spaces.
    for (const int number : numbers) text += ' ' + std::to_string(number);
    return text;
}

std::optional<std::vector<int>> ExtraFunction::numbersOf(std::string_view stored, std::string_view kind) {
    auto parsed = parse(stored);
    if (!parsed || parsed->first != kind) return std::nullopt;
    return std::move(parsed->second);
}

void ExtraFunction::CheckTotal(std::string_view carta, const Grid& lasCartasQueSalieron) {
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        if (lasCartasQueSalieron[rowOfCell(cell)][reelOfCell(cell)] == carta) landed(carta, cell);
    }
}

void ExtraFunction::checkEach(std::span<const std::string_view> symbols, const Grid& grid) {
    for (const std::string_view carta : symbols) CheckTotal(carta, grid);
}

void ExtraFunction::turnWild(std::size_t cell, int effect) {
    usoPowerUps->ConverToWildSceneary(cell, effect);
}

Object& ExtraFunction::anyPiece() const {
    // Needs at least one piece, and may pick one that is already shown.
    return *cardsEffects[static_cast<std::size_t>(randomRange(0, static_cast<int>(cardsEffects.size())))];
}

void ExtraFunction::playScenerySound() {
    ManagerSounds::instance->PlayExtraChanel(GameSounds::EffectScenary1);
}

void ExtraFunction::logCell(std::size_t cell) {
    logLine(">>>" + std::to_string(reelOfCell(cell)) + " " + std::to_string(rowOfCell(cell)));
}

}  // namespace vellorin
