/*
 * Spawns a separate pooled line for each toast, so several can be on screen together.
 */
#include "gamedata/ui/UIToastView.h"

#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIToastText.h"

void UIToastView::OnShow(const ToastParam& param) {
  Zindle::Pool* pool = PoolManager::UIPool();
  if (pool == nullptr) return;
  if (auto* line = pool->Spawn<UIToastText>(kLine, transform())) line->OnShow(param);
}
