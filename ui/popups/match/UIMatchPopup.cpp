/*
 * Shows the match texts for the current dungeon record and turns clicks into state events. The
 * view reads the record's match type, and a quick match click writes its play type back before
 * sending the event that moves the game on. The state passes the popup parameter to the model,
 * publishes two player properties on entry and switches the canvas with activation. Absent records
 * fall back to defaults, so the popup still opens without them.
 */
#include "ui/popups/match/UIMatchPopup.h"

#include <string>

#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Enum.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

void UIMatchPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  // With no UIManager instance the root stays an empty reference instead of dereferencing null.
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Comes last, since the parameter is given back here and must not be touched afterwards.
  Dispose(this);
}

void UIMatchPopupView::OnEnter(const std::shared_ptr<UIMatchPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UIMatchPopupView::OnRefresh() {
  using Zindle::Table::MatchType;
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  // Without a dungeon the type is None, which also takes the LOC_Match_11 description, as every
  // type but Personal does.
  const MatchType type = dungeon ? dungeon->matchType : MatchType::None;
  if (platform::Text* title = textTitle.get()) title->SetText(LocalizeManager::Localize(type));
  if (platform::Text* desc = textDesc.get())
    desc->SetText(LocalizeManager::Localize(type == MatchType::Personal ? "LOC_Match_10" : "LOC_Match_11"));
}

void UIMatchPopupView::OnQuickMatchClick() {
  using Zindle::Table::PlayType;
  // PvP is the default; the online count is read only when AI play is allowed.
  bool pvp = true;
  if (GlobalData::IsAI()) {
    const int online = platform::room::RoomClient::Current().CountOfPlayersOnMaster();
    const int needed = static_cast<int>(
        Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_AI_PLAY_LOBBY_USER_COUNT));
    // Equality is enough for PvP: with 10 needed, 10 online gives PvP and 9 gives PvE.
    pvp = needed <= online;
  }
  // Stored before the event is sent, so a handler of that event already finds the new play type.
  if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->playType = pvp ? PlayType::PvP : PlayType::PvE;
  Zindle::UIStateManager::Send(pvp ? "OnQuickMatch" : "OnQuickAIMatch");
}

void UIMatchPopupView::OnFriendMatchClick() { Zindle::UIStateManager::Send("Popup.MatchFriend"); }

void UIMatchPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIMatchPopupParam>());
}

void UIMatchPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  platform::room::Player* me = platform::room::RoomClient::Current().LocalPlayer().get();
  if (!me) return;
  const UserData::UserMain* main = Data::User::Main();
  // The level travels as text, and a missing user record publishes "1".
  RoomExtensions::SetCustomProperties(me, "lv", platform::room::Value(std::to_string(main ? main->level : 1)));
  const UserData::NetworkMain* network = Data::Network::Main();
  const platform::CountryCode country = network ? network->countryCode : platform::CountryCode::AF;
  // The enum's name is published, not its number; without a network record that is "AF".
  RoomExtensions::SetCustomProperties(me, "contry", platform::room::Value(std::string(platform::EnumName(country))));
}

void UIMatchPopupState::OnActive() {
  UIBasePopupState::OnActive();
  // Only the canvas is switched, so the view keeps its texts and references while covered.
  if (UIMatchPopupView* view = View.get())
    if (platform::Canvas* c = view->canvas.get()) c->SetEnabled(true);
}

void UIMatchPopupState::OnInactive() {
  UIBasePopupState::OnInactive();
  if (UIMatchPopupView* view = View.get())
    if (platform::Canvas* c = view->canvas.get()) c->SetEnabled(false);
}
