// Keeps the declaration (ZCLASS) in the library for executables that load the
// type by name without including its header.
#include "framework/popups/BasePopupView.h"
