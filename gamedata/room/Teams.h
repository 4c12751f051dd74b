#pragma once
// Teams: a room player's team (the byte under the player property "team") and
// the current world's players per team, refilled from the room client's player
// list on every room change the callback views report. A player without the
// key is listed under None; a byte outside 0 to 2 is no team and has no list.
// TeamExtensions reads and writes a player's team.
#include <cstdint>
#include <map>
#include <vector>

#include "framework/singletons/Singleton.h"
#include "platform/core/Enum.h"
#include "platform/room/Player.h"
#include "platform/room/Value.h"

class Teams : public Zindle::Singleton<Teams> {
 public:
  ZENUM_IN_CLASS(Team, uint8_t, None = 0, Red = 1, Blue = 2)
  struct TeamName {
    static constexpr const char* Red = "Red";
    static constexpr const char* Blue = "Blue";
  };
  static constexpr const char* TeamPlayerProp = "team";

  using TeamLists = std::map<Team, std::vector<platform::room::PlayerPtr>>;

  // Made and reset on first use.
  Teams() { Start(); }

  // The current world's lists, one for each of None, Red and Blue.
  static TeamLists& PlayersPerTeam();
  // Replaces the lists by three empty ones.
  void Start();
  // Lists every player of the current room under its team, in the room's order.
  static void UpdateTeams();
  void UpdateTeamsLocal();

  // Hooks for the room-callback views.
  static void OnJoinedRoom();
  static void OnPlayerEnteredRoom(const platform::room::PlayerPtr& player);
  static void OnPlayerLeftRoom(const platform::room::PlayerPtr& player);
  static void OnPlayerPropertiesUpdate(const platform::room::PlayerPtr& player,
                                       const platform::room::PropertyTable& changed);
  static void OnLeftRoom();

 private:
  TeamLists playersPerTeam_;
};

struct TeamExtensions {
  // The team cached under "team"; None when absent or not a byte.
  static Teams::Team GetTeam(const platform::room::Player* player);
  // While connected and ready, and only for another team than the current one.
  static void SetTeam(platform::room::Player* player, Teams::Team team);
  // While connected and ready.
  static void RemoveTeam(platform::room::Player* player);
  // "Red", "Blue", or "None" for every other value.
  static const char* ToTeamName(Teams::Team team);
  static const char* GetTeamName(const platform::room::Player* player);
};
