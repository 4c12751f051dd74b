#pragma once
// Descriptor of a texture: there are no pixels here, only the size code reads.
#include "platform/assets/Asset.h"

namespace platform {

class Texture2D : public Asset {
 public:
  Texture2D() = default;
  Texture2D(int width, int height) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  template <class V>
  void VisitFields(V& v) {
    v("width", width_);
    v("height", height_);
  }

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
