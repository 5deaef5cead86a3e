/*
 * Keeps one countdown to the next piece and an index into the pool; update spawns when the
 * countdown runs out, and takeUp replays the spawns that fell due meanwhile.
 */
#include "slot/bonus/the_pirate_spawner.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace vellorin {

void ThePirateSpawner::StartSpawn() {
    enable();
    chooseInterval();
}

void ThePirateSpawner::takeUp(int count, std::optional<Seconds> nextIn, Seconds spawningLeft) {
    StartSpawn();
    current = std::min(static_cast<std::size_t>(std::max(count, 0)), barrils.size());
    acumulativeTime = 0s;
    if (!nextIn) return;
    timeToSpawnNow = *nextIn;
    // With 0.55 s between pieces, nextIn at -1 s and time left, one piece appears, the wait
    // becomes -0.45 s, a second appears, and the next is due in 0.1 s. Had spawning stopped 0.5 s
    // ago, the second would stay away.
    while (timeToSpawnNow <= 0s && timeToSpawnNow < spawningLeft && current < barrils.size()) {
        const Seconds overdue = timeToSpawnNow;
        chooseInterval();
        timeToSpawnNow += overdue;
        Spawn();
    }
}

void ThePirateSpawner::StopSpawn() {
    acumulativeTime = 0s;
    // Saved before the index is reset, as count() reads this once the spawner is disabled.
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
    if (current == barrils.size()) return;
    const auto point = static_cast<std::size_t>(randomRange(0, static_cast<int>(pointOfSpawm.size())));
    Object& pick = barrils[current++]->object();
    pick.setWorldPosition(pointOfSpawm[point]->worldPosition());
    pick.show();
    spawned.raise();
}

void ThePirateSpawner::chooseInterval() {
    timeToSpawnNow = Seconds(theOcean ? 0.55f : randomRange(0.3f, 1.f));
}

}  // namespace vellorin
