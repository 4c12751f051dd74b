#pragma once
// VibrationManager: the vibration service's place; the game vibrates nothing yet.
#include "framework/singletons/Singleton.h"

class VibrationManager : public Zindle::Singleton<VibrationManager> {};
