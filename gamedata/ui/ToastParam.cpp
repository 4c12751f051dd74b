/*
 * Builds a toast's values through chained setters. Because each link works on a new copy, only the
 * last result holds every change: on a named record p, p.SetFontSize(20).SetText("x") gives p the
 * size but not the text.
 */
#include "gamedata/ui/ToastParam.h"

#include <utility>

ToastParam ToastParam::Create(std::string text) {
  ToastParam param;
  param.text = std::move(text);
  return param;
}

ToastParam ToastParam::SetText(std::string value) {
  text = std::move(value);
  return *this;
}

ToastParam ToastParam::SetPosition(const platform::Vector3& position) {
  localPosition = position;
  return *this;
}

ToastParam ToastParam::SetAnchorMin(float x, float y) {
  anchorMin = {x, y};
  return *this;
}

ToastParam ToastParam::SetAnchorMax(float x, float y) {
  anchorMax = {x, y};
  return *this;
}

ToastParam ToastParam::SetPivot(const platform::Vector2& value) {
  pivot = value;
  return *this;
}

ToastParam ToastParam::SetFontSize(int value) {
  fontSize = value;
  return *this;
}
