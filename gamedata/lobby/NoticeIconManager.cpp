/*
 * Delivers marks to the registered lobby icons, either given directly through SetNotice or
 * computed by the rules in OnRefreshNotice; both find the icon through LiveIcon.
 */
#include "gamedata/lobby/NoticeIconManager.h"

#include "gamedata/Data.h"

void NoticeIconManager::AddIcon(INoticeIcon* icon) {
  if (icon) NoticeIconDict.insert_or_assign(icon->IconType(), Zindle::InterfaceRef<INoticeIcon>(icon));
}

INoticeIcon* NoticeIconManager::LiveIcon(NoticeIconType type) const {
  auto it = NoticeIconDict.find(type);
  return it == NoticeIconDict.end() ? nullptr : it->second.get();
}

void NoticeIconManager::SetNotice(NoticeIconType type, NoticeMarkType mark) {
  // The mark is not stored here, so the next refresh replaces it with the one the rules give.
  if (INoticeIcon* icon = LiveIcon(type)) icon->OnRenewal(mark);
}

void NoticeIconManager::OnRefreshNotice(NoticeIconType type) {
  INoticeIcon* icon = LiveIcon(type);
  if (!icon) return;
  const UserData::GameNoticeIcon* rules = Data::Game::NoticeIcon();
  icon->OnRenewal(rules ? rules->GetNoticeIconMark(type) : NoticeMarkType::None);
}

void NoticeIconManager::OnRefreshNoticeAll() {
  for (NoticeIconType type : platform::EnumValues<NoticeIconType>()) {
    if (type != NoticeIconType::None) OnRefreshNotice(type);
  }
}
