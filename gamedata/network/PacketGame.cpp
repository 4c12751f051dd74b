/*
 * Carries out the steps that handler classes share after a reply: ending the wait, showing a toast
 * and copying the backend's profile into the local records. The UI manager and the records may be
 * null, and a step whose target is missing is skipped.
 */
#include "gamedata/network/PacketGame.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/room/RoomClient.h"

void PacketGame::ResultProcess(PacketResult result) {
  if (UIManager* ui = UIManager::Instance(); ui && ui->Loading) ui->Loading->Hide();
  if (result == PacketResult::FailLackOfGold) Toast("LOC_Toast_1");
}

void PacketGame::Toast(const std::string& key) {
  Zindle::UIStateManager::Send("OnToast", ToastParam::Create(LocalizeManager::Localize(key)));
}

void PacketGame::SetPlayerProfileData(const std::optional<platform::PlayerProfileModel>& profile) {
  if (profile) {
    // The emptiness test must come first, since front() on an empty container is undefined.
    if (UserData::NetworkMain* login = Data::Network::Main(); login && !profile->Locations.empty())
      login->countryCode = profile->Locations.front().CountryCode;
    if (!profile->DisplayName.empty()) {
      if (UserData::UserNetwork* network = Data::User::Network()) network->displayName = profile->DisplayName;
      platform::room::RoomClient::Current().SetNickName(profile->DisplayName);
    }
  }
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}
