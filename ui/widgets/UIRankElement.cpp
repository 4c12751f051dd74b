/*
 * Fills a leaderboard cell from one CellData, skipping widgets that are not bound, and picks the
 * row's frame in a separate SetMine call.
 */
#include "ui/widgets/UIRankElement.h"

#include <string>

#include "gamedata/resources/ResourceManager.h"

namespace {

void RankElementText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void UIBaseRankElement::OnEnter(const CellData& cellData) {
  platform::Image* medal = imageRank.get();
  platform::Text* number = textRank.get();
  // Cells are reused, so both rank widgets are hidden first; otherwise a medal from an earlier row
  // could stay beside a number. A rank of zero or below shows neither.
  if (medal) medal->gameObject()->SetActive(false);
  if (number) number->gameObject()->SetActive(false);
  if (cellData.rank > 3) {
    if (number) {
      number->gameObject()->SetActive(true);
      number->SetText(std::to_string(cellData.rank));
    }
  } else if (cellData.rank >= 1 && medal) {
    medal->gameObject()->SetActive(true);
    // The two rank tests keep the index within the three medals: rank 1 takes entry 0 and rank 3
    // takes entry 2.
    medal->SetSprite(ResourceManager::GetSprite(kMedals[cellData.rank - 1]));
  }
  if (platform::Image* flag = imageCountry.get()) flag->SetSprite(ResourceManager::GetSprite(cellData.countryCode));
  RankElementText(textName, cellData.name);
  RankElementText(textScore, std::to_string(cellData.score));
  RankElementText(textLevel, std::to_string(cellData.level));
}

void UIRankPlayerElement::SetMine(bool isMine) {
  if (platform::Image* bg = imageBG.get()) bg->SetSprite(ResourceManager::GetSprite(isMine ? kMineFrame : kOtherFrame));
}
