#pragma once
// The five pages of the sample screen: each an empty model and a view in the
// scene, whose active and inactive hooks do nothing. Page 3 holds the buttons
// that open the example popups and show a toast.
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"

namespace Zindle::Demo {

class UISample1Model : public UIModel {};
class UISample2Model : public UIModel {};
class UISample3Model : public UIModel {};
class UISample4Model : public UIModel {};
class UISample5Model : public UIModel {};

class UISample1View : public IUIBaseView<UISample1Model> {};
ZCLASS(UISample1View, IUIBaseView<UISample1Model>)
class UISample2View : public IUIBaseView<UISample2Model> {};
ZCLASS(UISample2View, IUIBaseView<UISample2Model>)
class UISample4View : public IUIBaseView<UISample4Model> {};
ZCLASS(UISample4View, IUIBaseView<UISample4Model>)
class UISample5View : public IUIBaseView<UISample5Model> {};
ZCLASS(UISample5View, IUIBaseView<UISample5Model>)

class UISample3View : public IUIBaseView<UISample3Model> {
 public:
  static constexpr const char* TOAST_TEXT = "Toast Text";
  static constexpr const char* ALERT_TEXT = "Hello World";

  void OnToast();
  void OnRatingUsClick();
  void OnTermsAgreeUsClick();
  void OnAttPromptClick();
  void OnSettingClick();
  void OnAlertClick();
  void OnNetworkCheckClick();
  void OnRewardMultiClick();
  void OnAttendanceClick();
  void OnAttendanceClick_NonFrameWork();
  void OnBattlePassClick();
  // Buttons the sample leaves without an action.
  void OnRewardSingleClick() {}
  void OnCloudDataClick() {}
  void OnLanguageClick() {}
  void OnShopClick() {}
};
ZCLASS(UISample3View, IUIBaseView<UISample3Model>,
       METHODS(OnToast, OnRatingUsClick, OnTermsAgreeUsClick, OnAttPromptClick, OnSettingClick, OnAlertClick,
               OnNetworkCheckClick, OnRewardMultiClick, OnRewardSingleClick, OnCloudDataClick, OnLanguageClick,
               OnShopClick, OnAttendanceClick, OnAttendanceClick_NonFrameWork, OnBattlePassClick))

}  // namespace Zindle::Demo
