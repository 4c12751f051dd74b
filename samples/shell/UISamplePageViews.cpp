#include "samples/shell/UISamplePageViews.h"

#include "framework/states/UIStateManager.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/SampleToastParam.h"

namespace Zindle::Demo {

void UISample3View::OnToast() { UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create(TOAST_TEXT)); }
void UISample3View::OnRatingUsClick() { UIStateManager::Send(ExampleEventName::OpenRatingUsPopup); }
void UISample3View::OnTermsAgreeUsClick() { UIStateManager::Send(ExampleEventName::OpenTermsAgreePopup); }
void UISample3View::OnAttPromptClick() { UIStateManager::Send(ExampleEventName::OpenAttPromptPopup); }
void UISample3View::OnSettingClick() { UIStateManager::Send(ExampleEventName::OpenOptionPopup); }

}  // namespace Zindle::Demo
