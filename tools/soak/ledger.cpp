#include "soak/ledger.h"

#include "platform/graphics.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "scenes/tuning.h"
#include "slot/bonus/bonus.h"
#include "slot/game_data.h"
#include "slot/paylines.h"
#include "slot/spin.h"

namespace vellorin::soak {
namespace {

constexpr int stakeAtLowestBet = 50;
constexpr int rematchFee = 25000;

struct Pack {
    std::string_view picture;  // on the purchase sheet
    Goods goods;
};

constexpr Pack packs[]{
    {"chests/bronze_open", {.coins = 250000, .diamonds = 500, .boosters = 1, .vipDays = 3, .cardLevels = 1}},
    {"chests/silver_open", {.coins = 350000, .diamonds = 750, .boosters = 2, .vipDays = 3, .cardLevels = 1}},
    {"chests/gold_open", {.coins = 1000000, .diamonds = 1500, .boosters = 3, .vipDays = 3, .cardLevels = 1}},
    {"goods/special_star", {.coins = 10000, .diamonds = 250, .stars = 100, .boosters = 2, .vipDays = 3}},
    {"goods/power_up", {.boosters = 2, .vipDays = 3}},
    {"goods/vip", {.vipDays = 365}},
    {"goods/coins_jar", {.coins = 500000}},
    {"goods/coins_piggy", {.coins = 1500000}},
    {"goods/coins_chest", {.coins = 3500000}},
    {"goods/coins_colossal", {.coins = tuning::largestCoinPack}},
    {"goods/diamonds_bottle", {.diamonds = 2000}},
    {"goods/diamonds_piggy", {.diamonds = 10000}},
    {"goods/diamonds_chest", {.diamonds = 30000}},
    {"goods/diamonds_spectacular", {.diamonds = tuning::largestDiamondPack}},
};

// What the store sells for the game's own currencies.
struct Trade {
    Goods price, goods;
};

constexpr Trade trades[]{
    {{.coins = -tuning::hundredDiamondsPrice}, {.diamonds = 100}},
    {{.coins = -tuning::hundredStarsPrice}, {.stars = 100}},
    {{.diamonds = -tuning::bronzeCardPrice}, {.cardLevels = 1}},
    {{.diamonds = -tuning::silverCardPrice}, {.cardLevels = 1}},
    {{.diamonds = -tuning::goldCardPrice}, {.cardLevels = 1}},
};

Goods operator-(const Goods& a, const Goods& b) {
    return {a.coins - b.coins,       a.diamonds - b.diamonds, a.stars - b.stars,
            a.boosters - b.boosters, a.vipDays - b.vipDays,   a.cardLevels - b.cardLevels};
}

// Coins, diamonds and stars on their way to the balance count as held.
Goods holdings() {
    const UserData& player = profile();
    Goods held{static_cast<long long>(player.Money()) + player.owedCoins(),
               static_cast<long long>(player.Diamond()) + player.owed(Consumibles::diamond),
               static_cast<long long>(player.Stars()) + player.owed(Consumibles::star),
               player.CountBoosterLevelCharacter(), player.VIPPassportDays()};
    for (const auto& card : player.getAllCharacters()) held.cardLevels += prefs().getInt(card->m_nameCard);
    return held;
}

int linePay(const ShownGrid& grid, const Payline& line) {
    std::string_view paying = symbol::Wild;
    std::size_t run = 0;
    for (; run < line.size(); ++run) {
        const std::string_view next = grid[line[run]][run];
        if (paying == symbol::Wild) paying = next;
        if (next != paying && next != symbol::Wild) break;
    }
    const auto row = std::ranges::find(tuning::paytable, paying, &tuning::Payout::symbol);
    return row == tuning::paytable.end() ? 0 : std::array{0, 0, 0, row->three, row->four, row->five}[run];
}

int payOfShownGrid() {
    const ShownGrid grid = *shownGrid();
    const BoughtLines bought = profile().GetMyLinesWinners();
    int coins = 0;
    for (int line = 1; line <= paylineCount; ++line) {
        if (line <= openPaylineCount || bought[static_cast<std::size_t>(line)]) coins += linePay(grid, payline(line));
    }
    return coins;
}

bool showsPicture(const Object& object, const Picture& picture) {
    const Image* image = object.get<Image>();
    return (image && image->picture == picture) ||
           std::ranges::any_of(object.children(), [&](const auto& child) { return showsPicture(*child, picture); });
}

}  // namespace

void Ledger::audit() {
    if (profile().Money() < 0 || profile().Diamond() < 0 || profile().Stars() < 0) throw Fault("a balance is below 0");
    watchMachine();
    if (!books_.audited) return;
    watchPurchaseSheet();

    const Goods held = holdings();
    const Goods gained = held - std::exchange(books_.held, held).value_or(held);
    const bool chestShows = ManagerChest::instance->showingChest();
    const bool chestShowed = std::exchange(chestShowed_, chestShows);
    if (!std::exchange(started_, true)) {
        if (gained.coins != 0 || gained.diamonds != 0 || gained.stars != 0 || gained.cardLevels != 0) {
            throw Fault("a restart changed the holdings; coins by " + std::to_string(gained.coins));
        }
    } else if (const auto delivered = std::ranges::find(books_.bought, gained); delivered != books_.bought.end()) {
        books_.bought.erase(delivered);
    } else if (!GameData::data) {
        auditLobby(gained, chestShows && !chestShowed);
    } else if (!chestShowed || gained.coins < coinsDue_) {
        auditMachine(gained.coins);
    }
    coinsDue_ = 0;
    claims_.audit(gained);
}

void Ledger::watchMachine() {
    if (machine_ || !GameData::data) return;
    GameData& data = *GameData::data;
    machine_ = data;
    lines_ = profile().GetMyLinesWinners();
    multiplier_ = 0;
    data.spinMachine->spinStarted.subscribe(*this, [this] { bookSpin(); });
    data.spinMachine->spinFinished.subscribe(*this, [this] { bookLineWins(); });
    for (const auto& pick : data.bonus->diamantesGO) {
        pick->won.subscribe(*this, [this, pick] {
            if (pick->coinImage->activeSelf()) coinsDue_ += std::stoll(pick->textMoney->text);
        });
    }
}

void Ledger::watchPurchaseSheet() {
    if (sheet_) return;
    sheet_ = engine().services().child("Purchase sheet");
    if (!sheet_) return;
    const auto pack =
        std::ranges::find_if(packs, [&](const Pack& each) { return showsPicture(*sheet_, each.picture); });
    if (pack == std::end(packs)) throw Fault("the purchase sheet shows an unknown product");
    findBehaviour<Button>("ConfirmPurchase")->tapped.subscribe(*this, [this, pack] {
        if (!game_.standIns().purchasing.up) return;
        books_.bought.push_back(pack->goods);
        ++books_.purchases;
    });
}

void Ledger::bookSpin() {
    spinWon_ = 0;
    if (GameData::data->salioTirosGratis) {
        ++books_.freeSpins;
        // A series offered again after a restart pays at the bet that won it.
        multiplier_ = GameData::data->InterApuesta();
        return;
    }
    ++books_.paidSpins;
    multiplier_ = GameData::data->ActualApuesta();
    coinsDue_ -= stakeAtLowestBet * multiplier_;
}

// A grid that a power-up has changed wins what it has not won yet.
void Ledger::bookLineWins() {
    const long long fresh = std::max(payOfShownGrid() * multiplier_ - spinWon_, 0LL);
    spinWon_ += fresh;
    coinsDue_ += fresh;
}

void Ledger::auditMachine(long long coinsGained) {
    if (coinsGained == coinsDue_) return;
    const BoughtLines before = std::exchange(lines_, profile().GetMyLinesWinners());
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (!lines_[line] || before[line]) continue;
        const int price = tuning::linePrice(static_cast<int>(line));
        coinsDue_ -= profile().VIPPasaporte() && coinsGained == coinsDue_ - price / 2 ? price / 2 : price;
    }
    if (profile().challenges->playingChallenge && coinsGained == coinsDue_ - rematchFee) return;
    // The game may book a win a moment before the spin ends.
    if (coinsGained > coinsDue_ && !GameData::data->spinMachine->reelsTurning()) bookLineWins();
    if (coinsGained != coinsDue_) {
        throw Fault("the coins changed by " + std::to_string(coinsGained) + " where " + std::to_string(coinsDue_) +
                    " were due");
    }
}

void Ledger::auditLobby(const Goods& gained, bool chestOpened) {
    if (profile().owedCoins() > 0) throw Fault("won coins have not reached the balance");
    const bool maxChest = gained == Goods{.coins = profile().MaxChestCurrentPay()};
    if (!maxChest && std::ranges::find(packs, gained, &Pack::goods) != std::end(packs)) {
        throw Fault("a pack was delivered that had not been bought, or was delivered twice");
    }
    const auto trade = std::ranges::find(trades, gained, &Trade::price);
    if (chestOpened && trade != std::end(trades)) books_.bought.push_back(trade->goods);
}

}  // namespace vellorin::soak
