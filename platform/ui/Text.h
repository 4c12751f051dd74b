/*
 * Stores a label's settings as plain values. Each setter overwrites one member and does nothing
 * else, so neither the order of calls nor the combination of settings matters here.
 */
#pragma once
// A text label. The text is kept verbatim, rich-text tags included
// ("<color=#FF0000>red</color>"): nothing lays it out. Font (a descriptor
// asset), size, style, alignment and colour read back as set.
#include <string>

#include "platform/assets/Font.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Each value is row * 3 + column, with rows from upper to lower and columns from left to right:
// MiddleRight is 1 * 3 + 2 = 5.
ZENUM(TextAnchor, int32_t, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
      MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)
ZENUM(FontStyle, int32_t, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)

class Text : public Graphic {
 public:
  Text() = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Font* font() const { return font_.get(); }
  void SetFont(Font* font) { font_.Reset(font); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool supportRichText() const { return richText_; }
  // Only the flag changes; tags already in the text stay there whichever way it is set.
  void SetSupportRichText(bool on) { richText_ = on; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }

  ZCLASS_FRIEND;

 private:
  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  // BoldAndItalic (3) equals Bold (1) and Italic (2) combined as bits.
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;
};
// The flag is registered as "richText", although its accessors say supportRichText.
ZCLASS(Text, Graphic,
       FIELDS(FIELD("text", text_), FIELD("font", font_), FIELD("fontSize", fontSize_), FIELD("fontStyle", fontStyle_),
              FIELD("alignment", alignment_), FIELD("richText", richText_), FIELD("lineSpacing", lineSpacing_)))

}  // namespace platform
