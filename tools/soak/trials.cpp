/*
 * Plays a seeded game in a temporary folder and turns any broken expectation into a Fault. Each
 * trial builds a launch, opens a sitting on the folder and does its playing inside the sitting's
 * run. The two map builders at the end supply spoiled entries that playSpoiled can lay over a
 * normal profile before launch.
 */
#include "soak/trials.h"

#include "playtest/temp_folder.h"
#include "profile/user_data.h"
#include "soak/monkey.h"

namespace vellorin::soak {

void playCareer(std::uint64_t seed, Coverage& coverage) {
    // Declared before the sitting, so it is destroyed after it.
    const TempFolder data;
    Sitting sitting(data.path(), launchAt(Age::fresh, seed), coverage);
    sitting.run([&] {
        Player player(sitting, seed);
        std::set<Slots> played;
        for (int chests = 0; chests < 22; ++chests) {
            player.machine = static_cast<Slots>(1 + chests % machineCount);
            // Chests 1 to 12 are played without saving, 13 to 22 with it.
            player.savesChests = chests >= 12;
            const auto completed = [&] {
                // The check has a side effect: it notes the current scene's machine whenever it
                // runs during a spin.
                if (profile().Spining()) played.insert(machineOf(static_cast<TheScene>(sitting.game().scene())));
                // The count is a running total, so the round with chests at 4 ends once it reaches
                // 5.
                return profile().CantidadDeCofresCobrados() > chests;
            };
            player.playUntil("spin chest " + std::to_string(chests + 1), completed, 1800s);
        }
        player.findWayOn();
        // None is not a machine and would upset the size comparison.
        played.erase(Slots::None);
        if (played.size() != machineCount) throw Fault("not every machine was played");
        if (profile().CurrentSession() != Session::SessionX) throw Fault("the ladder was not climbed");
    });
}

void playMonkey(Age age, std::uint64_t seed, Seconds time, Coverage& coverage) {
    const TempFolder data;
    Sitting sitting(data.path(), launchAt(age, seed), coverage);
    sitting.run([&] {
        Monkey(sitting, seed).play(time);
        for (const auto& [key, value] : prefs().all()) {
            if (!isListedKey(key)) throw Fault("the list of stored keys in tools/soak/profiles.cpp lacks " + key);
        }
    });
}

void playSpoiled(const PreferenceMap& spoiled, std::uint64_t seed, Seconds time, Coverage& coverage) {
    Launch launch = launchAt(seed % 3 == 0 ? Age::midGame : Age::late, seed);
    // Keys the profile lacks are added, not just replaced.
    for (const auto& [key, value] : spoiled) launch.prefs[key] = value;
    const TempFolder data;
    Sitting sitting(data.path(), launch, coverage, {.audited = false});
    sitting.run([&] { Monkey(sitting, seed).play(time); });
}

PreferenceMap allKeysAs(const Preference& value) {
    PreferenceMap spoiled;
    for (const auto& family : storedKeyFamilies()) {
        for (const std::string& key : family) spoiled[key] = value;
    }
    return spoiled;
}

PreferenceMap mixedAbsurdities(std::uint64_t seed) {
    Random random(seed);
    const std::vector<Preference>& values = absurdValues();
    PreferenceMap spoiled;
    for (const auto& [key, unused] : allKeysAs(0)) {
        // Drawing from twice the range spares about half the keys: with 10 values, 0 to 9 pick one
        // and 10 to 19 leave the key out.
        const std::size_t choice = random.next() % (2 * values.size());
        if (choice < values.size()) spoiled[key] = values[choice];
    }
    return spoiled;
}

}  // namespace vellorin::soak
