#pragma once
// Descriptor of a font: the sizes text layout reads. No glyphs exist.
#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace platform {

class Font : public Asset {
 public:
  Font() = default;

  int fontSize() const { return fontSize_; }
  float lineHeight() const { return lineHeight_; }

  ZCLASS_FRIEND;

 private:
  int fontSize_ = 16;
  float lineHeight_ = 16.0f;
};
ZCLASS(Font, Asset, FIELDS(FIELD("fontSize", fontSize_), FIELD("lineHeight", lineHeight_)))

}  // namespace platform
