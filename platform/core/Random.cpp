/*
 * Forwards the static random calls to the current world's generator. They share its single state,
 * so one more draw anywhere changes what later callers get.
 */
#include "platform/core/Random.h"

#include "platform/core/World.h"

namespace platform {
namespace {
// Looked up on every call, so a change of world applies from the next call.
EngineRandom& R() { return World::Current().random(); }
}  // namespace

void Random::InitState(int seed) { R().InitState(seed); }
float Random::value() { return R().value(); }
float Random::Range(float a, float b) { return R().Range(a, b); }
int Random::Range(int a, int b) { return R().Range(a, b); }
Vector3 Random::insideUnitSphere() { return R().insideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return R().insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return R().onUnitSphere(); }
Quaternion Random::rotation() { return R().rotation(); }
EngineRandom::State Random::state() { return R().state(); }
void Random::SetState(const EngineRandom::State& state) { R().SetState(state); }

}  // namespace platform
