/*
 * Declares passive cells that their owner fills by calling methods with the values to show. The
 * setters do not depend on each other, so they may run in any order, and the latest value stays
 * until the next call. A reused cell therefore needs each of its setters called again, or it keeps
 * showing part of its former entry.
 */
#pragma once
// The small list cells of the popups: a reward card (icon and amount), a
// friend-room member (nickname, the host's red background), a match player
// slot (connected or not, nickname, level, flag), and the map and arena cells,
// which only keep their key.
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/records/RewardData.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Keeps no copy of the reward, so a changed reward shows only after another OnEnter.
class UIRewardCardSmall : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Image> imageIcon;
  platform::Ref<platform::Text> textAmount;

  void OnEnter(const RewardData& rewardData);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIRewardCardSmall, Zindle::ZindleBehaviour, FIELDS(imageIcon, textAmount))

class UIRoomFriendElement : public Zindle::ZindleBehaviour {
 public:
  // Given in bytes and converted before use: the red of 233 becomes about 0.91 and the alpha of
  // 255 becomes 1, fully opaque.
  static constexpr platform::Color32 kMasterColor{233, 50, 50, 255};

  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::Image> imageBG;

  // Sets the nickname only; the background keeps its colour until SetMaster is called.
  void OnEnter(const std::string& nickName);
  void SetMaster(bool isMaster);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIRoomFriendElement, Zindle::ZindleBehaviour, FIELDS(textNick, imageBG))

class UIMatchPlayerElement : public Zindle::ZindleBehaviour {
 public:
  // SetConnect switches these two as a pair; until its first call both stay as they were set up.
  platform::Ref<platform::GameObject> goConnect;
  platform::Ref<platform::GameObject> goDisconnect;
  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Image> imageCountry;

  void SetConnect(bool isConnect);
  void SetNickName(const std::string& nickName);
  void SetLevel(int level);
  // The flag of a country code's text ("KR").
  void SetContry(const std::string& countryCode);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIMatchPlayerElement, Zindle::ZindleBehaviour,
       FIELDS(goConnect, goDisconnect, textNick, textLevel, imageCountry))

class UIMapElement : public Zindle::ZindleBehaviour {
 public:
  std::string mapKey;
  platform::Ref<platform::Image> imageMap;
  platform::Ref<platform::Text> textName;
  platform::Ref<platform::Text> textPlayerCount;

  // The key is copied, so the caller's string need not outlive the cell.
  void OnEnter(const std::string& key) { mapKey = key; }
  void OnClick() {}

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIMapElement, Zindle::ZindleBehaviour, FIELDS(mapKey, imageMap, textName, textPlayerCount), METHODS(OnClick))

class UIArenaElement : public Zindle::ZindleBehaviour {
 public:
  std::string arenaKey;
  platform::Ref<platform::Text> textArenaName;
  platform::Ref<platform::Text> textEnterPrice;

  // Entering again with another key simply replaces the old one.
  void OnEnter(const std::string& key) { arenaKey = key; }
  void OnClick() {}

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIArenaElement, Zindle::ZindleBehaviour, FIELDS(arenaKey, textArenaName, textEnterPrice), METHODS(OnClick))
