#pragma once
// PacketGame: base of the game's handler classes; the game connection
// registers every declared class that derives from it. The two shared steps
// of its handlers: ending a request's wait (with the lack-of-gold toast), and
// taking the backend's player profile into the records.
#include <optional>

#include "gamedata/network/Packet.h"
#include "gamedata/network/PacketCommand.h"
#include "platform/backend/BackendRecords.h"

class PacketGame : public PacketCommand {
 public:
  ~PacketGame() override = 0;

  // Hides the loading overlay; FailLackOfGold also toasts "LOC_Toast_1".
  static void ResultProcess(PacketResult result);
  static void ResultProcess(int32_t ret) { ResultProcess(static_cast<PacketResult>(ret)); }
  // The first location's country and a non-empty display name (also the
  // room nickname) from the profile when there is one; the records are saved
  // either way.
  static void SetPlayerProfileData(const std::optional<platform::PlayerProfileModel>& profile);

  // A UI toast of the localised key.
  static void Toast(const std::string& key);
};

inline PacketGame::~PacketGame() = default;
