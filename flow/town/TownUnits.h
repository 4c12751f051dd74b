#pragma once
// The town's units as the lobby town and the tutorial's field make them: the
// player's avatar (this client's "Unit/TownUnit") and the walkers (room
// objects "Unit/TownAIUnit" at the town walkers' speed), each entered with its
// record and announced to the room ("R11").
#include <memory>
#include <string>

#include "platform/core/Vector3.h"

class GameUnit;
namespace UserData {
class UnitData;
}

// Null, with an error naming `maker`, when the avatar could not be made.
GameUnit* MakeTownAvatar(const std::shared_ptr<UserData::UnitData>& record, const platform::Vector3& position,
                         const char* maker);
// Null when the walker could not be made.
GameUnit* MakeTownWalker(const std::string& unitKey, const platform::Vector3& position);
