/*
 * Senders and listeners meet through these texts: a popup's source file routes an open name to its
 * state, and UIStateManager::Send raises it from elsewhere.
 */
#pragma once
// The sample application's event names. OpenOptionPopup is "OpenSettingPopup"
// and OnMenuTab is "OnTab", as the sample's buttons send them.
#include <string_view>

namespace Zindle::Demo {

// The names are constexpr, so they are ready before the popup routes, which read them while
// namespace-scope constants are being initialised.
struct ExampleEventName {
  static constexpr std::string_view OpenAlertPopup = "OpenAlertPopup";
  static constexpr std::string_view OpenAttendancePopup = "OpenAttendancePopup";
  // Send it with a reward parameter: the reward popup creates none of its own.
  static constexpr std::string_view OpenRewardPopup = "OpenRewardPopup";
  static constexpr std::string_view OpenRatingUsPopup = "OpenRatingUsPopup";
  static constexpr std::string_view OpenTermsAgreePopup = "OpenTermsAgreePopup";
  static constexpr std::string_view OpenNetworkCheckPopup = "OpenNetworkCheckPopup";
  static constexpr std::string_view OpenBattlePassPopup = "OpenBattlePassPopup";
  static constexpr std::string_view OpenAttPromptPopup = "OpenAttPromptPopup";
  static constexpr std::string_view OpenCloudDataPopup = "OpenCloudDataPopup";
  static constexpr std::string_view OpenLanguagePopup = "OpenLanguagePopup";
  static constexpr std::string_view OpenOptionPopup = "OpenSettingPopup";
  static constexpr std::string_view OnRewardAttendance = "OnRewardAttendance";
  static constexpr std::string_view OnToast = "OnToast";
  static constexpr std::string_view OnMenuTab = "OnTab";
  // The language popup expects a platform::SystemLanguage in the message's parameters and ignores
  // the event without one.
  static constexpr std::string_view OnLanguage = "OnLanguage";
  static constexpr std::string_view OnNewDay = "OnNewDay";
  static constexpr std::string_view OnBattlePassRewardFree = "OnBattlePassRewardFree";
  static constexpr std::string_view OnBattlePassRewardPremium = "OnBattlePassRewardPremium";
  // The spelling is part of the text, so a change must reach whoever writes it out by hand.
  static constexpr std::string_view OnBattlePassReflash = "OnBattlePassReflash";
  static constexpr std::string_view OnBattlePassPrevRewardFree = "OnBattlePassPrevRewardFree";
  static constexpr std::string_view OnBattlePassPrevRewardPremium = "OnBattlePassPrevRewardPremium";
};

}  // namespace Zindle::Demo
