/*
 * Holds two switches that are off when constructed and turned on by InitData for a fresh start.
 */
#pragma once
// The sample's options ("option"): music and effects on or off.
#include "platform/core/Class.h"
#include "samples/data/ExampleUserDataBase.h"

namespace Zindle::UserData {

class ExampleUserOption : public ExampleUserDataBase {
 public:
  bool isBGM = false;
  bool isSFX = false;

  void InitData() override {
    isBGM = true;
    isSFX = true;
  }
  void Copy(const IUserData* other) override {
    const auto* option = dynamic_cast<const ExampleUserOption*>(other);
    // Null or a record of another type ends here, with both switches unchanged.
    if (option == nullptr) return;
    isBGM = option->isBGM;
    isSFX = option->isSFX;
  }
};
ZCLASS(ExampleUserOption, ExampleUserDataBase, FIELDS(isBGM, isSFX))

}  // namespace Zindle::UserData
