/*
 * Keeps the options, the selected index and the caption together: option edits and index changes
 * end in RefreshShownValue. A click only marks the list as open; choosing an option goes through
 * Set.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace platform {

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int index, bool sendCallback) {
  if (options_.empty()) return;
  const int clamped = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  // Compared after clamping: with three options and index 2 selected, Set(9) clamps to 2 and runs
  // no callback.
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // SetOptions keeps the index, so it can lie past a shorter list; the caption is then empty.
  const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
  if (Text* caption = captionText_.get()) caption->SetText(has ? options_[static_cast<size_t>(value_)].text : "");
  if (Image* image = captionImage_.get()) {
    Sprite* sprite = has ? options_[static_cast<size_t>(value_)].image.get() : nullptr;
    image->SetSprite(sprite);
    // Without a sprite the image is switched off, and back on once an option has one.
    image->SetEnabled(sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (isActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Show();
}

}  // namespace platform
