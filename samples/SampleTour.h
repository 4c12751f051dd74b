#pragma once
// A headless walk through the sample application in the current world, as a
// person would click it: the sample screen's five pages by their tabs, a
// toast, then the local-save and sound demos. Each step says what the screen
// shows; an error names the step that could not be done.
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace Zindle::Demo {

struct SampleTour {
  static platform::Result<std::vector<std::string>> Run();
};

}  // namespace Zindle::Demo
