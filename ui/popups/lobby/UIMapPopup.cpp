/*
 * Shows a snap-scrolling list with one pooled cell per key of the model and runs the opener's
 * confirm callbacks. The param says which prefab to load and under which root, the state hands
 * that param to the model, and the view spawns the cells on entry and gives them back to the same
 * pool on exit. The keys have to be in the model before the view enters, since cells are spawned
 * nowhere else.
 */
#include "ui/popups/lobby/UIMapPopup.h"

#include <algorithm>
#include <utility>

#include "framework/utilities/Util.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIManager.h"

void UIMapPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UICanvasRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMapPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

// The first match wins and an unknown key gives -1: with keys {"a", "b"}, "b" gives 1 and "c"
// gives -1.
int UIMapPopupModel::GetElemIndex(const std::string& key) const {
  auto it = std::find(mapElemKeys.begin(), mapElemKeys.end(), key);
  return it == mapElemKeys.end() ? -1 : static_cast<int>(it - mapElemKeys.begin());
}

void UIMapPopupModel::OnExit() {
  UIBasePopupModel::OnExit();
  mapElemKeys.clear();
}

void UIMapPopupView::OnEnter(const std::shared_ptr<UIMapPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  // Cells are spawned only into an empty list, so entering again without an exit does not double
  // them.
  if (mapElemList.empty() && Model) {
    Zindle::Pool* pool = PoolManager::UIPool();
    for (const std::string& key : Model->mapElemKeys) {
      auto* cell = pool ? pool->Spawn<UIMapElement>(kElemName, transOffsetMapElem.get()) : nullptr;
      if (cell == nullptr) continue;
      cell->OnEnter(key);
      mapElemList.emplace_back(cell);
    }
  }
  if (platform::ScrollSnap* snap = scrollSnap.get()) {
    snap->Setup();
    snap->gameObject()->SetActive(true);
    // Id 0 means no listener is held; a listener from an earlier entry is dropped first, or each
    // panel change would be reported twice.
    if (panelListener_ != 0) snap->onPanelChanged().RemoveListener(panelListener_);
    platform::Ref<UIMapPopupView> self(this);
    panelListener_ = snap->onPanelChanged().AddListener([self](int index) {
      if (UIMapPopupView* view = self.get()) view->OnPanelChanged(index);
    });
  }
  Zindle::Util::WaitFrame([] {});
  OnRefresh();
}

void UIMapPopupView::OnExit() {
  UIBasePopupView::OnExit();
  if (platform::ScrollSnap* snap = scrollSnap.get(); snap && panelListener_ != 0)
    snap->onPanelChanged().RemoveListener(panelListener_);
  panelListener_ = 0;
  Zindle::Pool* pool = PoolManager::UIPool();
  for (const auto& ref : mapElemList)
    if (UIMapElement* cell = ref.get(); cell && pool) pool->Despawn(cell);
  mapElemList.clear();
}

void UIMapPopupView::OnScrollTab(int index) {
  if (platform::ScrollSnap* snap = scrollSnap.get()) snap->GoToPanel(index);
}

void UIMapPopupView::OnConfirmClick() {
  if (!Model || Model->BaseParam == nullptr) return;
  // The callbacks are moved out before they run, so a second click finds an empty list and an
  // action that changes the param cannot disturb this loop.
  Zindle::PopupActions actions = std::exchange(Model->BaseParam->onConfirmCallback, {});
  for (auto& action : actions)
    if (action) action();
}

void UIMapPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIMapPopupParam>());
}
