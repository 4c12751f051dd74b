#pragma once
// A text font asset: its source font, an atlas of authored size with authored
// characters and, in dynamic mode, the characters text adds at run time.
// ClearFontAssetData drops those and may zero the atlas size (it grows back
// when characters are added); clears are counted. No glyph images exist.
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/assets/Asset.h"
#include "platform/assets/Font.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"

namespace platform {

enum class AtlasPopulationMode { Static = 0, Dynamic = 1 };

class FontAsset : public Asset {
 public:
  FontAsset() = default;

  Font* sourceFontFile() const { return sourceFont_.get(); }
  void SetSourceFontFile(Font* font) { sourceFont_.Reset(font); }
  AtlasPopulationMode atlasPopulationMode() const { return mode_; }
  void SetAtlasPopulationMode(AtlasPopulationMode mode) { mode_ = mode; }
  int atlasWidth() const { return atlasEmptied_ ? 0 : authoredWidth_; }
  int atlasHeight() const { return atlasEmptied_ ? 0 : authoredHeight_; }

  bool HasCharacter(char32_t character) const;
  // Authored and added characters.
  int characterCount() const;
  int dynamicCharacterCount() const { return static_cast<int>(added_.size()); }
  // Adds every character of the UTF-8 text it lacks, in dynamic mode; false
  // when some could not be added (a static asset lacking them).
  bool TryAddCharacters(std::string_view text);

  void ClearFontAssetData(bool setAtlasSizeToZero = false);
  int clearCount() const { return clearCount_; }

  ZCLASS_FRIEND;

 private:
  Ref<Font> sourceFont_;
  AtlasPopulationMode mode_ = AtlasPopulationMode::Dynamic;
  int authoredWidth_ = 1024;
  int authoredHeight_ = 1024;
  std::string characters_;  // UTF-8, authored into the atlas
  std::unordered_set<char32_t> added_;
  bool atlasEmptied_ = false;  // size zero until a character is added
  int clearCount_ = 0;
};
ZCLASS(FontAsset, Asset,
       FIELDS(FIELD("sourceFontFile", sourceFont_), FIELD("atlasPopulationMode", mode_),
              FIELD("atlasWidth", authoredWidth_), FIELD("atlasHeight", authoredHeight_),
              FIELD("characters", characters_)))

}  // namespace platform
