/*
 * Drives the booster button's label from the mark given to OnRenewal. None reads the user's
 * booster record and builds a timer whose events rewrite the label, while Notice sets the idle
 * look once. The timer's completion asks the notice manager for a refresh instead of changing the
 * widget itself.
 */
#include "ui/widgets/UINoticeIconBooster.h"

#include "framework/utilities/TimeSpanExtensions.h"
#include "gamedata/Data.h"
#include "gamedata/lobby/NoticeIconManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/timers/TimerManager.h"

void UINoticeIconBooster::OnRenewal(NoticeMarkType mark) {
  if (!Data::IsValid()) return;
  UINoticeIcon::OnRenewal(mark);
  // Marks other than None and Notice, such as New, match neither branch and leave label and icon
  // as they were.
  if (mark == NoticeMarkType::None) {
    const UserData::UserBooster* record = Data::User::Booster();
    const platform::TimeSpan remain = record ? record->booster.GetRemainTime() : platform::TimeSpan();
    std::shared_ptr<TimerRealtime> timer =
        TimerManager::Instance()->SetTimerRealtime(kTimerKey, UtilTime::Now(), remain, 0);
    const double duration = remain.TotalSeconds();
    timer->AddEvent(TimerCallback<double>(this, [this, duration](double elapsed) {
      // With 90 seconds remaining at the start and 30 elapsed, the label gets 60; a tick past the
      // end is held at zero, not shown as negative.
      const double left = duration - elapsed;
      if (platform::Text* text = textBooster.get()) {
        const auto ticks = static_cast<int64_t>((left > 0 ? left : 0) * platform::TimeSpan::TicksPerSecond);
        text->SetText(Zindle::TimeSpanExtensions::ToStringColon(
            platform::TimeSpan(ticks), Zindle::eTimeSpanFlag::Minute | Zindle::eTimeSpanFlag::Second));
      }
    }));
    timer->AddComplete(
        TimerCallback<>(this, [] { NoticeIconManager::Instance()->OnRefreshNotice(NoticeIconType::Booster); }));
    // SetLabel also writes the plain localized text, which stands until a timer event replaces it
    // with the time.
    SetLabel(kRunningSprite, platform::Color{0, 1, 0, 1});
    timer->OnBuild();
  } else if (mark == NoticeMarkType::Notice) {
    SetLabel(kIdleSprite, platform::Color{1, 1, 1, 1});
  }
}

void UINoticeIconBooster::SetLabel(const char* spriteName, const platform::Color& color) {
  if (platform::Text* text = textBooster.get()) {
    text->SetText(LocalizeManager::Localize(kLabelKey));
    text->SetColor(color);
  }
  if (platform::Image* image = imageBooster.get()) image->SetSprite(ResourceManager::GetSprite(spriteName));
}
