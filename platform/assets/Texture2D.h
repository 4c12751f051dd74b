#pragma once
// Descriptor of a texture: there are no pixels here, only the size code reads.
#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace platform {

class Texture2D : public Asset {
 public:
  Texture2D() = default;
  Texture2D(int width, int height) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  ZCLASS_FRIEND;

 private:
  int width_ = 0;
  int height_ = 0;
};
ZCLASS(Texture2D, Asset, FIELDS(FIELD("width", width_), FIELD("height", height_)))

}  // namespace platform
