/*
 * Gives senders and receivers one shared constant for each event, so neither side has to retype
 * its text. Names without a prefix sit directly in the outer struct, and nested structs group the
 * others, mostly with the group name as a dotted prefix in the text itself. Nothing here runs or
 * holds state: each constant is a compile-time view of a string literal. The text alone links the
 * two sides, so changing a value also affects any place where the same text is written by hand or
 * stored as data.
 */
#pragma once
// EventName: every event name, grouped as senders and receivers write them.
// A value is the event's identity and is compared by ordinal equality, so each
// is kept exactly, irregular forms included (OnPvPScene is
// "OnMatchToGameStart", Popup::DataComparision is "Popup.DataComparison").
#include <string_view>

namespace Zindle {

// Serves purely as a scope: it has no instance data, so a name is written EventName::OnToast or
// EventName::Popup::Shop without making an object. Static constexpr members are implicitly inline,
// so many source files can include the header with no separate definition. The views point at
// literals, which live as long as the program, so a copied view stays valid.
struct EventName {
  static constexpr std::string_view ClosePopup = "ClosePopup";
  static constexpr std::string_view ClearPopup = "ClearPopup";
  static constexpr std::string_view SetLockClosePopup = "SetLockClosePopup";
  static constexpr std::string_view OnStartLoadScene = "OnStartLoadScene";
  static constexpr std::string_view OnLoadingComplete = "OnLoadingComplete";
  static constexpr std::string_view OnStateLoadingComplete = "OnStateLoadingComplete";
  static constexpr std::string_view OnGotoScene = "OnGotoScene";
  static constexpr std::string_view OnLoadingProgress = "OnLoadingProgress";
  static constexpr std::string_view OnMenuTab = "OnMenuTab";
  static constexpr std::string_view OnLobbyScene = "OnLobbyScene";
  static constexpr std::string_view OnPvPScene = "OnMatchToGameStart";
  static constexpr std::string_view OnGameEnd = "OnGameEnd";
  static constexpr std::string_view OnToast = "OnToast";
  static constexpr std::string_view OnRank = "OnRank";
  static constexpr std::string_view OnNewDay = "OnNewDay";
  static constexpr std::string_view OnQuickMatch = "OnQuickMatch";
  static constexpr std::string_view OnQuickAIMatch = "OnQuickAIMatch";
  static constexpr std::string_view OnShopGoldPurchase = "OnShopGoldPurchase";
  static constexpr std::string_view SetCurrencyCanvasOrder = "SetCurrencyCanvasOrder";
  static constexpr std::string_view OnRankTab = "OnRankTab";
  static constexpr std::string_view OnUnitDamage = "OnUnitDamage";
  static constexpr std::string_view OnUnitState = "OnUnitState";
  static constexpr std::string_view OnUnitForceState = "OnUnitForceState";
  static constexpr std::string_view OnSyncController = "OnSyncController";
  static constexpr std::string_view OnUnitInk = "OnUnitInk";
  static constexpr std::string_view OnUnitDestination = "OnUnitDestination";
  static constexpr std::string_view OnUnitGameEnd = "OnUnitGameEnd";
  static constexpr std::string_view OnUnitDestroy = "OnUnitDestroy";
  static constexpr std::string_view OnUnitLeaveAll = "OnUnitLeaveAll";
  static constexpr std::string_view OnUnitBoosting = "OnUnitBoosting";
  static constexpr std::string_view OnUnitBoosterEnd = "OnUnitBoosterEnd";
  static constexpr std::string_view OnMoveEnd = "OnMoveEnd";
  static constexpr std::string_view OnAffect = "OnAffect";
  // Some names begin with another complete name. OnMatchCountDown is 16 characters long and
  // OnMatchCountDownOut is the same text plus "Out", 19 in all; the Start and End pairs below
  // follow the same pattern. Only a comparison of the whole text tells them apart, as a prefix
  // test for the shorter one also accepts the longer.
  static constexpr std::string_view OnMatchCountDown = "OnMatchCountDown";
  static constexpr std::string_view OnMatchCountDownOut = "OnMatchCountDownOut";
  static constexpr std::string_view OnStartCountDown = "OnStartCountDown";
  static constexpr std::string_view OnEndCountDown = "OnEndCountDown";
  static constexpr std::string_view OnFinish = "OnFinish";
  static constexpr std::string_view OnTimeOut = "OnTimeOut";
  static constexpr std::string_view OnStartCountDownOut = "OnStartCountDownOut";
  static constexpr std::string_view OnEndCountDownOut = "OnEndCountDownOut";
  static constexpr std::string_view OnStopCountDown = "OnStopCountDown";
  static constexpr std::string_view OnIndicatorEnd = "OnIndicatorEnd";
  static constexpr std::string_view OnTargetArrival = "OnTargetArrival";
  static constexpr std::string_view OnTitleScene = "OnTitleScene";
  static constexpr std::string_view OnDungeonLeave = "OnDungeonLeave";
  static constexpr std::string_view OnEmojiClick = "OnEmojiClick";
  // The text lacks the "On" of the constant's name: sending through this constant sends
  // "ShowEmoji", and a receiver comparing with a handwritten "OnShowEmoji" would not match it.
  static constexpr std::string_view OnShowEmoji = "ShowEmoji";
  static constexpr std::string_view OnLanguageClick = "OnLanguageClick";
  static constexpr std::string_view OnLanguageChange = "OnLanguageChange";
  static constexpr std::string_view OnRefreshGoods = "OnRefreshGoods";
  static constexpr std::string_view SetLockBuilding = "SetLockBuilding";
  static constexpr std::string_view OnCompleteBuilding = "OnCompleteBuilding";
  static constexpr std::string_view OnClosedLevelUpPopup = "OnClosedLevelUpPopup";
  static constexpr std::string_view OnPreOfflineMode = "OnPreOfflineMode";
  // The four tutorial names from here on have no "Tutorial." prefix, unlike those in the nested
  // Tutorial struct. Code that picks out events by that prefix would miss these four.
  static constexpr std::string_view OnStartTutorial = "OnStartTutorial";
  static constexpr std::string_view OnTutorialComplete = "OnTutorialComplete";
  static constexpr std::string_view OnNextTutorialPage = "OnNextTutorialPage";
  static constexpr std::string_view OnCloseTutorial = "OnCloseTutorial";
  static constexpr std::string_view OnNetworkDisconnect = "OnNetworkDisconnect";
  static constexpr std::string_view OnRoomDisconnected = "OnRoomDisconnected";
  static constexpr std::string_view OnCharacterCollectionClick = "OnCharacterCollectionClick";
  static constexpr std::string_view OnCharacterCollectionPanelChanged = "OnCharacterCollectionPanelChanged";

  struct Tutorial {
    static constexpr std::string_view UnitGoalLine = "Tutorial.UnitGoalLine";
    static constexpr std::string_view UnitControlBegin = "Tutorial.UnitControlBegin";
    static constexpr std::string_view UnitControlEnd = "Tutorial.UnitControlEnd";
  };

  struct UI {
    static constexpr std::string_view OnRewardAttendance = "UI.OnRewardAttendance";
    static constexpr std::string_view OnRewardBooster = "UI.OnRewardBooster";
  };

  struct Room {
    static constexpr std::string_view OnRefreshRoom = "Room.OnRefreshRoom";
    static constexpr std::string_view OnMasterClientLeaveRoom = "Room.OnMasterClientLeaveRoom";
    static constexpr std::string_view OnRoomListUpdate = "Room.OnRoomListUpdate";
  };

  // The prefix is part of the identity, so related names in different groups remain separate
  // events: "Popup.Attendance", "UI.OnRewardAttendance" and "RES.RewardAttendance" never compare
  // equal. A new popup name needs the prefix written in its literal, because the nesting of the
  // struct adds nothing to the value.
  struct Popup {
    static constexpr std::string_view Alert = "Popup.Alert";
    static constexpr std::string_view NickName = "Popup.NickName";
    static constexpr std::string_view Attendance = "Popup.Attendance";
    static constexpr std::string_view DataComparision = "Popup.DataComparison";
    static constexpr std::string_view Option = "Popup.Option";
    static constexpr std::string_view Shop = "Popup.Shop";
    static constexpr std::string_view Language = "Popup.Language";
    static constexpr std::string_view DungeonPause = "Popup.DungeonPause";
    static constexpr std::string_view DungeonResult = "Popup.DungeonResult";
    static constexpr std::string_view Leaderboard = "Popup.Leaderboard";
    static constexpr std::string_view DungeonEmoji = "Popup.DungeonEmoji";
    static constexpr std::string_view LevelUp = "Popup.LevelUp";
    static constexpr std::string_view TownBuildComplete = "Popup.TownBuildComplete";
    // This text is also the start of the six other Match names in this group. A test for text
    // beginning with "Popup.Match" would accept all seven, from "Popup.MatchFriend" to
    // "Popup.MatchLoadingAI", so compare for equality.
    static constexpr std::string_view Match = "Popup.Match";
    static constexpr std::string_view MatchFriend = "Popup.MatchFriend";
    static constexpr std::string_view MatchFriendMaster = "Popup.MatchFriendMaster";
    static constexpr std::string_view MatchFriendGuest = "Popup.MatchFriendGuest";
    static constexpr std::string_view MatchFriendAttend = "Popup.MatchFriendAttend";
    static constexpr std::string_view Booster = "Popup.Booster";
    static constexpr std::string_view MatchLoading = "Popup.MatchLoading";
    static constexpr std::string_view MatchLoadingAI = "Popup.MatchLoadingAI";
    static constexpr std::string_view NetworkConnect = "Popup.NetworkConnect";
    static constexpr std::string_view CharacterCollection = "Popup.CharacterCollection";
    static constexpr std::string_view CharacterInfo = "Popup.CharacterInfo";
  };

  struct Controller {
    static constexpr std::string_view OnAction = "Controller.OnAction";
    static constexpr std::string_view OnActionEvent = "Controller.OnActionEvent";
    static constexpr std::string_view OnBooster = "Controller.OnBooster";
    // This struct and the four after it each declare a constant called OnPress, and only the
    // middle part of the text separates them: "Controller.AB.Press" here,
    // "Controller.Timing.Press" in the next. A new struct copied from one of these must change
    // that part too, or both would name the same event. The text ends in "Press", without the "On"
    // of the constant.
    struct AB {
      static constexpr std::string_view OnPress = "Controller.AB.Press";
    };
    struct Timing {
      static constexpr std::string_view OnPress = "Controller.Timing.Press";
    };
    struct ColorMatch {
      static constexpr std::string_view OnPress = "Controller.ColorMatch.Press";
    };
    struct Sequential {
      static constexpr std::string_view OnPress = "Controller.Sequential.Press";
    };
    struct Skunk {
      static constexpr std::string_view OnPress = "Controller.Skunk.Press";
    };
  };

  // Animation event names a unit's animation receiver compares; not messages.
  struct Animation {
    // Unlike the other nested groups, these two values have no group prefix. Adding "Animation."
    // for consistency would stop them from equalling an animation event named plainly
    // "OnActionStart".
    static constexpr std::string_view OnActionStart = "OnActionStart";
    static constexpr std::string_view OnActionEnd = "OnActionEnd";
  };

  struct RES {
    static constexpr std::string_view UpdateNickName = "RES.UpdateNickName";
    static constexpr std::string_view GetObjects = "RES.GetObjects";
    static constexpr std::string_view GetLeaderBoard = "RES.GetLeaderBoard";
    // The spelling "Contry" is in both the constant and its text, and the lower-case b of
    // "Leaderboard" differs from the "LeaderBoard" of its neighbours. Equality covers every
    // character and its case, so respelling the text on one side only would part sender from
    // receiver.
    static constexpr std::string_view GetContryLeaderboard = "RES.GetContryLeaderboard";
    static constexpr std::string_view GetLeaderBoardAroundPlayer = "RES.GetLeaderBoardAroundPlayer";
    static constexpr std::string_view PurchaseBuilding = "RES.PurchaseBuilding";
    static constexpr std::string_view LevelUpBuilding = "RES.LevelUpBuilding";
    static constexpr std::string_view RewardAttendance = "RES.RewardAttendance";
    static constexpr std::string_view RewardLevelUp = "RES.RewardLevelUp";
    static constexpr std::string_view PurchaseShopItem = "RES.PurchaseShopItem";
    static constexpr std::string_view UpgradeUnit = "RES.UpgradeUnit";
  };
};

}  // namespace Zindle
