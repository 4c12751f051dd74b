#include "platform/assets/SpriteAtlas.h"

namespace platform {

SpriteAtlas::~SpriteAtlas() = default;

Sprite* SpriteAtlas::GetSprite(std::string_view name) {
  for (auto& made : made_)
    if (made->name() == name) return made.get();
  for (const Entry& entry : entries_) {
    if (entry.name != name) continue;
    auto sprite = std::make_unique<Sprite>(entry.rect, entry.pivot, entry.pixelsPerUnit);
    sprite->SetName(entry.name);
    made_.push_back(std::move(sprite));
    return made_.back().get();
  }
  return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() {
  std::vector<Sprite*> out;
  for (const Entry& entry : entries_) out.push_back(GetSprite(entry.name));
  return out;
}

}  // namespace platform
