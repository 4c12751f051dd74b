/*
 * Fills a label with translated text and registers for language changes between enabling and
 * disabling, with listener_ holding the registration.
 */
#include "framework/localisation/LocalizedTextLabel.h"

#include "framework/settings/ZindleContext.h"

namespace Zindle {

void LocalizedTextLabel::OnEnable() {
  // A non-zero id means already registered; a second registration would overwrite the id and leave
  // the first one unremovable.
  if (listener_ != 0) return;
  platform::Ref<LocalizedTextLabel> self(this);
  listener_ = LocalizeHook::AddChangeListener([self] {
    if (LocalizedTextLabel* label = self.get()) label->Refresh();
  });
}

void LocalizedTextLabel::OnDisable() {
  LocalizeHook::RemoveChangeListener(listener_);
  listener_ = 0;
}

void LocalizedTextLabel::Start() { Refresh(); }

void LocalizedTextLabel::Refresh() {
  platform::Text* label = text.get();
  if (label == nullptr) return;
  if (userType == ZindleUser::User) {
    label->SetText(LocalizeHook::Localize(localizeKey));
    return;
  }
  const ZindleContext* context = ZindleContext::Instance();
  // Without a context the label is cleared.
  label->SetText(context ? context->Localize(userType, localizeKey) : std::string());
}

}  // namespace Zindle
