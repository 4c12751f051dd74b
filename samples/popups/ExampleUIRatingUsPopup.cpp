/*
 * The model's star count is the one value that the view works from: a star click writes it, and
 * the refresh redraws both the star row and the submit button from it. The parameter brings the
 * template name and the confirm actions.
 */
#include "samples/popups/ExampleUIRatingUsPopup.h"

#include <typeinfo>

#include "samples/popups/ExampleUIPopupFrame.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/ExampleResourceManager.h"

namespace Zindle::UI {

namespace {
[[maybe_unused]] const bool kRatingUsPopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUIRatingUsPopupState>(Demo::ExampleEventName::OpenRatingUsPopup);
}  // namespace

void ExampleUIRatingUsPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  InitializeExamplePopup(*this, TEMPLATE_NAME);
}

void ExampleUIRatingUsPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Comes last, since the parameter may be handed out again once it is returned.
  Dispose(this);
}

ExampleUIRatingUsPopupParam* ExampleUIRatingUsPopupModel::Param() const {
  return BaseParam && typeid(*BaseParam) == typeid(ExampleUIRatingUsPopupParam)
             ? static_cast<ExampleUIRatingUsPopupParam*>(BaseParam)
             : nullptr;
}

void ExampleUIRatingUsPopupView::OnEnter(const std::shared_ptr<ExampleUIRatingUsPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUIRatingUsPopupView::OnRefresh() {
  const int star = Model ? Model->star : 0;
  // With star 3, indexes 0 to 2 light up; with 0 the bound is -1 and every star goes dark. The
  // cast to int matters: compared as size_t, -1 would become the largest value and light them all.
  for (size_t i = 0; i < goStars.size(); ++i)
    if (auto* go = goStars[i].get()) go->SetActive(static_cast<int>(i) <= star - 1);
  if (auto* image = imageSubmissionButton.get())
    image->SetSprite(Demo::ExampleResourceManager::Instance()->GetSprite(star <= 0 ? kGraySprite : kGreenSprite));
}

void ExampleUIRatingUsPopupView::OnStarClick(int star) {
  if (!Model) return;
  Model->star = star;
  OnRefresh();
}

void ExampleUIRatingUsPopupView::OnConfirmClick() {
  if (!Model || !Model->IsStarSeleced()) return;
  if (ExampleUIRatingUsPopupParam* param = Model->Param()) RunOnce(param->onConfirmCallback);
  OnCloseClick();
}

void ExampleUIRatingUsPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  // Cleared on entry, so no earlier rating carries over.
  Model->star = 0;
  Model->OnEnter(ParamOrCreate<ExampleUIRatingUsPopupParam>());
}

}  // namespace Zindle::UI
