#pragma once
// The example attendance popup: one element per day of the ladder. A day's
// reward click claims it and opens the reward popup over this one; the ladder
// neither checks the day nor refreshes its list (the sample grants nothing).
// UIAttendancePopup shows the same model and view without the state machines.
#include <memory>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/widgets/UIBaseAttendanceElement.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "samples/data/ExampleUserAttendance.h"
#include "samples/popups/ExampleUIPopupOf.h"
#include "samples/shell/UIBasePopup.h"

namespace Zindle::UI {

// One day of the ladder; its reward click sends "OnRewardAttendance" with the day.
class ExampleUIAttendanceElement : public UIBaseAttendanceElement {
 public:
  UserData::ExampleUserAttendanceData* data = nullptr;  // the ladder's own day
  platform::Ref<platform::GameObject> goDone;

  void OnEnter(UserData::ExampleUserAttendanceData* day) override { data = day; }
  // Shows goDone for a claimed day (for the template to call).
  void OnRefresh();
  void OnRewardClick();
};
ZCLASS(ExampleUIAttendanceElement, UIBaseAttendanceElement, FIELDS(goDone), METHODS(OnRefresh, OnRewardClick))

class ExampleUIAttendancePopupParam : public UIBasePopupParam<ExampleUIAttendancePopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIAttendancePopup";

  UserData::ExampleUserAttendance* Data = nullptr;  // the records' ladder; not owned

  using UIBasePopupParam::Create;
  static ExampleUIAttendancePopupParam* Create(UserData::ExampleUserAttendance* attendance);

  void Initialize() override;
  void OnExit() override;
};

class ExampleUIAttendancePopupModel : public ExampleUIPopupModelOf<ExampleUIAttendancePopupParam> {
 public:
  // Stores the parameter; a ladder without days gets them.
  void OnEnter(UIBasePopupParam<>* param) override;
  UserData::ExampleUserAttendance* Data() const;
};

class ExampleUIAttendancePopupView : public UIBasePopupView<ExampleUIAttendancePopupModel> {
 public:
  std::vector<platform::Ref<ExampleUIAttendanceElement>> elementList;  // day elements in order

  void OnEnter(const std::shared_ptr<ExampleUIAttendancePopupModel>& model) override;
  void OnRefresh() override;
};
ZCLASS(ExampleUIAttendancePopupView, UIBasePopupView<>, FIELDS(elementList))

class ExampleUIAttendancePopupState
    : public UIBasePopupState<ExampleUIAttendancePopupModel, ExampleUIAttendancePopupView> {
 public:
  // Always opened with its parameter.
  void OnEnterModel() override;
  // "OnRewardAttendance" with a day: claimed, and its reward popup opened.
  void OnEvent(EventMessage& msg) override;
};

}  // namespace Zindle::UI

namespace Zindle::Demo {

using UIAttendancePopupBase = UIBasePopup<UI::ExampleUIAttendancePopupModel, UI::ExampleUIAttendancePopupView>;

// The attendance popup on the non-framework stack (template "UIAttendancePopup").
class UIAttendancePopup : public UIAttendancePopupBase {
 public:
  void OnEnterModel() override;
};
ZCLASS(UIAttendancePopup, UIAttendancePopupBase)

}  // namespace Zindle::Demo
