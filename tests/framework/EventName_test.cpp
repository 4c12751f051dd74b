/*
 * Pins the text behind the listed event-name constants, so a changed string shows up here before
 * senders and receivers stop matching. One table pairs a constant with its expected text; a single
 * loop compares the two by content and gathers the constants in a set. The size of that set then
 * shows whether two constants share a text. The expected texts are written out by hand and must
 * stay independent of the constants, or the comparison would prove nothing.
 */
#include "framework/events/EventName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Zindle;

namespace {

// Do not derive an expected text from the constant's spelling. The groups Tutorial, UI, Room,
// Popup, Controller and RES put a dotted prefix before the text, as in "Room.OnRefreshRoom", but
// Animation::OnActionStart is plain "OnActionStart". Controller::AB::OnPress becomes
// "Controller.AB.Press" without the "On", and the top-level OnPvPScene is "OnMatchToGameStart".
// Code that sends or listens with a raw string has to use the text column.
TEST(EventName, EveryNameHasItsExactText) {
  // The array takes its length from the initialiser, so a new row needs no count to be changed. A
  // constant without a row is not tested at all, because nothing here can list the members of
  // EventName; add the row together with the constant.
  struct Row {
    // The view refers to the constant's characters and copies nothing, which is enough because it
    // is read only within this test.
    std::string_view constant;
    // A row built from the constant on both sides would pass whatever the text was.
    const char* text;
  } rows[] = {
      {EventName::ClosePopup, "ClosePopup"},
      {EventName::ClearPopup, "ClearPopup"},
      {EventName::SetLockClosePopup, "SetLockClosePopup"},
      {EventName::OnStartLoadScene, "OnStartLoadScene"},
      {EventName::OnLoadingComplete, "OnLoadingComplete"},
      {EventName::OnStateLoadingComplete, "OnStateLoadingComplete"},
      {EventName::OnGotoScene, "OnGotoScene"},
      {EventName::OnLoadingProgress, "OnLoadingProgress"},
      {EventName::OnMenuTab, "OnMenuTab"},
      {EventName::OnLobbyScene, "OnLobbyScene"},
      {EventName::OnPvPScene, "OnMatchToGameStart"},
      {EventName::OnGameEnd, "OnGameEnd"},
      {EventName::OnToast, "OnToast"},
      {EventName::OnRank, "OnRank"},
      {EventName::OnNewDay, "OnNewDay"},
      {EventName::OnQuickMatch, "OnQuickMatch"},
      {EventName::OnQuickAIMatch, "OnQuickAIMatch"},
      {EventName::OnShopGoldPurchase, "OnShopGoldPurchase"},
      {EventName::SetCurrencyCanvasOrder, "SetCurrencyCanvasOrder"},
      {EventName::OnRankTab, "OnRankTab"},
      {EventName::OnUnitDamage, "OnUnitDamage"},
      {EventName::OnUnitState, "OnUnitState"},
      {EventName::OnUnitForceState, "OnUnitForceState"},
      {EventName::OnSyncController, "OnSyncController"},
      {EventName::OnUnitInk, "OnUnitInk"},
      {EventName::OnUnitDestination, "OnUnitDestination"},
      {EventName::OnUnitGameEnd, "OnUnitGameEnd"},
      {EventName::OnUnitDestroy, "OnUnitDestroy"},
      {EventName::OnUnitLeaveAll, "OnUnitLeaveAll"},
      {EventName::OnUnitBoosting, "OnUnitBoosting"},
      {EventName::OnUnitBoosterEnd, "OnUnitBoosterEnd"},
      {EventName::OnMoveEnd, "OnMoveEnd"},
      {EventName::OnAffect, "OnAffect"},
      {EventName::OnMatchCountDown, "OnMatchCountDown"},
      {EventName::OnMatchCountDownOut, "OnMatchCountDownOut"},
      {EventName::OnStartCountDown, "OnStartCountDown"},
      {EventName::OnEndCountDown, "OnEndCountDown"},
      {EventName::OnFinish, "OnFinish"},
      {EventName::OnTimeOut, "OnTimeOut"},
      {EventName::OnStartCountDownOut, "OnStartCountDownOut"},
      {EventName::OnEndCountDownOut, "OnEndCountDownOut"},
      {EventName::OnStopCountDown, "OnStopCountDown"},
      {EventName::OnIndicatorEnd, "OnIndicatorEnd"},
      {EventName::OnTargetArrival, "OnTargetArrival"},
      {EventName::OnTitleScene, "OnTitleScene"},
      {EventName::OnDungeonLeave, "OnDungeonLeave"},
      {EventName::OnEmojiClick, "OnEmojiClick"},
      {EventName::OnShowEmoji, "ShowEmoji"},
      {EventName::OnLanguageClick, "OnLanguageClick"},
      {EventName::OnLanguageChange, "OnLanguageChange"},
      {EventName::OnRefreshGoods, "OnRefreshGoods"},
      {EventName::SetLockBuilding, "SetLockBuilding"},
      {EventName::OnCompleteBuilding, "OnCompleteBuilding"},
      {EventName::OnClosedLevelUpPopup, "OnClosedLevelUpPopup"},
      {EventName::OnPreOfflineMode, "OnPreOfflineMode"},
      {EventName::OnStartTutorial, "OnStartTutorial"},
      {EventName::OnTutorialComplete, "OnTutorialComplete"},
      {EventName::OnNextTutorialPage, "OnNextTutorialPage"},
      {EventName::OnCloseTutorial, "OnCloseTutorial"},
      {EventName::OnNetworkDisconnect, "OnNetworkDisconnect"},
      {EventName::OnRoomDisconnected, "OnRoomDisconnected"},
      {EventName::OnCharacterCollectionClick, "OnCharacterCollectionClick"},
      {EventName::OnCharacterCollectionPanelChanged, "OnCharacterCollectionPanelChanged"},
      {EventName::Tutorial::UnitGoalLine, "Tutorial.UnitGoalLine"},
      {EventName::Tutorial::UnitControlBegin, "Tutorial.UnitControlBegin"},
      {EventName::Tutorial::UnitControlEnd, "Tutorial.UnitControlEnd"},
      {EventName::UI::OnRewardAttendance, "UI.OnRewardAttendance"},
      {EventName::UI::OnRewardBooster, "UI.OnRewardBooster"},
      {EventName::Room::OnRefreshRoom, "Room.OnRefreshRoom"},
      {EventName::Room::OnMasterClientLeaveRoom, "Room.OnMasterClientLeaveRoom"},
      {EventName::Room::OnRoomListUpdate, "Room.OnRoomListUpdate"},
      {EventName::Popup::Alert, "Popup.Alert"},
      {EventName::Popup::NickName, "Popup.NickName"},
      {EventName::Popup::Attendance, "Popup.Attendance"},
      {EventName::Popup::DataComparision, "Popup.DataComparison"},
      {EventName::Popup::Option, "Popup.Option"},
      {EventName::Popup::Shop, "Popup.Shop"},
      {EventName::Popup::Language, "Popup.Language"},
      {EventName::Popup::DungeonPause, "Popup.DungeonPause"},
      {EventName::Popup::DungeonResult, "Popup.DungeonResult"},
      {EventName::Popup::Leaderboard, "Popup.Leaderboard"},
      {EventName::Popup::DungeonEmoji, "Popup.DungeonEmoji"},
      {EventName::Popup::LevelUp, "Popup.LevelUp"},
      {EventName::Popup::TownBuildComplete, "Popup.TownBuildComplete"},
      {EventName::Popup::Match, "Popup.Match"},
      {EventName::Popup::MatchFriend, "Popup.MatchFriend"},
      {EventName::Popup::MatchFriendMaster, "Popup.MatchFriendMaster"},
      {EventName::Popup::MatchFriendGuest, "Popup.MatchFriendGuest"},
      {EventName::Popup::MatchFriendAttend, "Popup.MatchFriendAttend"},
      {EventName::Popup::Booster, "Popup.Booster"},
      {EventName::Popup::MatchLoading, "Popup.MatchLoading"},
      {EventName::Popup::MatchLoadingAI, "Popup.MatchLoadingAI"},
      {EventName::Popup::NetworkConnect, "Popup.NetworkConnect"},
      {EventName::Popup::CharacterCollection, "Popup.CharacterCollection"},
      {EventName::Popup::CharacterInfo, "Popup.CharacterInfo"},
      {EventName::Controller::OnAction, "Controller.OnAction"},
      {EventName::Controller::OnActionEvent, "Controller.OnActionEvent"},
      {EventName::Controller::OnBooster, "Controller.OnBooster"},
      {EventName::Controller::AB::OnPress, "Controller.AB.Press"},
      {EventName::Controller::Timing::OnPress, "Controller.Timing.Press"},
      {EventName::Controller::ColorMatch::OnPress, "Controller.ColorMatch.Press"},
      {EventName::Controller::Sequential::OnPress, "Controller.Sequential.Press"},
      {EventName::Controller::Skunk::OnPress, "Controller.Skunk.Press"},
      {EventName::Animation::OnActionStart, "OnActionStart"},
      {EventName::Animation::OnActionEnd, "OnActionEnd"},
      {EventName::RES::UpdateNickName, "RES.UpdateNickName"},
      {EventName::RES::GetObjects, "RES.GetObjects"},
      {EventName::RES::GetLeaderBoard, "RES.GetLeaderBoard"},
      {EventName::RES::GetContryLeaderboard, "RES.GetContryLeaderboard"},
      {EventName::RES::GetLeaderBoardAroundPlayer, "RES.GetLeaderBoardAroundPlayer"},
      {EventName::RES::PurchaseBuilding, "RES.PurchaseBuilding"},
      {EventName::RES::LevelUpBuilding, "RES.LevelUpBuilding"},
      {EventName::RES::RewardAttendance, "RES.RewardAttendance"},
      {EventName::RES::RewardLevelUp, "RES.RewardLevelUp"},
      {EventName::RES::PurchaseShopItem, "RES.PurchaseShopItem"},
      {EventName::RES::UpgradeUnit, "RES.UpgradeUnit"},
  };
  // A string_view is ordered by its characters and not by its address, so two constants stored in
  // different places but with equal text collapse into one element.
  std::set<std::string_view> distinct;
  for (const auto& row : rows) {
    // Comparing a string_view with a const char* compares the characters, case included:
    // "UI.onRewardBooster" would fail against "UI.OnRewardBooster". EXPECT instead of ASSERT lets
    // the loop go on, so one run reports every row that differs.
    EXPECT_EQ(row.constant, row.text);
    // The constant goes in, not the expected text, so the uniqueness check covers what EventName
    // really holds even when the comparison above has just failed.
    distinct.insert(row.constant);
  }
  // Inserting an equal text leaves the set as it was, so one pair sharing a text among n rows
  // gives a size of n - 1. The Animation texts carry no group prefix and share one space with the
  // top-level names: a top-level constant with the text "OnActionEnd" would be caught here once it
  // had a row.
  EXPECT_EQ(distinct.size(), std::size(rows)) << "two constants share a text";
  // A receiver of the constant's spelling would never match.
  EXPECT_NE(EventName::Popup::DataComparision, "Popup.DataComparision");
}

}  // namespace
