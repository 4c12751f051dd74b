#pragma once
// A drop-down: a list of options (text and optional image) and the selected
// index. Setting a different index runs onValueChanged; the caption text and
// image show the selected option after RefreshShownValue (and every change).
#include <string>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Class.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    Ref<Sprite> image;
  };

  Dropdown() = default;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  // Empties the list; the index goes back to 0.
  void ClearOptions();

  // The selected index; a new one is clamped to the options (nothing
  // happens while there are none).
  int value() const { return value_; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  UIEvent<int>& onValueChanged() { return onValueChanged_; }

  Text* captionText() const { return captionText_.get(); }
  void SetCaptionText(Text* text) { captionText_.Reset(text); }
  Image* captionImage() const { return captionImage_.get(); }
  void SetCaptionImage(Image* image) { captionImage_.Reset(image); }
  void RefreshShownValue();

  // The option list is open (a click opens it; choosing sets the value).
  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override { RefreshShownValue(); }

  ZCLASS_FRIEND;

 private:
  void Set(int index, bool sendCallback);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  UIEvent<int> onValueChanged_;
  bool expanded_ = false;
};
ZCLASS(Dropdown::OptionData, FIELDS(text, image))
ZCLASS(Dropdown, Selectable,
       FIELDS(FIELD("captionText", captionText_), FIELD("captionImage", captionImage_), FIELD("options", options_),
              FIELD("value", value_), FIELD("onValueChanged", onValueChanged_)))

}  // namespace platform
