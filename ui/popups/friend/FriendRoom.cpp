/*
 * Gives the friend popups one common way to find, name, fill and leave a friend room. It keeps no
 * state of its own: the match type comes from the current dungeon record and the room from the
 * room client. A popup first waits for the room service, then requests the list, and gets it later
 * as an event rather than as a return value. Joining looks the code up in that list, while hosting
 * uses it to draw a code that is still free.
 */
#include "ui/popups/friend/FriendRoom.h"

#include <algorithm>

#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomLobby.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/ui/ToastParam.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/room/Room.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

Zindle::Table::MatchType FriendMatchType() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  return dungeon ? dungeon->matchType : Zindle::Table::MatchType::None;
}

}  // namespace

// Both conditions must hold. The host popup creates its rooms with these same two properties and
// publishes them to the lobby, so the keys and values here and there have to change together.
std::string FriendRoom::Filter() {
  return std::string(RoomFilter::C0) + " = '" + RoomFilter::GetC0Code() + "' AND " + RoomFilter::C1 + " = '" +
         RoomFilter::C1Friend + "'";
}

bool FriendRoom::RequestList() {
  return platform::room::RoomClient::Current().GetCustomRoomList(RoomLobby::Lobby(), Filter());
}

bool FriendRoom::IsListed(const std::vector<platform::room::RoomInfo>& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const auto& room) { return room.name == name; });
}

// Uniqueness holds only against the list passed in: if "512" is listed, another number is drawn. A
// room created after that list was made can still have the same name.
std::string FriendRoom::DrawCode(const std::vector<platform::room::RoomInfo>& list) {
  std::string code;
  do {
    code = std::to_string(platform::World::Current().random().Range(CODE_MIN, CODE_END));
  } while (IsListed(list, code));
  return code;
}

int FriendRoom::SlotCount() {
  using Zindle::Table::MatchType;
  using Zindle::Table::TableAccess;
  using Zindle::Table::TableItemKeys;
  switch (FriendMatchType()) {
    case MatchType::Personal:
      return static_cast<int>(TableAccess::GetDefineValue(TableItemKeys::DV_PERSONAL_MATCH_ROOM_PLAYER_COUNT));
    case MatchType::Team:
      return static_cast<int>(TableAccess::GetDefineValue(TableItemKeys::DV_TEAM_MATCH_ROOM_PLAYER_COUNT));
    default: return 0;
  }
}

int FriendRoom::MaxPlayers() {
  const int n = SlotCount();
  return n > 0 ? n : OTHER_MAX_PLAYERS;
}

bool FriendRoom::WaitForRoomService(platform::Object* owner, std::function<void()> then) {
  if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) {
    Zindle::GlobalStateManager::Send("OnNetworkDisconnect");
    return false;
  }
  auto& client = platform::room::RoomClient::Current();
  if (!client.IsConnectedAndReady()) client.ConnectUsingSettings();
  platform::Routine wait = Zindle::Util::WaitFuncRoutine(
      [] { return platform::room::RoomClient::Current().IsConnectedAndReady(); }, std::move(then));
  // The callback usually captures the owner as a raw pointer. Binding the routine to the owner
  // ties the wait to it and lets KillBoundTo cancel it.
  platform::Timing::Current().Run(std::move(wait), platform::Segment::Update, owner);
  return true;
}

std::vector<platform::Ref<UIMatchPlayerElement>> FriendRoom::BuildSlots(
    const std::vector<platform::Ref<UIMatchPlayerElement>>& row1,
    const std::vector<platform::Ref<UIMatchPlayerElement>>& row2) {
  std::vector<platform::Ref<UIMatchPlayerElement>> slots;
  const int n = SlotCount();
  // With a count of 4 and two rows of 5, the result is row 1's first four elements, and row 2's
  // first four are hidden. A shorter row 1 gives fewer slots, and a count of 0 gives none.
  for (int i = 0; i < n; ++i) {
    if (static_cast<size_t>(i) < row1.size()) slots.push_back(row1[i]);
    if (static_cast<size_t>(i) < row2.size())
      if (UIMatchPlayerElement* e = row2[i].get()) e->gameObject()->SetActive(false);
  }
  return slots;
}

void FriendRoom::FillSlots(const std::vector<platform::Ref<UIMatchPlayerElement>>& slots) {
  // Clearing comes before the room check, so players who left disappear and having no room shows
  // only empty slots.
  for (const auto& slot : slots)
    if (UIMatchPlayerElement* e = slot.get()) e->SetConnect(false);
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (!room) return;
  size_t i = 0;
  for (const auto& [actor, player] : room->Players()) {
    // Players beyond the last slot are not shown.
    if (i >= slots.size()) break;
    // The index moves on before the null check, so a missing element or player uses up its slot
    // and later players do not shift into it.
    UIMatchPlayerElement* e = slots[i++].get();
    if (!e || !player) continue;
    e->SetConnect(true);
    e->SetNickName(player->nickName());
    const auto& props = player->CustomProperties();
    std::string country;
    if (auto it = props.find(RoomProperty::Player::Contry); it != props.end()) country = it->second.ToString();
    e->SetContry(country);
    int level = 0;
    if (auto it = props.find(RoomProperty::Player::Level); it != props.end())
      level = std::atoi(it->second.ToString().c_str());
    e->SetLevel(level);
  }
}

std::string FriendRoom::Title() { return LocalizeManager::Localize(FriendMatchType()); }

void FriendRoom::AddCallbackState() {
  Zindle::GlobalStateManager* global = Zindle::GlobalStateManager::Instance();
  // The popups call this repeatedly, so the check keeps a second copy of the state from being
  // added.
  if (!global->IsState<GlobalNetworkFriendCallbackState>())
    global->AddSubStateImmediately<GlobalNetworkFriendCallbackState>();
}

void FriendRoom::Toast(const char* key) {
  Zindle::UIStateManager::Send("OnToast", ToastParam::Create(LocalizeManager::Localize(key)));
}

void FriendRoom::LeaveRoom() { Zindle::GlobalStateManager::Send("OnRoomDisconnected"); }
