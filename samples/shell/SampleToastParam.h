#pragma once
// One toast of the sample: its text, where it shows (local position, pivot and
// anchors) and its font size. A value: every setter answers a changed copy.
#include <string>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

struct SampleToastParam {
  std::string text;
  platform::Vector3 position{0, 0, 0};
  platform::Vector2 pivot{0.5f, 0.5f};
  platform::Vector2 anchorMin{0.5f, 0.5f};
  platform::Vector2 anchorMax{0.5f, 0.5f};
  int fontSize = 36;

  // Centred, font size 36.
  static SampleToastParam Create(std::string text) {
    SampleToastParam param;
    param.text = std::move(text);
    return param;
  }
  SampleToastParam SetText(std::string value) const {
    SampleToastParam copy = *this;
    copy.text = std::move(value);
    return copy;
  }
  SampleToastParam SetPosition(const platform::Vector3& value) const {
    SampleToastParam copy = *this;
    copy.position = value;
    return copy;
  }
  SampleToastParam SetAnchorMin(const platform::Vector2& value) const {
    SampleToastParam copy = *this;
    copy.anchorMin = value;
    return copy;
  }
  SampleToastParam SetAnchorMax(const platform::Vector2& value) const {
    SampleToastParam copy = *this;
    copy.anchorMax = value;
    return copy;
  }
  SampleToastParam SetPivot(const platform::Vector2& value) const {
    SampleToastParam copy = *this;
    copy.pivot = value;
    return copy;
  }
  SampleToastParam SetFontSize(int value) const {
    SampleToastParam copy = *this;
    copy.fontSize = value;
    return copy;
  }
};
