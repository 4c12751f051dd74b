/*
 * Drives a number label through four virtual accessors, so the same counting works on any pair of
 * stored numbers. Steps write the shown number back, which makes it the start of the next count.
 */
#include "ui/widgets/UIGoodsText.h"

#include <string>

#include "gamedata/Data.h"

void UIGoodsText::RefreshEffect() {
  // For a count from 100 to 150 interrupted at 120, the next one starts at 120. A fall from 150 to
  // 90 makes a single call with 90, which is stored too.
  OnTween(prevValue(), value(), [this](int shown) {
    SetPrevValue(shown);
    Show(shown);
  });
}

void UIGoodsText::RefreshForce() {
  SetPrevValue(value());
  RefreshEffect();
}

void UIGoodsText::RefreshPrevForce() { Show(prevValue()); }

void UIGoodsText::Show(int shown) {
  if (platform::Text* text = textGoods.get()) text->SetText(std::to_string(shown));
}

int UIGoodsTextGold::value() const {
  const UserData::UserMain* main = Data::User::Main();
  return main ? main->gold : 0;
}
void UIGoodsTextGold::SetValue(int value) {
  if (UserData::UserMain* main = Data::User::Main()) main->gold = value;
}
int UIGoodsTextGold::prevValue() const {
  const UserData::GameCach* cach = Data::Game::Cach();
  return cach ? cach->gold : 0;
}
void UIGoodsTextGold::SetPrevValue(int value) {
  if (UserData::GameCach* cach = Data::Game::Cach()) cach->gold = value;
}

int UIGoodsTextTrophy::value() const {
  const UserData::UserMain* main = Data::User::Main();
  return main ? main->trophy : 0;
}
void UIGoodsTextTrophy::SetValue(int value) {
  if (UserData::UserMain* main = Data::User::Main()) main->trophy = value;
}
int UIGoodsTextTrophy::prevValue() const {
  const UserData::GameCach* cach = Data::Game::Cach();
  return cach ? cach->trophy : 0;
}
void UIGoodsTextTrophy::SetPrevValue(int value) {
  if (UserData::GameCach* cach = Data::Game::Cach()) cach->trophy = value;
}

void UIGoodsTextNum::OnEnter(int startValue, int value) {
  // Both numbers have to be set before the refresh, which reads them as the start and end of the
  // count.
  _prevValue = startValue;
  _value = value;
  RefreshEffect();
}
