/*
 * Passes a borrowed attendance ladder from the parameter through the model to the view, which
 * binds one element to each day. A reward click sends the element's day out as an event. The state
 * receives it, claims the day and sends a second event carrying the reward for the next popup.
 * Both popup classes at the end enter the model only with a parameter of the right type.
 */
#include "samples/popups/ExampleUIAttendancePopup.h"

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "samples/popups/ExampleUIPopupFrame.h"
#include "samples/popups/ExampleUIRewardPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePopupRoutes.h"

namespace Zindle::UI {

using UserData::ExampleUserAttendance;
using UserData::ExampleUserAttendanceData;

namespace {
// Initialising this constant is what registers the route; its value is not read.
[[maybe_unused]] const bool kAttendancePopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUIAttendancePopupState>(Demo::ExampleEventName::OpenAttendancePopup);
}  // namespace

void ExampleUIAttendanceElement::OnRefresh() {
  if (auto* go = goDone.get()) go->SetActive(data != nullptr && data->IsRewarded());
}

void ExampleUIAttendanceElement::OnRewardClick() {
  if (data) UIStateManager::Send(Demo::ExampleEventName::OnRewardAttendance, data);
}

ExampleUIAttendancePopupParam* ExampleUIAttendancePopupParam::Create(ExampleUserAttendance* attendance) {
  ExampleUIAttendancePopupParam* param = Create();
  // Initialize resets Data to null, so the ladder has to be assigned after it has run.
  param->Data = attendance;
  return param;
}

void ExampleUIAttendancePopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  InitializeExamplePopup(*this, TEMPLATE_NAME);
  Data = nullptr;
}

void ExampleUIAttendancePopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void ExampleUIAttendancePopupModel::OnEnter(UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  // Days are generated only for an empty ladder; one that already has days keeps them.
  if (ExampleUserAttendance* attendance = Data(); attendance && attendance->datas.empty()) attendance->RefreshData();
}

ExampleUserAttendance* ExampleUIAttendancePopupModel::Data() const {
  ExampleUIAttendancePopupParam* param = Param();
  return param ? param->Data : nullptr;
}

void ExampleUIAttendancePopupView::OnEnter(const std::shared_ptr<ExampleUIAttendancePopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUIAttendancePopupView::OnRefresh() {
  ExampleUserAttendance* attendance = Model ? Model->Data() : nullptr;
  if (!attendance) return;
  // Stops at the shorter list: with 7 days and 5 elements, the days at indexes 5 and 6 are not
  // bound.
  for (size_t i = 0; i < attendance->datas.size() && i < elementList.size(); ++i)
    if (ExampleUIAttendanceElement* element = elementList[i].get()) element->OnEnter(attendance->datas[i].get());
}

void ExampleUIAttendancePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  ExampleUIAttendancePopupParam* param = nullptr;
  if (TryCast(StateParams, param) && param) Model->OnEnter(param);
}

void ExampleUIAttendancePopupState::OnEvent(EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  if (msg.Msg != Demo::ExampleEventName::OnRewardAttendance) return;
  ExampleUserAttendanceData* day = nullptr;
  // The calls below dereference the day, so a message without one is dropped here.
  if (!TryCast(msg.InParams, day) || !day) return;
  day->SetReward();
  UIStateManager::Send(Demo::ExampleEventName::OpenRewardPopup, ExampleUIRewardPopupParam::Create(day->GetReward()));
}

}  // namespace Zindle::UI

namespace Zindle::Demo {

void UIAttendancePopup::OnEnterModel() {
  UIAttendancePopupBase::OnEnterModel();
  UI::ExampleUIAttendancePopupParam* param = nullptr;
  if (TryCast(Param, param) && param) Model->OnEnter(param);
}

}  // namespace Zindle::Demo
