#include "soak/meters.h"

#include "lobby/lobby_keys.h"
#include "profile/keys.h"
#include "progression/chests/manager_chest.h"
#include "slot/game_data.h"

namespace vellorin::soak {
namespace {

constexpr int pearlsInABar = 5;
// A reminder may wait for a chest to close, but not for the player to look at the lobby this long.
constexpr long long framesToRemind = 3 * SimulatedDevice::framesPerSecond;

// The stocks, each with the event that its use sends.
struct Stock {
    const StoredInt& count;
    std::string_view used;
};

const std::array<Stock, 3> stocks{{
    {keys::swaps, "UsePowerUpVortice"},
    {keys::wilds, "UsePowerUpWild"},
    {keys::wildReels, "UsePowerUpColumnWild"},
}};

// The rate prompt's line, as the lobby character says it.
constexpr std::array ratePrompt{"Comment with 5 stars", "Comente com 5 estrelas", "Comenta con 5 estrellas"};

// As the game reads it.
int storedInt(const PreferenceMap& stored, std::string_view key, int fallback = 0) {
    const auto found = stored.find(key);
    const int* value = found == stored.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

int storedInt(const PreferenceMap& stored, const StoredInt& key) {
    return storedInt(stored, key.key, key.fallback);
}

bool isMeter(std::string_view key) {
    return std::ranges::any_of(machines, [key](const MachineRow& each) { return each.keys.dobleBonus.key == key; });
}

}  // namespace

MeterAudit::MeterAudit() : stored_(prefs().all()) {}

void MeterAudit::auditAlways() {
    for (const MachineRow& machine : machines) {
        const int pearls = machine.keys.barLine.get();
        if (pearls > pearlsInABar) {
            throw Fault("the lines bar of " + std::string(machine.name) + " holds " + std::to_string(pearls) +
                        " pearls");
        }
    }
}

void MeterAudit::audit(Driver& game, const Goods& gained, Books& books, bool delivered, bool evaluated,
                       const Heard& heard) {
    const Goods& shown = books.shown;
    for (std::size_t stock = 0; stock < stocks.size(); ++stock) usesOwed_[stock] += heard.sent(stocks[stock].used);
    // The first frame writes what a new profile lacks.
    if (++frame_ > 1 && stored_ != prefs().all()) {
        // A prize is recorded by a balance that grows or by a stored claim.
        const bool recorded =
            gained.coins > 0 || gained.diamonds > 0 || gained.stars > 0 ||
            std::ranges::any_of(prefs().all(), [this](const auto& entry) {
                const auto before = stored_.find(entry.first);
                return !isMeter(entry.first) && (before == stored_.end() || before->second != entry.second);
            });
        auditDoubleBonus(recorded, shown);
        auditLinesBars();
        auditPowerUps(delivered, heard.sent("ReloadPowerUp") > 0, evaluated, books.chargedAhead);
    }
    if (evaluated) books.chargedAhead.clear();
    auditRatePrompt(game);
    stored_ = prefs().all();
}

// A bonus game lights one more lamp. The meter empties when its chest pays, in the frame that records the prize.
void MeterAudit::auditDoubleBonus(bool recorded, const Goods& shown) {
    for (const MachineRow& machine : machines) {
        const StoredInt& meter = machine.keys.dobleBonus;
        const int before = storedInt(stored_, meter), after = meter.get();
        if (after > before && (after != before + 1 || !GameData::data)) {
            throw Fault("the double-bonus meter of " + std::string(machine.name) + " went from " +
                        std::to_string(before) + " to " + std::to_string(after));
        }
        if (after < before && (after != 0 || !recorded)) {
            throw Fault("the double-bonus meter of " + std::string(machine.name) + " went from " +
                        std::to_string(before) + " to " + std::to_string(after) + " and no prize was recorded, while " +
                        std::to_string(shown.diamonds) + " diamonds and " + std::to_string(shown.stars) +
                        " stars were on show");
        }
    }
}

// A bought line adds a pearl; a full bar empties into one more chest owed, before the pearl or after it.
void MeterAudit::auditLinesBars() {
    for (const MachineRow& row : machines) {
        const keys::Machine& machine = row.keys;
        const int before = storedInt(stored_, machine.barLine), after = machine.barLine.get();
        if (before == after) continue;
        const std::string owedKey = keys::lineChestsOwed(row.slot);
        const bool lineBought = std::ranges::any_of(prefs().all(), [&](const auto& entry) {
            return entry.first.starts_with(machine.linePrefix) && !stored_.contains(entry.first);
        });
        const int filled = before + (lineBought ? 1 : 0);
        const bool emptied = filled >= pearlsInABar &&
                             machine.lineBarRewards.get() == storedInt(stored_, machine.lineBarRewards) + 1 &&
                             prefs().getInt(owedKey) == storedInt(stored_, owedKey) + 1;
        if (after != (emptied ? filled - pearlsInABar : filled)) {
            throw Fault("the lines bar of " + std::string(row.name) + " went from " + std::to_string(before) + " to " +
                        std::to_string(after) + " pearls");
        }
    }
}

// Using a power-up takes one from its stock; a refill is bought with diamonds or comes with a pack.
void MeterAudit::auditPowerUps(bool delivered, bool refilled, bool evaluated, std::string& charged) {
    for (std::size_t index = 0; index < stocks.size(); ++index) {
        const Stock& stock = stocks[index];
        const int before = storedInt(stored_, stock.count), after = stock.count.get();
        if (after < before) {
            if (after != before - 1 || usesOwed_[index] == 0) {
                throw Fault(std::string(stock.count.key) + " fell from " + std::to_string(before) + " to " +
                            std::to_string(after) + " with no power-up used");
            }
            if (!evaluated) {
                charged = std::string(stock.count.key) + " fell from " + std::to_string(before) + " to " +
                          std::to_string(after);
            }
            --usesOwed_[index];
        }
        if (after > before && !delivered && !refilled) {
            throw Fault(std::string(stock.count.key) + " rose from " + std::to_string(before) + " to " +
                        std::to_string(after) + " and nothing was bought");
        }
    }
}

// A reminder whose turn is taken is shown, unless the player has rated the game already or leaves the lobby first.
void MeterAudit::auditRatePrompt(Driver& game) {
    if (storedInt(stored_, keys::ratePromptDue) != keys::ratePromptDue.get() && keys::rated.get() == 0) {
        ratePromptWaited_ = 0;
    }
    if (ratePromptWaited_ < 0) return;
    const auto saysIt = [](const std::string& text) {
        return std::ranges::any_of(ratePrompt, [&](std::string_view line) { return text.find(line) != text.npos; });
    };
    if (game.scene() != 0 || std::ranges::any_of(game.texts(), saysIt)) {
        ratePromptWaited_ = -1;
    } else if (!ManagerChest::instance->showingChest() && ++ratePromptWaited_ > framesToRemind) {
        throw Fault("the rate prompt's turn was taken and it was not shown");
    }
}

}  // namespace vellorin::soak
