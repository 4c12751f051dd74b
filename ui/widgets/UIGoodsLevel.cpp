/*
 * Feeds the level and experience records through the inherited counter into two labels and a bar.
 * The cache holds what is on screen, so a count can resume from there.
 */
#include "ui/widgets/UIGoodsLevel.h"

#include <string>

#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "platform/core/NumberFormat.h"

namespace {

void GoodsLevelSetText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void UIGoodsLevel::RefreshEffect() {
  UserData::UserMain* main = Data::User::Main();
  UserData::GameCach* cach = Data::Game::Cach();
  if (main == nullptr || cach == nullptr) return;
  // From level 3 with 80 to level 4 with 30, starting at 80 would be a fall and jump to 30; the
  // reset lets it count from 0 to 30.
  if (cach->level < main->level) cach->exp = 0;
  cach->level = main->level;
  GoodsLevelSetText(textLevel, std::to_string(main->level));
  OnTween(cach->exp, main->exp, [this](int shown) {
    // The records are fetched again at each step, since the tween goes on after this method has
    // returned.
    UserData::UserMain* m = Data::User::Main();
    UserData::GameCach* c = Data::Game::Cach();
    if (m == nullptr || c == nullptr) return;
    c->exp = shown;
    if (m->IsMaxLevel()) {
      GoodsLevelSetText(textExp, std::to_string(shown) + "/" + kMax);
      if (platform::Slider* bar = slider.get()) bar->SetValue(1);
    } else {
      ShowExp(shown, UserData::UserMain::GetLevelUserExp(m->level));
    }
  });
}

void UIGoodsLevel::RefreshForce() {
  UserData::UserMain* main = Data::User::Main();
  UserData::GameCach* cach = Data::Game::Cach();
  if (main == nullptr || cach == nullptr) return;
  cach->level = main->level;
  // Start and end are now equal, so the count begins and ends on the same number.
  cach->exp = main->exp;
  RefreshEffect();
}

void UIGoodsLevel::RefreshPrevForce() {
  const UserData::GameCach* cach = Data::Game::Cach();
  if (cach == nullptr) return;
  GoodsLevelSetText(textLevel, std::to_string(cach->level));
  ShowExp(cach->exp, UserData::UserMain::GetLevelUserExp(cach->level));
}

// The cast keeps the fraction for the bar: 30 of 120 is a quarter.
void UIGoodsLevel::ShowExp(int exp, float need) {
  GoodsLevelSetText(textExp, std::to_string(exp) + "/" + platform::ToString(need));
  if (platform::Slider* bar = slider.get()) bar->SetValue(Zindle::Util::DivideByZero(static_cast<float>(exp), need));
}
