#pragma once
// ToastParam: the value record of one toast, the parameter of the UI event
// "OnToast" (as EventParam<ToastParam>). Create gives the text centred: local
// position zero, pivot and anchors (0.5, 0.5), font size 36. Each setter
// changes this record and returns a copy of it, so calls chain on a copy.
#include <string>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class ToastParam {
 public:
  std::string text;
  platform::Vector3 localPosition = platform::Vector3::zero();
  platform::Vector2 pivot{0.5f, 0.5f};
  platform::Vector2 anchorMin{0.5f, 0.5f};
  platform::Vector2 anchorMax{0.5f, 0.5f};
  int fontSize = 36;

  static ToastParam Create(std::string text);

  ToastParam SetText(std::string value);
  ToastParam SetPosition(const platform::Vector3& position);
  ToastParam SetAnchorMin(float x, float y);
  ToastParam SetAnchorMax(float x, float y);
  ToastParam SetPivot(const platform::Vector2& value);
  ToastParam SetFontSize(int value);
};
