/*
 * Shows toasts as pooled lines under a pooled view. The state spawns the view in GetView, passes
 * each fitting toast event to Show, and despawns the view on exit. Show spawns a line, resets what
 * the last use left behind and calls Play, which starts the animation and a routine that returns
 * the line to the pool.
 */
#include "samples/shell/UISampleToast.h"

#include "framework/events/IEventParamExtensions.h"
#include "framework/utilities/Util.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/UITweens.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePoolManager.h"
#include "samples/shell/ExampleUIManager.h"

namespace Zindle::Demo {

namespace {

platform::Routine ToastLineLife(platform::Ref<ExampleUIToastText> line) {
  // The fade ends 2.0 seconds after Play (1.0 delay plus 1.0 fade), so at normal time scale the
  // 2.1 seconds leave it room to finish.
  co_await platform::WaitSeconds{ExampleUIToastText::kLifeSeconds};
  Pool* pool = ExamplePoolManager::UIPool();
  if (pool != nullptr && line) pool->Despawn(line.get());
}

}  // namespace

void ExampleUIToastText::Play() {
  platform::Transform* t = transform();
  // The rise starts from the current position, so the line must be placed before Play is called.
  const platform::Vector3 from = t->position();
  const platform::Vector3 to = from + platform::Vector3{0, 1, 0};
  if (moveTweener.IsActive()) {
    moveTweener.ChangeValues(from, to).Restart(false);
  } else {
    // Auto-kill is off so that the finished tween stays active, and the next use of this pooled
    // line can re-aim it in the branch above.
    moveTweener =
        platform::TweenMove(t, to, kMoveSeconds).SetEase(platform::Ease::OutCubic).SetUnscaled().SetAutoKill(false);
  }
  platform::TweenFade(CanvasGroup.get(), 0.0f, kFadeSeconds).SetDelay(kFadeDelay).SetUnscaled();
  platform::StartRoutine(this, ToastLineLife(platform::Ref<ExampleUIToastText>(this)));
}

void UISampleToastView::Show(const SampleToastParam& param) {
  Pool* pool = ExamplePoolManager::UIPool();
  ExampleUIToastText* line =
      pool ? pool->Spawn<ExampleUIToastText>(ExampleUIToastText::TEMPLATE_NAME, transform()) : nullptr;
  if (line == nullptr) return;
  if (platform::Text* text = line->TextDescription.get()) {
    text->SetText(param.text);
    text->SetFontSize(param.fontSize);
  }
  if (platform::RectTransform* rect = line->rectTransform.get()) {
    rect->SetAnchorMin(param.anchorMin);
    rect->SetAnchorMax(param.anchorMax);
    // Centred on its position whatever pivot the toast asks for.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalPosition(param.position);
    // The size is set after the anchors because it is worked out against them; the other order
    // would not ensure 1500 by 100.
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, 1500);
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, 100);
  }
  // A reused line comes back with the alpha of 0 its last fade ended on.
  if (platform::CanvasGroup* group = line->CanvasGroup.get()) group->SetAlpha(1.0f);
  line->Play();
}

UISampleToastView* UISampleToastState::GetView() {
  Pool* pool = ExamplePoolManager::UIPool();
  if (pool == nullptr) return nullptr;
  auto* view = pool->Spawn<UISampleToastView>(UISampleToastView::TEMPLATE_NAME);
  if (view != nullptr) Util::TransformIdentityLocal(ExampleUIManager::Instance()->UIToastRoot(), view->transform());
  return view;
}

void UISampleToastState::OnExit() {
  // Taken before the base exit runs, so the despawn below does not depend on what that leaves in
  // View.
  platform::Ref<UISampleToastView> view = View;
  BaseUISubState::OnExit();
  Pool* pool = ExamplePoolManager::UIPool();
  if (pool != nullptr && view) pool->Despawn(view.get());
}

void UISampleToastState::OnEvent(EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg != ExampleEventName::OnToast) return;
  SampleToastParam param;
  if (!TryCast(msg.InParams, param)) return;
  if (UISampleToastView* view = View.get()) view->Show(param);
}

}  // namespace Zindle::Demo
