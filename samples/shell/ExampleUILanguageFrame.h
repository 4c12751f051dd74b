#pragma once
// One language button of the sample: green while the framework speaks its
// language, grey otherwise; a click on another language sends "OnLanguage"
// with it.
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/SystemLanguage.h"
#include "platform/ui/Image.h"

namespace Zindle::Demo {

class ExampleUILanguageFrame : public platform::Component {
 public:
  static constexpr const char* SPRITE_ON = "Button_Green";
  static constexpr const char* SPRITE_OFF = "Button_Gray";

  platform::SystemLanguage systemLanguage = platform::SystemLanguage::English;
  platform::Ref<platform::Image> imageButton;

  void OnRenewal();
  void OnClick();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(ExampleUILanguageFrame, platform::Component, FIELDS(systemLanguage, imageButton), METHODS(OnClick))

}  // namespace Zindle::Demo
