#pragma once
// The guest popup: the friend room's players until the host starts. Locked
// from entry; its close button unlocks, closes and leaves the room. When the
// host leaves, an unforced "ClosePopup" closes whatever unlocked popup lies
// on top (the new host gets the host popup from the friend-room callbacks).
// Opened by "Popup.MatchFriendGuest".
#include <memory>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIListElements.h"

class UIMatchFriendGuestPopupParam : public Zindle::UIBasePopupParam<UIMatchFriendGuestPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchFriendGuestPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIMatchFriendGuestPopupModel : public Zindle::UIBasePopupModel {
 public:
  void OnEnter(Zindle::UIBasePopupParam<>* param) override;
};

class UIMatchFriendGuestPopupView : public Zindle::UIBasePopupView<UIMatchFriendGuestPopupModel> {
 public:
  platform::Ref<platform::Text> textTitle;
  std::vector<platform::Ref<UIMatchPlayerElement>> elementRow1;
  std::vector<platform::Ref<UIMatchPlayerElement>> elementRow2;
  std::vector<platform::Ref<UIMatchPlayerElement>> elements;

  void OnEnter(const std::shared_ptr<UIMatchFriendGuestPopupModel>& model) override;
  void OnRefresh() override;
  void OnCloseClick() override;
  // The base close alone (the close actions, then "ClosePopup").
  void CloseAction() { UIBasePopupView::OnCloseClick(); }
};
ZCLASS(UIMatchFriendGuestPopupView, Zindle::UIBasePopupView<>, FIELDS(textTitle, elementRow1, elementRow2),
       METHODS(OnCloseClick))

class UIMatchFriendGuestPopupState
    : public Zindle::UIBasePopupState<UIMatchFriendGuestPopupModel, UIMatchFriendGuestPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.MatchFriendGuest";

  void OnEnterModel() override;
  void OnEnter() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
