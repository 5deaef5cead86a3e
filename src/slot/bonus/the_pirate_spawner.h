// Brings barrels or blowfish onto the playfield one after another, each at a random spawn point, and counts them. It
// is enabled exactly while it spawns; a pool that is used up spawns no more.
#pragma once

#include <optional>
#include <vector>

#include "slot/bonus/diamante.h"

namespace vellorin {

class ThePirateSpawner : public Behaviour {
public:
    std::vector<Ref<Diamante>> barrils;  // the pool, used in order
    std::vector<Ref<Object>> pointOfSpawm;
    bool theOcean = false;      // a steady pace instead of a random one
    int countBonusPerfect = 0;  // how many had appeared when it stopped
    EventList spawned;          // one more has appeared

    void StartSpawn();
    // Spawns on in a game taken up again, which stops spawning `spawningLeft` from now (or stopped that long ago):
    // `count` had appeared, and the next is due `nextIn` from now, or after an interval of its own where the store did
    // not say. Those that were due while the game was closed, before it stopped, appear at once, and the pace goes on
    // from when they were due.
    void takeUp(int count, std::optional<Seconds> nextIn, Seconds spawningLeft);
    void StopSpawn();

    // How many of the pool have appeared in this game, while it spawns and once it has stopped.
    int count() const { return enabled() ? static_cast<int>(current) : countBonusPerfect; }
    Seconds nextIn() const { return timeToSpawnNow - acumulativeTime; }

    void update() override;

private:
    void Spawn();
    void chooseInterval();

    std::size_t current = 0;
    Seconds acumulativeTime{}, timeToSpawnNow{};
};

}  // namespace vellorin
