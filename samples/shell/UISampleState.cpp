/*
 * Runs the sample screen by keeping one page as curState and the page before it as prevState. Tab
 * events choose a page type, SetLobbySubState finds or adds its state, and SetCurState records the
 * change and starts the slide. The slide tweens the anchors of both pages, and its last callback
 * removes the old page's state.
 */
#include "samples/shell/UISampleState.h"

#include "framework/events/IEventParamExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleUIManager.h"
#include "samples/shell/UISampleToast.h"

namespace Zindle::Demo {

using platform::RectTransform;
using platform::Vector2;

namespace {

// An anchor tween that keeps the rectangle's offsets at zero while it runs.
void SlideAnchorX(RectTransform* rect, bool isMin, float x, std::function<void()> onComplete = {}) {
  // The update callback outlives this call, so it holds a Ref and checks it on each run instead of
  // keeping the raw pointer.
  platform::Ref<RectTransform> keep(rect);
  // Y stays at 0 for the minimum and 1 for the maximum, so the page keeps its full height and only
  // x moves.
  auto tween = isMin ? platform::TweenAnchorMin(rect, Vector2{x, 0.0f}, UISampleState::kSlideSeconds)
                     : platform::TweenAnchorMax(rect, Vector2{x, 1.0f}, UISampleState::kSlideSeconds);
  tween.OnUpdate([keep, isMin] {
    if (RectTransform* r = keep.get()) {
      if (isMin) {
        r->SetOffsetMin(Vector2::zero());
      } else {
        r->SetOffsetMax(Vector2::zero());
      }
    }
  });
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace

UISampleView* UISampleState::GetView() {
  ExampleUIManager* manager = ExampleUIManager::Instance();
  return manager ? manager->UISampleView() : nullptr;
}

void UISampleState::OnEnter() {
  BaseUISubState::OnEnter();
  Owner->AddSubStateImmediately<UISampleToastState>();
  // On the first entry curState is still empty, so page 3 appears without a slide.
  SetLobbySubState<UISample3State>();
}

void UISampleState::OnExit() {
  BaseUISubState::OnExit();
  Owner->RemoveSubState<UISampleToastState>();
}

void UISampleState::OnEvent(EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg != ExampleEventName::OnMenuTab) return;
  int tab = 0;
  // The tab is counted from 0, so 2 shows page 3. Parameters that are not an int, and numbers
  // outside 0 to 4, leave the page as it is.
  if (!TryCast(msg.InParams, tab)) return;
  switch (tab) {
    case 0: SetLobbySubState<UISample1State>(); break;
    case 1: SetLobbySubState<UISample2State>(); break;
    case 2: SetLobbySubState<UISample3State>(); break;
    case 3: SetLobbySubState<UISample4State>(); break;
    case 4: SetLobbySubState<UISample5State>(); break;
    default: break;
  }
}

void UISampleState::SetCurState(std::shared_ptr<BaseUISubState<>> state) {
  // Both pointers must be set before Slide, which reads the old page from prevState and the new
  // one from curState.
  prevState = curState;
  curState = std::move(state);
  if (prevState) Slide();
  if (curState) curState->OnActive();
}

void UISampleState::Slide() {
  auto* prevRect = dynamic_cast<RectTransform*>(prevState ? prevState->OwnerView() : nullptr);
  auto* curRect = dynamic_cast<RectTransform*>(curState ? curState->OwnerView() : nullptr);
  if (prevRect == nullptr || curRect == nullptr) return;

  // The first of the two in page order is on the left.
  bool fromLeft = false;
  // Whichever page the list meets first decides the side. Going from page 3 to page 1 meets page 1
  // first, so shift is 1.5: the new page starts at anchors -1.5 to -0.5 and the old one ends at
  // 1.5 to 2.5. From page 3 to page 5 the signs turn round.
  for (const StateType& type : SubStateTypes) {
    if (type.IsExactTypeOf(curState.get())) {
      fromLeft = true;
      break;
    }
    if (type.IsExactTypeOf(prevState.get())) break;
  }
  const float shift = fromLeft ? kSlideShift : -kSlideShift;
  prevRect->SetAnchorMin({0.0f, 0.0f});
  prevRect->SetAnchorMax({1.0f, 1.0f});
  curRect->SetAnchorMin({-shift, 0.0f});
  curRect->SetAnchorMax({1.0f - shift, 1.0f});

  // Tweens left from an earlier slide go first, or they would drive the same anchors as the new
  // ones.
  platform::Tweens::Kill(prevRect);
  platform::Tweens::Kill(curRect);
  SlideAnchorX(curRect, true, 0.0f);
  SlideAnchorX(curRect, false, 1.0f);
  SlideAnchorX(prevRect, true, shift);
  // The old page leaves once it is out of sight, unless it came back meanwhile.
  std::weak_ptr<BaseUISubState<>> leaving = prevState;
  // Only this one of the four tweens carries the callback, so a slide asks for the removal once.
  // The weak pointer keeps the tween from holding the state alive.
  SlideAnchorX(prevRect, false, 1.0f + shift, [leaving] {
    std::shared_ptr<BaseUISubState<>> page = leaving.lock();
    if (!page || !UIStateManager::IsValid()) return;
    UIStateManager* ui = UIStateManager::Instance();
    if (ui->SubFSM && ui->SubFSM->IsCurrentState(page.get())) ui->RemoveSubState(page.get());
  });
}

}  // namespace Zindle::Demo
