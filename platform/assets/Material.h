#pragma once
// Descriptor of a material: its shader's name, render queue and main colour;
// the queue and colour may be changed at run time (held in memory only).
#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/ValueJson.h"

namespace platform {

class Material : public Asset {
 public:
  Material() = default;

  const std::string& shader() const { return shader_; }
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  ZCLASS_FRIEND;

 private:
  std::string shader_ = "Standard";
  int renderQueue_ = 2000;
  Color color_ = Color::white();
};
ZCLASS(Material, Asset, FIELDS(FIELD("shader", shader_), FIELD("renderQueue", renderQueue_), FIELD("color", color_)))

}  // namespace platform
