#pragma once
// The example rating popup: the player picks one to five stars; submitting
// with none picked does nothing, otherwise the confirm actions run once and
// the popup closes. The store-review request is the caller's confirm action.
#include <memory>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Zindle::UI {

class ExampleUIRatingUsPopupParam : public UIBasePopupParam<ExampleUIRatingUsPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIRatingUsPopup";

  void Initialize() override;
  void OnExit() override;
};

class ExampleUIRatingUsPopupModel : public UIBasePopupModel {
 public:
  int star = 0;

  ExampleUIRatingUsPopupParam* Param() const;
  bool IsStarSeleced() const { return star > 0; }
};

class ExampleUIRatingUsPopupView : public UIBasePopupView<ExampleUIRatingUsPopupModel> {
 public:
  static constexpr const char* kGraySprite = "Button_Gray";
  static constexpr const char* kGreenSprite = "Button_Green";

  std::vector<platform::Ref<platform::GameObject>> goStars;  // in order, star 1 first
  platform::Ref<platform::Image> imageSubmissionButton;

  void OnEnter(const std::shared_ptr<ExampleUIRatingUsPopupModel>& model) override;
  void OnRefresh() override;
  void OnStarClick(int star);
  void OnConfirmClick();
  // The star buttons' handlers: a button gives no argument.
  void OnStar1Click() { OnStarClick(1); }
  void OnStar2Click() { OnStarClick(2); }
  void OnStar3Click() { OnStarClick(3); }
  void OnStar4Click() { OnStarClick(4); }
  void OnStar5Click() { OnStarClick(5); }
};
ZCLASS(ExampleUIRatingUsPopupView, UIBasePopupView<>, FIELDS(goStars, imageSubmissionButton),
       METHODS(OnConfirmClick, OnStar1Click, OnStar2Click, OnStar3Click, OnStar4Click, OnStar5Click))

class ExampleUIRatingUsPopupState : public UIBasePopupState<ExampleUIRatingUsPopupModel, ExampleUIRatingUsPopupView> {
 public:
  void OnEnterModel() override;
};

}  // namespace Zindle::UI
