#pragma once
// The map chooser: a snap list of map cells (from "UIPool", one per key of
// the model) with a confirm button that runs the opener's confirm action
// once. Nothing fills the keys or routes to it yet: it is carried for a map
// choice to come.
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/widgets/UIListElements.h"

class UIMapPopupParam : public Zindle::UIBasePopupParam<UIMapPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMapPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  // Base clear, then the scene UI root's canvas root and the template.
  void Initialize() override;
  void OnExit() override;
};

class UIMapPopupModel : public Zindle::UIBasePopupModel {
 public:
  std::vector<std::string> mapElemKeys;

  int GetElemIndex(const std::string& key) const;
  void SetMap(int) {}
  void SetMap(const std::string&) {}
  void OnExit() override;
};

class UIMapPopupView : public Zindle::UIBasePopupView<UIMapPopupModel> {
 public:
  static constexpr const char* kElemName = "UIMapElement";

  std::string ElemName;
  platform::Ref<platform::ScrollSnap> scrollSnap;
  platform::Ref<platform::Transform> transOffsetMapElem;
  std::vector<platform::Ref<UIMapElement>> mapElemList;

  void OnEnter(const std::shared_ptr<UIMapPopupModel>& model) override;
  void OnExit() override;
  void OnScrollTab(int index);
  void OnConfirmClick();
  void OnPanelChanged(int) {}

 private:
  platform::UIEvent<int>::ListenerId panelListener_ = 0;
};
ZCLASS(UIMapPopupView, Zindle::UIBasePopupView<>, FIELDS(ElemName, scrollSnap, transOffsetMapElem),
       METHODS(OnConfirmClick))

class UIMapPopupState : public Zindle::UIBasePopupState<UIMapPopupModel, UIMapPopupView> {
 public:
  void OnEnterModel() override;
};
