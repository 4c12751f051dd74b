/*
 * Shows unit cards in a snapping scroll and keeps one saved unit selected for the buttons. A panel
 * change goes out as an event with its index, and the state's OnEvent turns that into a saved
 * unit's key, stores it in the model and refreshes the view. A card click works the other way,
 * from key to index to scroll position. The cards are borrowed from the UI pool on entry and
 * handed back on exit.
 */
#include "ui/popups/lobby/UICharacterCollectionPopup.h"

#include "flow/screens/ScreenRegistry.h"
#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIManager.h"
#include "tables/TableAccess.h"
#include "ui/popups/lobby/UICharacterInfoPopup.h"

namespace {

constexpr const char* kCollectionCurrencyOrder = "SetCurrencyCanvasOrder";
constexpr int kCollectionCurrencyAbove = 1000;

// The index of the first saved unit of the key, or -1.
int CollectionUnitIndex(const std::string& key) {
  const UserData::UserUnit* record = Data::User::Unit();
  if (record == nullptr) return -1;
  for (size_t i = 0; i < record->units.size(); ++i)
    if (record->units[i].key == key) return static_cast<int>(i);
  return -1;
}

}  // namespace

void UICharacterCollectionPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UICharacterCollectionPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UICharacterCollectionPopupView::OnEnter(const std::shared_ptr<UICharacterCollectionPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
  // Spawns only into an empty list, so entering again without an exit keeps the present cards and
  // adds no second set.
  if (elements.empty()) {
    Zindle::Pool* pool = PoolManager::UIPool();
    const auto* rows = Zindle::Table::TableAccess::GetTableUnitDictionary();
    if (pool != nullptr && rows != nullptr) {
      for (const auto& [key, row] : *rows) {
        auto* card = pool->Spawn<UIUnitCollectionElement>(ElemName, offsetElemContents.get());
        // A failed spawn is skipped, so the list can be shorter than the table.
        if (card == nullptr) continue;
        card->OnEnter(key);
        elements.emplace_back(card);
      }
    }
  }
  if (platform::ScrollSnap* snap = scrollSnap.get()) {
    // Comes after the spawning, so the cards are in place when the snap sets itself up.
    snap->Setup();
    // An id of 0 means no listener. Dropping the old one first keeps a repeated entry from sending
    // each panel change twice.
    if (panelListener_ != 0) snap->onPanelChanged().RemoveListener(panelListener_);
    panelListener_ = snap->onPanelChanged().AddListener(
        [](int index) { Zindle::UIStateManager::Send(Zindle::EventName::OnCharacterCollectionPanelChanged, index); });
  }
}

void UICharacterCollectionPopupView::OnExit() {
  UIBasePopupView::OnExit();
  if (platform::ScrollSnap* snap = scrollSnap.get(); snap && panelListener_ != 0)
    snap->onPanelChanged().RemoveListener(panelListener_);
  // Reset even when the snap is gone, so the next entry does not try to remove an old id.
  panelListener_ = 0;
  Zindle::Pool* pool = PoolManager::UIPool();
  for (const auto& ref : elements) {
    UIUnitCollectionElement* card = ref.get();
    if (card == nullptr) continue;
    // The card leaves before it goes back, while it still belongs to this popup and the pool
    // cannot hand it to another user.
    card->OnExit();
    if (pool != nullptr) pool->Despawn(card);
  }
  // OnEnter spawns cards only when this list is empty, so without the clear a new opening would
  // have none.
  elements.clear();
}

void UICharacterCollectionPopupView::OnRefresh() {
  // Hidden before the lookup, so a selection with no saved unit leaves no upgrade button. The info
  // button then keeps its last state.
  if (platform::GameObject* up = goUpgradeButton.get()) up->SetActive(false);
  const UserData::UserUnit* record = Data::User::Unit();
  const UserData::UserUnitData* unit = record && Model ? record->FindUnitData(Model->selectUnitKey) : nullptr;
  if (unit == nullptr) return;
  // With a saved unit exactly one of the two is on: upgrade below the maximum level, info at it.
  if (platform::GameObject* up = goUpgradeButton.get()) up->SetActive(!unit->IsMaxLevel());
  if (platform::GameObject* info = goInfoButton.get()) info->SetActive(unit->IsMaxLevel());
}

void UICharacterCollectionPopupView::OnInfoClick() {
  if (!Model) return;
  Zindle::UIStateManager::Send("Popup.CharacterInfo", UICharacterInfoPopupParam::Create(Model->selectUnitKey));
}

void UICharacterCollectionPopupView::OnScrollTab(int index) {
  if (platform::ScrollSnap* snap = scrollSnap.get()) snap->GoToPanel(index);
}

void UICharacterCollectionPopupView::ShowElements(bool shown) {
  for (const auto& ref : elements) {
    UIUnitCollectionElement* card = ref.get();
    if (card == nullptr) continue;
    card->gameObject()->SetActive(shown);
    // Started again at each showing, once the card is active.
    if (shown) card->SetAnimation("Walk");
  }
}

void UICharacterCollectionPopupView::RefreshElements() {
  for (const auto& ref : elements)
    if (UIUnitCollectionElement* card = ref.get()) card->OnRefresh();
}

void UICharacterCollectionPopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.CharacterCollection",
                                            Zindle::StateType::Of<UICharacterCollectionPopupState>());
}

void UICharacterCollectionPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UICharacterCollectionPopupParam>());
  const UserData::UserUnit* record = Data::User::Unit();
  // Selects the first saved unit, the one OnEvent also picks for panel index 0. Without saved
  // units the key is empty.
  Model->SetSelectUnit(record && !record->units.empty() ? record->units.front().key : std::string());
}

void UICharacterCollectionPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  // OnExit sends the same message without a value, so the two sends must stay paired.
  Zindle::UIStateManager::Send(kCollectionCurrencyOrder, kCollectionCurrencyAbove);
}

void UICharacterCollectionPopupState::OnExit() {
  UIBasePopupState::OnExit();
  Zindle::UIStateManager::Send(kCollectionCurrencyOrder);
}

void UICharacterCollectionPopupState::OnActive() {
  UIBasePopupState::OnActive();
  if (UICharacterCollectionPopupView* view = View.get()) view->ShowElements(true);
}

void UICharacterCollectionPopupState::OnInactive() {
  UIBasePopupState::OnInactive();
  if (UICharacterCollectionPopupView* view = View.get()) view->ShowElements(false);
}

void UICharacterCollectionPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  UICharacterCollectionPopupView* view = View.get();
  if (view == nullptr || !Model) return;
  if (msg.Msg == "RES.UpgradeUnit") {
    // The cards and the buttons each read the unit data for themselves, so an upgrade has to
    // refresh both.
    view->RefreshElements();
    view->OnRefresh();
  } else if (msg.Msg == Zindle::EventName::OnCharacterCollectionClick) {
    std::string key;
    if (!Zindle::TryCast(msg.InParams, key)) return;
    // A unit that is not saved gives -1 and no scroll. The selection is not changed here but by
    // the panel-changed message below.
    if (const int index = CollectionUnitIndex(key); index >= 0) view->OnScrollTab(index);
  } else if (msg.Msg == Zindle::EventName::OnCharacterCollectionPanelChanged) {
    int index = -1;
    const UserData::UserUnit* record = Data::User::Unit();
    // The negative test comes before the cast, which would turn -1 into a huge index. With three
    // saved units, 0 to 2 pass; index 3 is dropped and the selection stays as it was.
    if (!Zindle::TryCast(msg.InParams, index) || record == nullptr || index < 0 ||
        static_cast<size_t>(index) >= record->units.size())
      return;
    Model->SetSelectUnit(record->units[static_cast<size_t>(index)].key);
    view->OnRefresh();
  }
}
