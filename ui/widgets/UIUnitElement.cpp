/*
 * Shows a pooled unit preview in a UI cell and lets the derived cells add their labels. The base
 * OnEnter borrows a skin from the actor-view pool and OnExit returns it, with the skin reference
 * marking whether one is held. Each OnEnter should therefore be matched by an OnExit before the
 * cell shows another unit's preview.
 */
#include "ui/widgets/UIUnitElement.h"

#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "tables/TableAccess.h"

void UIUnitElement::OnEnter(const std::string& unitKey) {
  // The key is stored before the early return, so it is updated even when a preview is already
  // held.
  key = unitKey;
  if (skin) return;
  const Zindle::Table::TableUnitData* row = Zindle::Table::TableAccess::GetTableUnitData(key);
  Zindle::Pool* pool = PoolManager::ActorViewPool();
  if (row == nullptr || pool == nullptr) return;
  GameUnitSkin* preview = pool->Spawn<GameUnitSkin>(row->viewPrefabName(), offsetSkin.get());
  if (preview == nullptr) return;
  // The reference is set before SetAnimation, which finds the preview through it and would do
  // nothing otherwise.
  skin = preview;
  preview->OnEnter();
  SetAnimation(kWalk);
  preview->SetAlpha(1);
}

void UIUnitElement::OnExit() {
  GameUnitSkin* preview = skin.get();
  // Clearing the reference first leaves the cell ready for a new entry, and a second OnExit finds
  // nothing to return.
  skin = nullptr;
  if (preview == nullptr) return;
  preview->OnExit();
  if (Zindle::Pool* pool = PoolManager::ActorViewPool()) pool->Despawn(preview);
}

void UIUnitElement::SetAnimation(const std::string& name) {
  GameUnitSkin* preview = skin.get();
  if (preview == nullptr) return;
  // The zeros are the animator's base layer and the start of the state, so playing the same state
  // again restarts it.
  if (platform::Animator* animator = preview->animator.get()) animator->Play(name, 0, 0);
}

void UIUnitCollectionElement::OnEnter(const std::string& unitKey) {
  UIUnitElement::OnEnter(unitKey);
  OnRefresh();
}

void UIUnitCollectionElement::OnRefresh() {
  const UserData::UserUnit* units = Data::User::Unit();
  const UserData::UserUnitData* owned = units ? units->FindUnitData(key) : nullptr;
  // A unit the user does not own leaves both labels untouched.
  if (owned == nullptr) return;
  if (platform::Text* level = textLevel.get()) level->SetText("LV " + std::to_string(owned->lv));
  const Zindle::Table::TableUnitData* row = owned->TableData();
  if (platform::Text* nick = textNick.get(); nick && row) nick->SetText(LocalizeManager::Localize(row->nameKey()));
}

void UIUnitCollectionElement::OnElemClick() {
  Zindle::UIStateManager::Send(Zindle::EventName::OnCharacterCollectionClick, key);
}

void UIUnitSpotElement::OnEnter(const UserData::ResultUnitData& unit) {
  UIUnitElement::OnEnter(unit.unitKey);
  if (platform::Text* nick = textNick.get()) {
    nick->SetText(unit.nickName);
    nick->SetColor(platform::ToColor(unit.isMine ? kMineColor : kOtherColor));
  }
  // The mark is hidden on entry so that a reused cell does not keep an earlier winner's; SetMVP
  // shows it afterwards, for rank 1 only.
  if (platform::GameObject* mvp = goMVP.get()) mvp->SetActive(false);
}

void UIUnitSpotElement::SetMVP(int rank) {
  if (platform::GameObject* mvp = goMVP.get()) mvp->SetActive(rank == 1);
}
