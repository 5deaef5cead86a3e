#include "results/result_lists.h"

#include <algorithm>
#include <array>

#include "results/catalogue.h"
#include "results/grid_names.h"

namespace vellorin {
namespace {

// What a character is lucky with, and how lucky: a better card keeps more of the generous grids.
enum class Luck { wild, bonus, freeGames };
enum class Rank { bronze, silver, gold };
using enum Luck;
using enum Rank;

struct Character {
    std::string_view name;
    Luck luck;
    Rank rank;
};

// A spin with a B variant. The plain grid goes to characters of this luck and at least this rank, B to all others.
struct Variant {
    int family;
    int spin;
    Luck luck;
    Rank rank = bronze;
};

// Near misses of the character's luck that the fleecing tanda puts in after one of its grids.
struct NearMiss {
    int after;
    int number;
    bool forFreeGames = true;
};

// clang-format off
constexpr Character characters[] = {
    {"Calvin", wild, bronze},          {"Bambi", wild, silver},          {"Trevor", wild, gold},
    {"Kit", wild, bronze},             {"Gary", wild, silver},           {"Carrie", wild, gold},
    {"Wanda", bonus, bronze},          {"Debora Mehora", bonus, silver}, {"Carlotta", bonus, gold},
    {"Gina", bonus, bronze},           {"Ralph", bonus, silver},         {"Rebecca", bonus, gold},
    {"Dante Hugh", freeGames, bronze}, {"Percy", freeGames, silver},     {"Roger", freeGames, gold},
    {"Bryanna", freeGames, bronze},    {"Leo", freeGames, silver},       {"Lucanto", freeGames, gold},
};

constexpr Variant variants[] = {
    {1, 15, wild}, {1, 17, wild}, {1, 18, bonus}, {1, 28, bonus, silver},
    {2, 8, wild}, {2, 15, bonus}, {2, 18, bonus, silver}, {2, 24, bonus, gold},
    {4, 1, freeGames}, {4, 3, wild}, {4, 4, wild, silver}, {4, 13, bonus}, {4, 14, bonus, silver}, {4, 21, wild},
    {4, 27, wild}, {4, 28, wild},
    {6, 28, wild},
    {7, 4, freeGames}, {7, 24, freeGames, silver},
    {8, 1, wild}, {8, 2, wild, silver}, {8, 25, bonus},
    {11, 8, freeGames}, {11, 13, bonus}, {11, 16, wild}, {11, 20, wild}, {11, 24, bonus},
    {14, 7, wild}, {14, 15, wild}, {14, 26, bonus, silver},
    {15, 8, bonus}, {15, 12, freeGames}, {15, 13, freeGames}, {15, 14, freeGames}, {15, 17, freeGames},
    {15, 18, freeGames}, {15, 19, bonus},
    {16, 1, wild}, {16, 5, wild}, {16, 6, wild}, {16, 9, wild}, {16, 17, wild}, {16, 18, wild}, {16, 19, wild},
    {16, 28, wild},
};

constexpr NearMiss nearMisses[] = {
    {6, 3}, {6, 7}, {6, 6},
    {32, 2}, {32, 8}, {32, 5},
    {60, 1}, {60, 9}, {60, 4},
    {93, 0}, {93, 10, false},
};
// clang-format on

constexpr int lastStep = 20;
constexpr int tandaByStep[][lastStep] = {
    {3, 2, 5, 1, 5, 1, 2, 3, 4, 5, 1, 1, 5, 4, 5, 1, 1, 5, 4, 5},  // facil
    {3, 2, 2, 1, 2, 1, 2, 1, 4, 5, 1, 1, 5, 5, 1, 1, 1, 5, 4, 1},  // normal
    {3, 2, 3, 1, 3, 1, 5, 5, 4, 3, 1, 3, 5, 3, 1, 1, 4, 5, 4, 1},  // hard
    {5, 4, 5, 5, 5, 4, 3, 4, 4, 3, 5, 5, 5, 3, 5, 5, 4, 5, 4, 5},  // veryhard
};

constexpr int familiesPerTanda = 5;
constexpr int fleecingTanda = 5;
constexpr int blockLength = 5;

void add(GridList& list, const std::string& name) {
    list.push_back(&catalogue().at(name));
}

// Null for a name that is not in the roster.
const Character* findCharacter(std::string_view name) {
    const auto* found = std::ranges::find(characters, name, &Character::name);
    return found == std::end(characters) ? nullptr : found;
}

bool takesVariant(const Character* character, int family, int spin) {
    return std::ranges::any_of(variants, [&](const Variant& variant) {
        if (variant.family != family || variant.spin != spin) return false;
        return !character || character->luck != variant.luck || character->rank < variant.rank;
    });
}

GridList sessionTanda(int tanda, const Character* character) {
    GridList list;
    for (int family = (tanda - 1) * familiesPerTanda + 1; family <= tanda * familiesPerTanda; ++family) {
        for (int spin = 1; spin <= gridsPerSession; ++spin) {
            // Two spins come twice: the plain grid leads the character's own in one and trails it in the other.
            const std::string plain = sessionGridName(family, spin);
            if (family == 2 && spin == 8) add(list, plain);
            add(list, takesVariant(character, family, spin) ? variantGridName(family, spin) : plain);
            if (family == 14 && spin == 26) add(list, plain);
        }
    }
    return list;
}

GridList fleecingGrids(const Character* character) {
    constexpr std::array nearMissKinds = {symbol::Wild, symbol::Bonus, symbol::Free};  // by Luck
    GridList list;
    for (int number = 1; number <= fleecingGridCount; ++number) {
        add(list, fleecingGridName(number));
        if (!character) continue;
        for (const NearMiss& miss : nearMisses) {
            if (miss.after != number || (character->luck == freeGames && !miss.forFreeGames)) continue;
            add(list, nearMissGridName(nearMissKinds[static_cast<std::size_t>(character->luck)], miss.number));
        }
    }
    return list;
}

}  // namespace

GridList freeGameList() {
    GridList list;
    for (int number = 1; number <= freeGameGridCount; ++number) add(list, freeGameGridName(number));
    return list;
}

GridList sessionBlock(int session) {
    // The fifth and the sixth session play each other's family.
    const int family = session == 4 ? 6 : session == 5 ? 5 : session + 1;
    GridList list;
    for (int spin = 1; spin <= gridsPerSession; ++spin) add(list, sessionGridName(family, spin));
    return list;
}

Results difficultyOf(int stored) {
    switch (stored) {
        case 0:
            return Results::hard;
        case 1:
            return Results::normal;
        case 2:
            return Results::veryhard;
        default:
            return Results::facil;
    }
}

int nextStep(int stored) {
    return stored >= lastStep ? 0 : stored + 1;
}

std::optional<int> tandaOf(Results difficulty, int step) {
    if (step < 0 || step >= lastStep) return std::nullopt;
    return tandaByStep[static_cast<int>(difficulty)][step];
}

GridList tandaGrids(int tanda, std::string_view character) {
    const Character* known = findCharacter(character);
    return tanda == fleecingTanda ? fleecingGrids(known) : sessionTanda(tanda, known);
}

GridList drawSession(GridList& pool, Random& random) {
    GridList drawn;
    for (int block = 0; block < gridsPerSession / blockLength; ++block) {
        // The pool's last five are drawn only when nothing else is left.
        const auto first = pool.begin() + random.range(0, static_cast<int>(pool.size()) - blockLength);
        drawn.insert(drawn.end(), first, first + blockLength);
        pool.erase(first, first + blockLength);
    }
    return drawn;
}

}  // namespace vellorin
