#pragma once
// The sample's own preference values, kept as the JSON of a date ({"Ticks":
// n}) under "CloudSaveTime" and "CloudLoadTime"; a write saves the store at
// once. An absent or unreadable value reads as the zero date. The sample runs
// in a world of its own, so these never meet the game's keys of the same names.
#include "framework/serialisation/SerializeDateTime.h"

namespace Zindle::Demo {

struct ExampleGlobalData {
  static constexpr const char* CLOUD_SAVE_TIME = "CloudSaveTime";
  static constexpr const char* CLOUD_LOAD_TIME = "CloudLoadTime";

  static SerializeDateTime CloudSaveTime();
  static void SetCloudSaveTime(const SerializeDateTime& time);
  static SerializeDateTime CloudLoadTime();
  static void SetCloudLoadTime(const SerializeDateTime& time);
};

}  // namespace Zindle::Demo
