#pragma once
// The framework reads its own texts through a per-world source that the tables
// layer provides; the sample installs it at its start from the framework's
// localisation table (TableZindleLocalization).
namespace Zindle::Demo {

struct SampleLocalization {
  static void Install();
};

}  // namespace Zindle::Demo
