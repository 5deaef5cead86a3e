#include "slot/bonus/the_pirate_spawner.h"

#include <utility>

#include "platform/engine.h"

namespace vellorin {

void ThePirateSpawner::StartSpawn() {
    enable();
    chooseInterval();
}

void ThePirateSpawner::StopSpawn() {
    acumulativeTime = 0s;
    countBonusPerfect = static_cast<int>(std::exchange(current, 0));
    disable();
}

void ThePirateSpawner::update() {
    acumulativeTime += Seconds(frameTime());
    if (acumulativeTime < timeToSpawnNow) return;
    acumulativeTime = 0s;
    chooseInterval();
    Spawn();
}

void ThePirateSpawner::Spawn() {
    // The picks that a game taken up again had done before are gone.
    while (current < barrils.size() && barrils[current]->done()) ++current;
    if (current == barrils.size()) return;
    const auto point = static_cast<std::size_t>(randomRange(0, static_cast<int>(pointOfSpawm.size())));
    Object& pick = barrils[current++]->object();
    pick.setWorldPosition(pointOfSpawm[point]->worldPosition());
    pick.show();
}

void ThePirateSpawner::chooseInterval() {
    timeToSpawnNow = Seconds(theOcean ? 0.55f : randomRange(0.3f, 1.f));
}

}  // namespace vellorin
