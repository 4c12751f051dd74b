#pragma once
// FriendRoom: what the friend popups share: the friend room list of the
// current match kind, room codes, slot counts, the wait for the room service
// and the player slots. A code is the decimal text of 1 to 999998, drawn on
// the world's engine random generator and drawn again while a listed room
// has that name.
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/room/RoomTypes.h"
#include "platform/tasks/Timing.h"
#include "ui/widgets/UIListElements.h"

namespace platform {
class Object;
}

struct FriendRoom {
  static constexpr int CODE_MIN = 1;
  static constexpr int CODE_END = 999999;  // excluded
  static constexpr int OTHER_MAX_PLAYERS = 8;
  static constexpr float RETRY_SECONDS = 1;
  static constexpr const char* LIST_EVENT = "Room.OnRoomListUpdate";
  static constexpr const char* REFRESH_EVENT = "Room.OnRefreshRoom";
  static constexpr const char* MASTER_LEFT_EVENT = "Room.OnMasterClientLeaveRoom";

  // "C0 = '<match kind>' AND C1 = 'Friend'".
  static std::string Filter();
  // The friend room list of the lobby "Lobby"; false when refused at once.
  static bool RequestList();
  static bool IsListed(const std::vector<platform::room::RoomInfo>& list, const std::string& name);
  static std::string DrawCode(const std::vector<platform::room::RoomInfo>& list);
  // The define value's slots of the current match type; 0 for another type.
  static int SlotCount();
  // The room's places: the slot count, 8 for another match type.
  static int MaxPlayers();

  // No internet: "OnNetworkDisconnect" to the global manager, false, nothing
  // waits. Otherwise connects when needed and runs `then` (bound to `owner`)
  // once the client is connected and ready, checked once a frame.
  static bool WaitForRoomService(platform::Object* owner, std::function<void()> then);

  // n slots from row 1, row 2 hidden.
  static std::vector<platform::Ref<UIMatchPlayerElement>> BuildSlots(
      const std::vector<platform::Ref<UIMatchPlayerElement>>& row1,
      const std::vector<platform::Ref<UIMatchPlayerElement>>& row2);
  // Every slot disconnected, then the room's players in the map's order.
  static void FillSlots(const std::vector<platform::Ref<UIMatchPlayerElement>>& slots);
  // The friend-room callbacks on the global manager, unless they are there.
  static void AddCallbackState();
  static void Toast(const char* key);
  // The popup's close lock cleared, its close run, then the room left
  // through the global "OnRoomDisconnected".
  template <class View>
  static void CloseAndLeave(View& view) {
    if (view.Model && view.Model->BaseParam) view.Model->BaseParam->isLockClose = false;
    view.CloseAction();
    LeaveRoom();
  }
  static void LeaveRoom();
  // "LOC_Common_5" for Team, "LOC_Common_4" otherwise.
  static std::string Title();
};
