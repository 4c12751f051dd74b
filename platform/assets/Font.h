#pragma once
// Descriptor of a font: the sizes text layout reads. No glyphs exist.
#include "platform/assets/Asset.h"

namespace platform {

class Font : public Asset {
 public:
  Font() = default;

  int fontSize() const { return fontSize_; }
  float lineHeight() const { return lineHeight_; }

  template <class V>
  void VisitFields(V& v) {
    v("fontSize", fontSize_);
    v("lineHeight", lineHeight_);
  }

 private:
  int fontSize_ = 16;
  float lineHeight_ = 16.0f;
};

}  // namespace platform
