/*
 * Keeps the plug-in slots and the event table in function-local statics, so each is built at its
 * first use and a registration run during another source file's static initialisation finds it
 * ready, whatever the order.
 */
#include "racers/hooks/UnitHooks.h"

#include <map>

namespace {

std::map<std::string, Zindle::StateType, std::less<>>& UnitHookEvents() {
  static std::map<std::string, Zindle::StateType, std::less<>> events;
  return events;
}

}  // namespace

UnitHooks::SectionFactory& UnitHooks::Section() {
  static SectionFactory factory;
  return factory;
}

UnitHooks::CourseFinder& UnitHooks::Course() {
  static CourseFinder finder;
  return finder;
}

UnitHooks::HitEffect& UnitHooks::Effect() {
  static HitEffect effect;
  return effect;
}

UnitHooks::EndCountDownRemover& UnitHooks::RemoveEndCountDown() {
  static EndCountDownRemover remover;
  return remover;
}

bool UnitHooks::RegisterEvent(std::string_view name, Zindle::StateType type) {
  // emplace keeps the first entry, so registering a taken name again leaves its type unchanged.
  return UnitHookEvents().emplace(std::string(name), type).second;
}

Zindle::StateType UnitHooks::FindEvent(std::string_view name) {
  auto& events = UnitHookEvents();
  auto it = events.find(name);
  return it == events.end() ? Zindle::StateType() : it->second;
}
