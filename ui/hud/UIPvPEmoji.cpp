/*
 * Carries an emoji from the local player's pick to a picture over the sender's racer. A click on
 * the bubble opens the picker once the cool-down is over; the picked key comes back as
 * OnEmojiClick, which stamps useTime and sends the RPC, and OnShowEmoji makes the view spawn a
 * pooled UIEmoji. The state drives the view each frame, while a spawned emoji follows its racer by
 * itself until it returns to the pool.
 */
#include "ui/hud/UIPvPEmoji.h"

#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/settings/RPCName.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/hud/HudCamera.h"
#include "ui/popups/UIDungeonEmojiCollentionPopup.h"

namespace {

// One define value serves twice: the model caches it on entry as the cool-down, and
// UIEmoji::Refresh reads it again as the display time.
float EmojiSeconds() {
  return Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_EMOJI_COOL_SECOND);
}

// The sprite of the emoji row `key`; null without a row.
platform::Sprite* EmojiSprite(const std::string& key) {
  const auto* row = Zindle::Table::TableAccess::GetTableEmojiData(key);
  return row ? ResourceManager::GetSprite(row->spriteName()) : nullptr;
}

}  // namespace

void UIPvPEmojiCollectionModel::OnEnter() { emojiCoolSec = EmojiSeconds(); }

bool UIPvPEmojiCollectionModel::IsEmojiBubble() const {
  // Strictly greater: with a cool-down of 3 seconds, 3.0 elapsed is still cooling. The early
  // default of useTime makes the first emoji available at once.
  return (platform::Device::Now() - useTime).TotalSeconds() > emojiCoolSec;
}

void UIPvPEmojiCollectionView::OnBubbleClick() {
  if (!Model || !Model->IsEmojiBubble()) return;
  const platform::Vector3 at = rtBubble ? rtBubble->position() : platform::Vector3::zero();
  Zindle::UIStateManager::Send(Zindle::EventName::Popup::DungeonEmoji, UIDungeonEmojiCollentionPopupParam::Create(at));
}

void UIPvPEmojiCollectionView::ShowEmoji(int viewID, const std::string& key) {
  // Looked up before the spawn, since UIEmoji::OnEnter would accept an unknown key and hold a
  // pooled object with a null sprite until its time ran out.
  if (!Zindle::Table::TableAccess::GetTableEmojiData(key)) return;
  Zindle::Pool* pool = PoolManager::UIPool();
  UIEmoji* emoji = pool ? pool->Spawn<UIEmoji>(kEmojiTemplate, transform()) : nullptr;
  if (emoji) emoji->OnEnter(viewID, key);
}

void UIPvPEmojiCollectionView::OnUpdate() {
  if (platform::CanvasGroup* group = canvasGroupBubble.get())
    group->SetAlpha(Model && Model->IsEmojiBubble() ? 1.0f : kCoolingAlpha);
}

void UIPvPEmojiCollectionState::OnEnterModel() {
  BaseUISubState::OnEnterModel();
  Model->OnEnter();
}

void UIPvPEmojiCollectionState::OnUpdate() {
  BaseUISubState::OnUpdate();
  if (UIPvPEmojiCollectionView* view = View.get()) view->OnUpdate();
}

void UIPvPEmojiCollectionState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg == Zindle::EventName::OnShowEmoji) {
    int viewID = 0;
    std::string key;
    if (!Zindle::TryCast(msg.InParams, viewID, key)) return;
    if (UIPvPEmojiCollectionView* view = View.get()) view->ShowEmoji(viewID, key);
  } else if (msg.Msg == Zindle::EventName::OnEmojiClick) {
    std::string key;
    if (!Zindle::TryCast(msg.InParams, key)) return;
    GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
    if (!mine) return;
    if (Model) Model->useTime = platform::Device::Now();
    mine->SendRPC(RPCName::RPC_Emoji, key);
  }
}

UIPvPEmojiCollectionView* UIPvPEmojiCollectionState::GetView() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetRootPvP() ? UIBaseRoot::View<UIPvPEmojiCollectionView>(ui->GetRootPvP()->UIPvPEmojiCollectionView)
                                : nullptr;
}

void UIPvPEmojiElement::OnEnter(const std::string& emojiKey) {
  key = emojiKey;
  if (platform::Image* image = imageEmoji.get()) image->SetSprite(EmojiSprite(key));
}

void UIPvPEmojiElement::OnEmojiSelect() { Zindle::UIStateManager::Send(Zindle::EventName::OnEmojiClick, key); }

void UIEmoji::OnEnter(int unitViewID, const std::string& key) {
  viewID = unitViewID;
  startTime = platform::Time::time();
  // Has to be set before Refresh, which returns at once while the flag is false. Refresh may
  // despawn the emoji right here if the racer is already gone.
  isShown_ = true;
  if (platform::Image* image = imageEmoji.get()) image->SetSprite(EmojiSprite(key));
  Refresh();
}

void UIEmoji::Refresh() {
  if (!isShown_) return;
  GameUnit* unit = UnitManager::Instance()->GetUnit(viewID);
  if (!unit) {
    OnExit();
    return;
  }
  platform::RectTransform* rt = rectTransform.get();
  platform::Camera* camera = HudMainCamera();
  if (rt && camera) {
    const platform::Vector3 p = camera->WorldToViewportPoint(unit->UIPosition() + platform::Vector3::right() * 1.4f +
                                                             platform::Vector3::up() * 0.5f);
    // Covers a share of the remaining distance: at 60 frames a second t is 20/60, a third; from 50
    // ms up the clamp makes it 1, so a slow frame lands on the goal instead of overshooting.
    const float t = platform::Mathf::Clamp01(platform::Time::deltaTime() * kFollowSpeed);
    const platform::Vector2 goal(p.x, p.y);
    // Both anchors ease towards the same viewport point, used as a fraction of the parent, so the
    // zero anchored position below puts the emoji right on them.
    rt->SetAnchorMin(rt->anchorMin() + (goal - rt->anchorMin()) * t);
    rt->SetAnchorMax(rt->anchorMax() + (goal - rt->anchorMax()) * t);
    rt->SetAnchoredPosition(platform::Vector2::zero());
  }
  if (platform::Time::time() - startTime > EmojiSeconds()) OnExit();
}

void UIEmoji::OnExit() {
  if (!isShown_) return;
  isShown_ = false;
  if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(this);
}
