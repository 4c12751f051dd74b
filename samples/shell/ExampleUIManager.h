#pragma once
// The sample's UI root access, kept across scene loads: the roots of the
// scene's UIRootSample, taken at creation and again on OnChangeScene (and
// looked for again while there is none: a scene still loading shows no root).
// Every property is null while there is no root.
#include "framework/singletons/MonoSingletonDontDestory.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "samples/shell/UIRootSample.h"

namespace Zindle::Demo {

class ExampleUIManager : public MonoSingletonDontDestory<ExampleUIManager> {
 public:
  platform::Ref<UIBaseRoot> uiRoot;

  void OnChangeScene();

  platform::Transform* Root() const { return transform(); }
  platform::Transform* UICanvasRoot();
  platform::Transform* UIPopupRoot();
  platform::Transform* UIEffectRoot();
  platform::Transform* UIToastRoot();
  platform::Transform* UIPopoverRoot();
  // The root's sample screen view when the root is a UIRootSample.
  Demo::UISampleView* UISampleView();
  UIRootSample* GetRootLobby();

 protected:
  void OnCreate() override;
  bool ReceivesFrameHooks() const override { return false; }

 private:
  UIBaseRoot* CurrentRoot();
};
ZCLASS(ExampleUIManager, ZindleBehaviour)

}  // namespace Zindle::Demo
