/*
 * Copies given values into the cells' images and labels, passing over a reference that resolves to
 * null.
 */
#include "ui/widgets/UIListElements.h"

#include "gamedata/resources/ResourceManager.h"
#include "platform/core/NumberFormat.h"

void UIRewardCardSmall::OnEnter(const RewardData& rewardData) {
  if (platform::Image* icon = imageIcon.get()) icon->SetSprite(ResourceManager::GetSprite(rewardData));
  if (platform::Text* amount = textAmount.get()) amount->SetText(platform::ToString(rewardData.amount));
}

void UIRoomFriendElement::OnEnter(const std::string& nickName) {
  if (platform::Text* nick = textNick.get()) nick->SetText(nickName);
}

void UIRoomFriendElement::SetMaster(bool isMaster) {
  // Both cases write a colour, so a cell that showed the host turns white again when it is reused
  // for another member.
  if (platform::Image* bg = imageBG.get())
    bg->SetColor(isMaster ? platform::ToColor(kMasterColor) : platform::Color{1, 1, 1, 1});
}

void UIMatchPlayerElement::SetConnect(bool isConnect) {
  // The two objects get opposite states, so a call shows one and hides the other.
  if (platform::GameObject* on = goConnect.get()) on->SetActive(isConnect);
  if (platform::GameObject* off = goDisconnect.get()) off->SetActive(!isConnect);
}

void UIMatchPlayerElement::SetNickName(const std::string& nickName) {
  if (platform::Text* nick = textNick.get()) nick->SetText(nickName);
}

void UIMatchPlayerElement::SetLevel(int level) {
  if (platform::Text* text = textLevel.get()) text->SetText(std::to_string(level));
}

// Takes the code as text and looks the sprite up on each call; nothing is kept in the cell.
void UIMatchPlayerElement::SetContry(const std::string& countryCode) {
  if (platform::Image* flag = imageCountry.get()) flag->SetSprite(ResourceManager::GetSpriteContry(countryCode));
}
