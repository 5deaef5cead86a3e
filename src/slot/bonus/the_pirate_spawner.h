// Brings barrels or blowfish onto the playfield one after another, each at a random spawn point, and counts them. It
// is enabled exactly while it spawns; a pool that is used up spawns no more.
#pragma once

#include <vector>

#include "slot/bonus/diamante.h"

namespace vellorin {

class ThePirateSpawner : public Behaviour {
public:
    std::vector<Ref<Diamante>> barrils;  // the pool, used in order
    std::vector<Ref<Object>> pointOfSpawm;
    bool theOcean = false;      // a steady pace instead of a random one
    int countBonusPerfect = 0;  // how many had appeared when it stopped

    void StartSpawn();
    void StopSpawn();

    void update() override;

private:
    void Spawn();
    void chooseInterval();

    std::size_t current = 0;
    Seconds acumulativeTime{}, timeToSpawnNow{};
};

}  // namespace vellorin
