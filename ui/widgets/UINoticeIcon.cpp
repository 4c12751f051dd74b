/*
 * Shows or hides a notice mark.
 */
#include "ui/widgets/UINoticeIcon.h"

#include "framework/utilities/Util.h"
#include "gamedata/lobby/NoticeIconManager.h"

void UINoticeIcon::OnEnter(NoticeIconType type) {
  // Leaves before registering, so an icon without a type is never added to the manager.
  if (type == NoticeIconType::None) return;
  iconType = type;
  NoticeIconManager::Instance()->AddIcon(this);
  // Applies the stored mark again, so the objects match it from the start.
  OnRenewal(markType);
}

void UINoticeIcon::OnRenewal(NoticeMarkType mark) {
  markType = mark;
  const bool marked = mark != NoticeMarkType::None;
  if (platform::Transform* root = Offset.get()) root->gameObject()->SetActive(marked);
  if (marked) {
    if (platform::GameObject* dot = GoNotice.get()) {
      // One of the two bits is enough.
      dot->SetActive(Zindle::Util::HasBit(mark, NoticeMarkType::Notice) ||
                     Zindle::Util::HasBit(mark, NoticeMarkType::New));
    }
  }
}
