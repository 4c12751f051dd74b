#pragma once
// Renderers and their shader properties. Nothing is drawn: every value the
// game sets reads back. Shader property ids come from names (the same name
// always gives the same id in a process); a property block overrides a
// renderer's material values per renderer.
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Material.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Bounds.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector4.h"

namespace platform {

struct Shader {
  static int PropertyToID(const std::string& name);
  static const std::string& PropertyName(int id);  // "" for an unknown id
};

class MaterialPropertyBlock {
 public:
  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetColor(int id, Color value) { colors_[id] = value; }
  void SetColor(const std::string& name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetVector(int id, Vector4 value) { vectors_[id] = value; }
  void SetVector(const std::string& name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  // Zero / clear colour / zero vector when unset.
  float GetFloat(int id) const;
  Color GetColor(int id) const;
  Vector4 GetVector(int id) const;
  bool HasFloat(int id) const { return floats_.count(id) > 0; }
  bool HasColor(int id) const { return colors_.count(id) > 0; }
  bool HasVector(int id) const { return vectors_.count(id) > 0; }
  bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty(); }
  void Clear();

 private:
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, Vector4> vectors_;
};

class Renderer : public Component {
 public:
  // The renderer's own material: made on first use as a copy of the shared
  // one (or a default material), so changing it touches no other renderer.
  Material* material();
  Material* sharedMaterial() const { return shared_.get(); }
  void SetSharedMaterial(Material* material) { shared_.Reset(material); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  int sortingLayerID() const { return sortingLayer_; }
  void SetSortingLayerID(int id) { sortingLayer_ = id; }
  bool isVisible() const { return isActiveAndEnabled(); }
  // A box around the object's position, sized by `localBounds` and scale.
  Bounds bounds() const;
  Bounds localBounds() const { return localBounds_; }
  void SetLocalBounds(const Bounds& b) { localBounds_ = b; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Ref<Material> shared_;
  std::unique_ptr<Material> own_;
  MaterialPropertyBlock block_;
  int sortingOrder_ = 0;
  int sortingLayer_ = 0;
  Bounds localBounds_{Vector3::zero(), Vector3::one()};
};
ZCLASS(Renderer, Component, FIELDS(FIELD("sortingOrder", sortingOrder_), FIELD("sharedMaterial", shared_)))

// Renderers of meshes and skinned meshes; only their kind differs here.
class MeshRenderer : public Renderer {};
ZCLASS(MeshRenderer, Renderer)
class SkinnedMeshRenderer : public Renderer {};
ZCLASS(SkinnedMeshRenderer, Renderer)

}  // namespace platform
