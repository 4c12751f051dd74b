/*
 * Builds a sprite from an atlas entry the first time it is asked for and keeps it, so later
 * requests for that entry return the same pointer.
 */
#include "platform/assets/SpriteAtlas.h"

namespace platform {

SpriteAtlas::~SpriteAtlas() = default;

Sprite* SpriteAtlas::CopyOf(size_t index) {
  // made_ is matched to entries_ by position, so it needs a slot per entry before it is indexed.
  if (made_.size() < entries_.size()) made_.resize(entries_.size());
  if (!made_[index]) {
    const Entry& entry = entries_[index];
    made_[index] = std::make_unique<Sprite>(entry.rect, entry.pivot, entry.pixelsPerUnit);
    made_[index]->SetName(entry.name + "(Clone)");
  }
  return made_[index].get();
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return CopyOf(i);
  return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() {
  std::vector<Sprite*> out;
  for (size_t i = 0; i < entries_.size(); ++i) out.push_back(CopyOf(i));
  return out;
}

}  // namespace platform
