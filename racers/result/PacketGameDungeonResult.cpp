/*
 * Turns the backend's race result replies into changed records and a popup. The three result
 * handlers share DungeonResultWithPopup, which works out the gains, applies the reply and opens
 * the popup in that order, while their error handlers go straight to the popup with zeros. The ad
 * reply uses only the applying step. The commands at the end tie each packet to its handlers.
 */
#include "racers/result/PacketGameDungeonResult.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserMain.h"
#include "racers/result/UIDungeonResultPopupParam.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

constexpr int kDungeonResultFirstLossRank = 4;

bool DungeonResultSucceeded(int32_t ret) { return static_cast<PacketResult>(ret) == PacketResult::Success; }

// Takes the backend's main record and balances and saves.
void DungeonResultApply(const UserData::UserMain& replyMain, int32_t gold, int32_t trophy) {
  // Without a main record nothing is imported or saved.
  UserData::UserMain* main = Data::User::Main();
  if (!main) return;
  // Import takes a pointer it may write through and the reply is const, so it gets a copy.
  UserData::UserMain copy = replyMain;
  main->Import(&copy);
  // The balances are set after the import, so they win over those inside the imported record, and
  // before Save, so they are what is stored.
  main->SetCurrency(UserData::UserMain::CurrencyGold, gold);
  main->SetCurrency(UserData::UserMain::CurrencyTrophy, trophy);
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}

void DungeonResultOpenPopup(bool isWin, int32_t gold, int32_t trophy) {
  UIDungeonResultPopupParam* param = UIDungeonResultPopupParam::Create(isWin, gold, trophy);
  Zindle::detail::SetActions(param->OnCloseCallback(), [] {});
  Zindle::UIStateManager::Send("Popup.DungeonResult", param);
}

// Gains against the records before anything changes; a reply that is not
// Success changes nothing and shows no gains.
template <class Reply>
void DungeonResultWithPopup(const Reply& reply, bool isWin) {
  int32_t goldGain = 0;
  int32_t trophyGain = 0;
  if (DungeonResultSucceeded(reply.ret)) {
    if (const UserData::UserMain* main = Data::User::Main()) {
      // A record of 1200 gold and a reply of 1350 show a gain of 150; a balance that went down
      // gives a negative gain. After DungeonResultApply the record would already hold the new
      // balance and the difference would be 0.
      goldGain = reply.gold - main->gold;
      trophyGain = reply.trophy - main->trophy;
    }
    DungeonResultApply(reply.main, reply.gold, reply.trophy);
  }
  DungeonResultOpenPopup(isWin, goldGain, trophyGain);
}

}  // namespace

bool DungeonPersonalIsWin() {
  int rank = 0;
  GameUnit* mine = UnitManager::IsValid() ? UnitManager::Instance()->GetMinePlayerUnit() : nullptr;
  // The race record is read only when there is no local unit or model. A model whose rank is still
  // 0 does not fall back to it and counts as a loss.
  if (GameUnitModel* model = mine ? mine->UnitModel() : nullptr) {
    rank = model->rank;
  } else if (const UserData::GameDungeon* dungeon = Data::Game::Dungeon()) {
    rank = dungeon->rank;
  }
  return rank >= 1 && rank < kDungeonResultFirstLossRank;
}

void PacketGame_DungeonPersonalResult::RES_DungeonPersonalResult(const PacketParam::RESDungeonPersonalResult& reply) {
  // The reply does not say who won. The rank is read here, before the call begins to import
  // anything, so the new records cannot change the outcome shown.
  DungeonResultWithPopup(reply, DungeonPersonalIsWin());
}
void PacketGame_DungeonPersonalResult::RES_DungeonPersonalResultError(const platform::BackendError&) {
  // An error brings no balances, so the gains are 0, but a race won by rank is still shown as won.
  DungeonResultOpenPopup(DungeonPersonalIsWin(), 0, 0);
}

void PacketGame_ResultTeamDungeonWin::RES_DungeonTeamResultWin(const PacketParam::RESDungeonTeamResultWin& reply) {
  // A team result needs no rank: which packet was answered decides between won and lost, for the
  // reply and for the error alike.
  DungeonResultWithPopup(reply, true);
}
void PacketGame_ResultTeamDungeonWin::RES_DungeonTeamResultWinError(const platform::BackendError&) {
  DungeonResultOpenPopup(true, 0, 0);
}

void PacketGame_DungeonTeamResultLose::RES_DungeonTeamResultLose(const PacketParam::RESDungeonTeamResultLose& reply) {
  DungeonResultWithPopup(reply, false);
}
void PacketGame_DungeonTeamResultLose::RES_DungeonTeamResultLoseError(const platform::BackendError&) {
  DungeonResultOpenPopup(false, 0, 0);
}

void PacketGame_DungeonResultMultiAds::RES_DungeonResultMultiAds(const PacketParam::RESDungeonResultMultiAds& reply) {
  // No popup is opened here, and no gains are worked out.
  if (DungeonResultSucceeded(reply.ret)) DungeonResultApply(reply.main, reply.gold, reply.trophy);
}

ZPACKET_COMMAND(PacketGame_DungeonPersonalResult,
                PACKET_COMMAND(PacketGame_DungeonPersonalResult, RES_DungeonPersonalResult,
                               Packet::DungeonPersonalResult),
                PACKET_COMMAND_ERROR(PacketGame_DungeonPersonalResult, RES_DungeonPersonalResultError,
                                     Packet::DungeonPersonalResult));
ZPACKET_COMMAND(PacketGame_ResultTeamDungeonWin,
                PACKET_COMMAND(PacketGame_ResultTeamDungeonWin, RES_DungeonTeamResultWin, Packet::DungeonTeamResultWin),
                PACKET_COMMAND_ERROR(PacketGame_ResultTeamDungeonWin, RES_DungeonTeamResultWinError,
                                     Packet::DungeonTeamResultWin));
ZPACKET_COMMAND(PacketGame_DungeonTeamResultLose,
                PACKET_COMMAND(PacketGame_DungeonTeamResultLose, RES_DungeonTeamResultLose,
                               Packet::DungeonTeamResultLose),
                PACKET_COMMAND_ERROR(PacketGame_DungeonTeamResultLose, RES_DungeonTeamResultLoseError,
                                     Packet::DungeonTeamResultLose));
// Only the reply is bound for this packet; the three above bind an error handler as well.
ZPACKET_COMMAND(PacketGame_DungeonResultMultiAds,
                PACKET_COMMAND(PacketGame_DungeonResultMultiAds, RES_DungeonResultMultiAds,
                               Packet::DungeonResultMultiAds));
