/*
 * Shows the emoji table in a popup placed at a given position and closes it on any new touch. The
 * state watches the touches and delays its own exit until the view's closing clip has run.
 */
#include "ui/popups/UIDungeonEmojiCollentionPopup.h"

#include <typeinfo>

#include "gamedata/ui/UIManager.h"
#include "platform/input/Input.h"
#include "tables/TableAccess.h"

UIDungeonEmojiCollentionPopupParam* UIDungeonEmojiCollentionPopupParam::Create(const platform::Vector3& position) {
  UIDungeonEmojiCollentionPopupParam* param = Create();
  // Set after Create(), because Initialize puts the position back to the origin.
  param->position = position;
  return param;
}

void UIDungeonEmojiCollentionPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  UIManager* ui = UIManager::Instance();
  popupRoot = ui ? ui->UIPopupRoot() : nullptr;
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
  position = platform::Vector3::zero();
}

void UIDungeonEmojiCollentionPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Comes last, as the parameter gives itself up here and must not be used afterwards.
  Dispose(this);
}

UIDungeonEmojiCollentionPopupParam* UIDungeonEmojiCollentionPopupModel::Param() const {
  // Compares the exact type, so even a derived parameter class would give null.
  return BaseParam && typeid(*BaseParam) == typeid(UIDungeonEmojiCollentionPopupParam)
             ? static_cast<UIDungeonEmojiCollentionPopupParam*>(BaseParam)
             : nullptr;
}

void UIDungeonEmojiCollentionPopupView::OnEnter(const std::shared_ptr<UIDungeonEmojiCollentionPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  if (AnimatorPlayer* player = animatorPlayer.get()) player->OnPlay(kOpenState, nullptr);
  if (platform::RectTransform* rt = rtPopup.get())
    if (UIDungeonEmojiCollentionPopupParam* param = Model ? Model->Param() : nullptr) rt->SetPosition(param->position);
  OnRefresh();
  // Both close methods refuse while this is set, so each opening has to clear it.
  isClosing = false;
}

void UIDungeonEmojiCollentionPopupView::OnRefresh() {
  const auto* rows = Zindle::Table::TableAccess::GetTableEmojiDictionary();
  if (!rows) return;
  size_t i = 0;
  for (const auto& [key, row] : *rows) {
    // With 12 elements and 20 rows, the first 12 rows are shown. A null element still uses up its
    // row, which keeps positions and rows aligned.
    if (i >= elements.size()) break;
    if (UIPvPEmojiElement* element = elements[i].get()) element->OnEnter(key);
    ++i;
  }
}

void UIDungeonEmojiCollentionPopupView::OnCloseClick() {
  if (isClosing) return;
  UIBasePopupView::OnCloseClick();
  // Raised only after the base call, because OnClose returns without using its callback once this
  // is set.
  isClosing = true;
}

void UIDungeonEmojiCollentionPopupView::OnClose(platform::OwnerBound<void()> callback) {
  if (isClosing) return;
  if (AnimatorPlayer* player = animatorPlayer.get()) {
    player->OnPlay(kCloseState, std::move(callback));
  } else {
    callback();
  }
}

void UIDungeonEmojiCollentionPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIDungeonEmojiCollentionPopupParam>());
}

void UIDungeonEmojiCollentionPopupState::OnUpdate() {
  UIBasePopupState::OnUpdate();
  UIDungeonEmojiCollentionPopupView* view = View.get();
  if (!view) return;
  // Two touches beginning in one frame close the popup once; isClosing stops the second.
  for (const platform::Touch& touch : platform::Input::touches())
    if (touch.phase == platform::TouchPhase::Began) view->OnCloseClick();
}

void UIDungeonEmojiCollentionPopupState::OnExit() {
  UIDungeonEmojiCollentionPopupView* view = View.get();
  if (!view) {
    UIBasePopupState::OnExit();
    return;
  }
  // The base exit waits in the callback, bound to lifetime_ so that it cannot run on a destroyed
  // state.
  view->OnClose(platform::OwnerBound<void()>(lifetime_, [this] { UIBasePopupState::OnExit(); }));
}
