#pragma once
// A text resource (".txt" or ".json" file under Resources/) read as is.
#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace platform {

class TextAsset final : public Asset {
 public:
  TextAsset() = default;
  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  // The same content as raw bytes.
  const std::string& bytes() const { return text_; }

 private:
  std::string text_;
};
ZCLASS(TextAsset, Asset)

}  // namespace platform
