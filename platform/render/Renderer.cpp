/*
 * Keeps the process-wide table behind shader property ids and the parts of property blocks and
 * renderers that do more than store a value. Names become ids under a mutex, and blocks key their
 * values by those ids in one map per value type. A renderer makes its own material lazily and
 * derives its world box from the transform at each call.
 */
#include "platform/render/Renderer.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

namespace {
// Property ids are a process-wide name table, like the engine's: the same
// name gives the same id in every world.
struct PropertyTable {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyTable& Table() {
  static PropertyTable table;
  return table;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
  auto& t = Table();
  std::lock_guard lock(t.mutex);
  // The size before insertion gives the id, so ids start at 1 and index names one place up: the
  // first name gets 1 and sits in names[0].
  auto [it, added] = t.ids.try_emplace(name, static_cast<int>(t.names.size()) + 1);
  if (added) t.names.push_back(name);
  return it->second;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string none;
  auto& t = Table();
  std::lock_guard lock(t.mutex);
  return id >= 1 && id <= static_cast<int>(t.names.size()) ? t.names[static_cast<size_t>(id - 1)] : none;
}

float MaterialPropertyBlock::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialPropertyBlock::GetColor(int id) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? Color::clear() : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4{} : it->second;
}

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
}

// Copies name, render queue and colour once; later changes to the shared material, or a new one,
// do not reach the copy.
Material* Renderer::material() {
  if (!own_) {
    own_ = std::make_unique<Material>();
    if (Material* shared = shared_.get()) {
      own_->SetName(shared->name() + " (Instance)");
      own_->SetRenderQueue(shared->renderQueue());
      own_->SetColor(shared->color());
    }
  }
  return own_.get();
}

Bounds Renderer::bounds() const {
  Vector3 scale = transform()->lossyScale();
  // Absolute scale keeps the size positive under mirroring: size 2 at scale -3 gives 6. Rotation
  // does not enlarge the box.
  Vector3 size = Vector3::Scale(localBounds_.size(), {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return Bounds(transform()->TransformPoint(localBounds_.center), size);
}

}  // namespace platform
