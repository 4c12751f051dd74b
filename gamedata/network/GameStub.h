#pragma once
// Game_S2C::Stub: the game's stub, with two slots per answered packet, the
// handler's and its "Error" twin, 46 in all after the base's seven. A
// function packet's slot takes its reply record, a direct packet's the
// backend's result of that call (RES_LoginPlatform and RES_LinkPlatform
// both the login result); every "Error" slot takes an error.
#include "gamedata/network/BaseNetworkStub.h"

namespace Game_S2C {

class Stub : public BaseNetworkStub {
 public:
  static constexpr std::size_t kSlotCount = 46;

  Stub();
};

}  // namespace Game_S2C
