#include "platform/ui/Mask.h"
