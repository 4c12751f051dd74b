#pragma once
// The tutorial overlay as a UI sub-state of the tutorial and lobby screens.
// "OnStartTutorial"(type) starts a tutorial that the build shows and the
// player has not completed: its pages are loaded, saving is suspended, popups
// cannot be closed and the overlay shows; "OnTutorialComplete" marks the type
// complete, resumes saving and saves. Leaving the screen with a tutorial still
// running (a lobby tutorial cut short) resumes saving and forgets the pages
// without marking anything complete. Other events go to the running page.
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "tables/TableEnums.h"
#include "ui/tutorial/TutorialStateData.h"
#include "ui/tutorial/UICutscene.h"

class UITutorialModel : public Zindle::UIModel {
 public:
  std::shared_ptr<BaseTutorialStateData> CurrentTutorialData;

  // The Battle sequencer for Battle, the plain one otherwise; entered and played.
  void OnTutorial(Zindle::Table::TutorialType type);
};

class UITutorialView : public Zindle::IUIBaseView<UITutorialModel> {
 public:
  platform::Ref<UICutsceneLocation> CutSceneLocation;
  platform::Ref<UICutsceneFocus> CutSceneFocus;
  platform::Ref<UICutsceneSystem> CutSceneSystem;

  // The three parts hidden.
  void OnExit() override;

  // The overlay of the UI root manager, or null.
  static UITutorialView* Current();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UITutorialView, Zindle::IUIBaseView<UITutorialModel>, FIELDS(CutSceneLocation, CutSceneFocus, CutSceneSystem))

class UITutorialState : public Zindle::BaseUISubState<UITutorialModel, UITutorialView> {
 public:
  // The tutorial screen's sub-states (the controller, then the overlay) on
  // this world's screen registry.
  static void Register();

  void OnEnterModel() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  UITutorialView* GetView() override { return UITutorialView::Current(); }

 private:
  void OnStartTutorial(Zindle::Table::TutorialType type);
  void OnTutorialComplete();
  // Saving resumed, the pages and the running entry forgotten.
  void OnStopTutorial();
  void SetOverlay(bool on);
};
