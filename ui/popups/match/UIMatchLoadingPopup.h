#pragma once
// The match-loading popups shown while a room fills: the ordinary one (a
// quick-match room, or a friend room its host started, which it turns into an
// open quick-match room of 8) and the AI one (a room of one filled with bots).
// Each installs its room callbacks, shows a walking character, a random tip,
// the match count-down, the player count and the players (personal: left and
// right in turn; team: the own team left), and stays locked against the back
// key until the race starts or the player cancels.
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "gamedata/room/Teams.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "racers/unit/GameUnitSkin.h"

class UIMatchLoadingPopupParam : public Zindle::UIBasePopupParam<UIMatchLoadingPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchLoadingPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIMatchLoadingAIPopupParam : public Zindle::UIBasePopupParam<UIMatchLoadingAIPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchLoadingAIPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIBaseMatchLoadingPopupModel : public Zindle::UIBasePopupModel {
 public:
  int32_t countDown = -1;  // seconds left; -1 while no count-down runs
  int32_t playerCount = 0;
  int32_t maxPlayerCount = 0;

  // The close lock set, the players counted, no count-down.
  void OnEnter(Zindle::UIBasePopupParam<>* param) override;
  // The race record's players and "DV_MATCH_MAX_PLAYER_COUNT".
  virtual void OnRefreshPlayer();
  void OnRefreshCountDown(int32_t count) { countDown = count; }
  virtual Teams::Team GetMineTeam() const = 0;
};

class UIMatchLoadingPopupModel : public UIBaseMatchLoadingPopupModel {
 public:
  Teams::Team GetMineTeam() const override;
};

class UIMatchLoadingAIPopupModel : public UIBaseMatchLoadingPopupModel {
 public:
  Teams::Team GetMineTeam() const override;
};

class UIMatchLoadingPlayerElementFrame : public platform::Component {
 public:
  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::Text> textLevel;

  void OnEnter(const std::string& nick, const std::string& level);
};
ZCLASS(UIMatchLoadingPlayerElementFrame, platform::Component, FIELDS(textNick, textLevel))

// One player slot: the frame for the match type and whether it is the
// local player.
class UIMatchLoadingPlayerElement : public platform::Component {
 public:
  platform::Ref<UIMatchLoadingPlayerElementFrame> frameSoloMe;
  platform::Ref<UIMatchLoadingPlayerElementFrame> frameSoloEnemy;
  platform::Ref<UIMatchLoadingPlayerElementFrame> frameTeamMe;
  platform::Ref<UIMatchLoadingPlayerElementFrame> frameTeamEnemy;

  void OnEnter(const std::string& nick, const std::string& level, bool isMine);
};
ZCLASS(UIMatchLoadingPlayerElement, platform::Component,
       FIELDS(frameSoloMe, frameSoloEnemy, frameTeamMe, frameTeamEnemy))

template <class TModel>
class UIBaseMatchLoadingPopupView : public Zindle::UIBasePopupView<TModel> {
 public:
  platform::Ref<platform::Transform> offsetUnit;
  platform::Ref<GameUnitSkin> skin;  // the walking character, from the actor-view pool
  platform::Ref<platform::Text> textPlayerCount;
  platform::Ref<platform::Text> textTip;
  platform::Ref<platform::Text> textCountDown;
  std::vector<platform::Ref<UIMatchLoadingPlayerElement>> elementsLeft;
  std::vector<platform::Ref<UIMatchLoadingPlayerElement>> elementsRight;

  // The base entry, the refresh, a random character walking, a random tip.
  void OnEnter(const std::shared_ptr<TModel>& model) override;
  // The character back to its pool.
  void OnExit() override;
  void OnRefresh() override;
  // Cancel: the lock cleared, the room left ("OnRoomDisconnected"), every
  // unlocked popup closed ("ClearPopup"); the close actions are not run.
  void OnCloseClick() override;

 protected:
  virtual void OnCancelled() {}
};
ZCLASS_TEMPLATE((class TModel), (UIBaseMatchLoadingPopupView<TModel>), Zindle::UIBasePopupView<>,
                FIELDS(offsetUnit, textPlayerCount, textTip, textCountDown, elementsLeft, elementsRight))

class UIMatchLoadingPopupView : public UIBaseMatchLoadingPopupView<UIMatchLoadingPopupModel> {
 protected:
  // "Log_MATCHING_Loading_Success" with "SKIP".
  void OnCancelled() override;
};
ZCLASS(UIMatchLoadingPopupView, UIBaseMatchLoadingPopupView<UIMatchLoadingPopupModel>)

class UIMatchLoadingAIPopupView : public UIBaseMatchLoadingPopupView<UIMatchLoadingAIPopupModel> {};
ZCLASS(UIMatchLoadingAIPopupView, UIBaseMatchLoadingPopupView<UIMatchLoadingAIPopupModel>)

template <class TModel, class TView>
class UIBaseMatchLoadingPopupState : public Zindle::UIBasePopupState<TModel, TView> {
 public:
  bool IsLockClose() override;
  // The base handling, then the count-down and room events: players
  // recounted, the count-down taken, the view redrawn.
  void OnEvent(Zindle::EventMessage& msg) override;
};

class UIMatchLoadingPopupState
    : public UIBaseMatchLoadingPopupState<UIMatchLoadingPopupModel, UIMatchLoadingPopupView> {
 public:
  // Lock, room callbacks, the room opened to quick matching, analytics.
  void OnEnterModel() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};

class UIMatchLoadingAIPopupState
    : public UIBaseMatchLoadingPopupState<UIMatchLoadingAIPopupModel, UIMatchLoadingAIPopupView> {
 public:
  void OnEnterModel() override;
};

// "Popup.Match" (pushed), "Popup.MatchLoading" and "Popup.MatchLoadingAI"
// (single) on the lobby screen of the current world.
void RegisterMatchPopups();
