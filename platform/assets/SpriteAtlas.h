#pragma once
// Descriptor of a sprite atlas: the sprites packed in it by name. GetSprite
// hands out a copy of the packed sprite named "<name>(Clone)", as the engine
// does (one per entry, made on first ask and owned by the atlas, so it reads
// null once the atlas is gone); null for an unknown name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Class.h"

namespace platform {

class SpriteAtlas : public Asset {
 public:
  struct Entry {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
  };

  SpriteAtlas() = default;
  ~SpriteAtlas() override;

  int spriteCount() const { return static_cast<int>(entries_.size()); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The first entry of that name.
  Sprite* GetSprite(std::string_view name);
  // Every entry's copy, in the atlas's order.
  std::vector<Sprite*> GetSprites();

  ZCLASS_FRIEND;

 private:
  Sprite* CopyOf(size_t index);

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Sprite>> made_;  // by entry index
};
ZCLASS(SpriteAtlas::Entry, FIELDS(name, rect, pivot, pixelsPerUnit))
ZCLASS(SpriteAtlas, Asset, FIELDS(FIELD("sprites", entries_)))

}  // namespace platform
