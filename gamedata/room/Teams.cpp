/*
 * Derives the players per team from the room client's player list and each player's cached team
 * property. Every room event rebuilds the lists from scratch instead of moving one player, so no
 * event can leave a player listed twice. TeamExtensions writes only the property; the lists follow
 * at the next UpdateTeams.
 */
#include "gamedata/room/Teams.h"

#include "gamedata/room/RoomExtensions.h"
#include "platform/room/RoomClient.h"

Teams::TeamLists& Teams::PlayersPerTeam() { return Instance()->playersPerTeam_; }

// These three keys are the only lists there are: the refill empties and fills them but neither
// adds nor drops one.
void Teams::Start() { playersPerTeam_ = TeamLists{{Team::None, {}}, {Team::Red, {}}, {Team::Blue, {}}}; }

void Teams::UpdateTeams() { Instance()->UpdateTeamsLocal(); }

void Teams::UpdateTeamsLocal() {
  // Empties the vectors but keeps the map's keys, which the lookup below relies on.
  for (auto& [team, players] : playersPerTeam_) players.clear();
  for (const platform::room::PlayerPtr& player : platform::room::RoomClient::Current().PlayerList()) {
    // A peer may write any byte; one that is no team is left out rather than
    // given a list of its own.
    auto list = playersPerTeam_.find(TeamExtensions::GetTeam(player.get()));
    if (list != playersPerTeam_.end()) list->second.push_back(player);
  }
}

void Teams::OnJoinedRoom() { UpdateTeams(); }
void Teams::OnPlayerEnteredRoom(const platform::room::PlayerPtr&) { UpdateTeams(); }
void Teams::OnPlayerLeftRoom(const platform::room::PlayerPtr&) { UpdateTeams(); }
void Teams::OnPlayerPropertiesUpdate(const platform::room::PlayerPtr&, const platform::room::PropertyTable&) {
  UpdateTeams();
}
void Teams::OnLeftRoom() { Instance()->Start(); }

Teams::Team TeamExtensions::GetTeam(const platform::room::Player* player) {
  platform::room::Value value;
  if (!RoomExtensions::TryGetCustomProperties(player, Teams::TeamPlayerProp, value)) return Teams::Team::None;
  const uint8_t* team = value.Get<uint8_t>();
  // A value that is not a byte counts as None, but a byte is cast unchecked by range: 7 becomes a
  // Team that equals no named one, gets no list in UpdateTeamsLocal and is called "None" by
  // ToTeamName.
  return team ? static_cast<Teams::Team>(*team) : Teams::Team::None;
}

void TeamExtensions::SetTeam(platform::room::Player* player, Teams::Team team) {
  if (!platform::room::RoomClient::Current().IsConnectedAndReady()) return;
  // Spares a request that would change nothing. A player without the key already reads as None, so
  // setting None on it writes no key.
  if (team == GetTeam(player)) return;
  RoomExtensions::SetCustomProperties(player, Teams::TeamPlayerProp, static_cast<uint8_t>(team));
}

void TeamExtensions::RemoveTeam(platform::room::Player* player) {
  if (!platform::room::RoomClient::Current().IsConnectedAndReady()) return;
  RoomExtensions::RemoveCustomProperties(player, Teams::TeamPlayerProp);
}

const char* TeamExtensions::ToTeamName(Teams::Team team) {
  switch (team) {
    case Teams::Team::Red: return Teams::TeamName::Red;
    case Teams::Team::Blue: return Teams::TeamName::Blue;
    default: return "None";
  }
}

const char* TeamExtensions::GetTeamName(const platform::room::Player* player) { return ToTeamName(GetTeam(player)); }
