/*
 * Looks the asset up afresh and returns a copy of its text.
 */
#include "devtools/console/BrakkelSettings.h"

namespace Brakkel {

std::string BrakkelSettings::ContactLine() {
  const BrakkelSettings* settings = Instance();
  return settings ? settings->contactLine : std::string();
}

}  // namespace Brakkel
