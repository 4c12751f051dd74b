#pragma once
// The race's big banners: the start and end count-down numbers, "go",
// "finish" and the final win or lose banner. The first "OnEndCountDownOut"
// collects every racer's result into the race record and shows win or lose;
// the end of that banner sends this client's own result request. A client
// without its own result line sends nothing and goes back to the lobby.
#include <memory>
#include <string>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/OwnerBound.h"
#include "platform/ui/Text.h"

class UICountDownModel : public Zindle::UIModel {
 public:
  bool IsEnd = false;

  void OnEnter() override { IsEnd = false; }
};

// One pooled banner; its clip calls OnAnimCall once at its end.
class UICountDownElement : public platform::Component {
 public:
  using Callback = platform::OwnerBound<void()>;

  platform::Ref<platform::Text> text;

  void OnEnter(Callback endCallback);
  void SetText(const std::string& value);
  // Back to the pool, then the callback, run once.
  void OnAnimCall();

 private:
  ZCLASS_FRIEND;
  Callback callback;
};
ZCLASS(UICountDownElement, platform::Component, FIELDS(text), METHODS(OnAnimCall))

class UICountDownView : public Zindle::IUIBaseView<UICountDownModel> {
 public:
  using Callback = UICountDownElement::Callback;

  static constexpr const char* kNumberTemplate = "UICountDownElement";
  static constexpr const char* kGoTemplate = "UICountDownElementGo";
  static constexpr const char* kFinishTemplate = "UICountDownElementFinish";
  static constexpr const char* kTimeOverTemplate = "UICountDownElementTimeOver";
  static constexpr const char* kWinTemplate = "UICountDownElementWin";
  static constexpr const char* kLoseTemplate = "UICountDownElementLose";
  static constexpr const char* kNumberSound = "SND_SFX_Action_8";
  static constexpr const char* kGoSound = "SND_SFX_Action_9";

  // Each returns the banner shown, or null when the pool gives none.
  UICountDownElement* ShowCountDown(int count);
  UICountDownElement* ShowCountDownGo();
  UICountDownElement* ShowFinish(Callback callback);
  UICountDownElement* ShowTimeOut(Callback callback);
  UICountDownElement* ShowWin(Callback callback);
  UICountDownElement* ShowLose(Callback callback);

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  UICountDownElement* Show(const char* name, Callback callback);
};
ZCLASS(UICountDownView, Zindle::IUIBaseView<UICountDownModel>)

class UIPvPCountDownState : public Zindle::BaseUISubState<UICountDownModel, UICountDownView> {
 public:
  void OnEnterModel() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  UICountDownView* GetView() override;

 private:
  void OnGameEnd();
};
