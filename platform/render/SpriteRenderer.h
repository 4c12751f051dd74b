#pragma once
// A renderer of one sprite: the sprite (null: none), a tint colour whose
// alpha is the sprite's transparency, and flips. Nothing is drawn; every
// value set reads back.
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/ValueJson.h"
#include "platform/render/Renderer.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite* sprite) { sprite_.Reset(sprite); }
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  ZCLASS_FRIEND;

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};
ZCLASS(SpriteRenderer, Renderer,
       FIELDS(FIELD("sprite", sprite_), FIELD("color", color_), FIELD("flipX", flipX_), FIELD("flipY", flipY_)))

}  // namespace platform
