#pragma once
// Whether a random career event comes on the way into a match, from the matchdays since the
// last one (`jornadasSinEventos` before this press): with the events bonus every third
// matchday; without it, once three have passed, with a chance that grows with the fans'
// affinity (a draw from 1 to 99 at or below it).
class GamePersistentData;
namespace engine {
class Random;
}

bool EventComes(const GamePersistentData& record, engine::Random& random);
