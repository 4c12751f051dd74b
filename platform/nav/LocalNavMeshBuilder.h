#pragma once
// Keeps a navigation mesh in the box of `size` centred on a tracked transform
// (its own by default), from the static colliders on `layerMask` plus explicit
// sources: built when enabled, rebuilt on UpdateNavMesh, withdrawn when
// disabled.
#include <memory>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Bounds.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Result.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshBuildSource.h"

namespace platform {

class LocalNavMeshBuilder : public Component {
 public:
  Transform* tracked() const;
  void SetTracked(Transform* tracked) { tracked_ = tracked; }
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size) { size_ = size; }
  int layerMask() const { return layerMask_; }
  void SetLayerMask(int mask) { layerMask_ = mask; }
  NavMeshBuildSettings& settings() { return settings_; }

  void AddSource(NavMeshBuildSource source) { extraSources_.push_back(std::move(source)); }
  void ClearSources() { extraSources_.clear(); }

  // The world box the next build covers.
  Bounds bounds() const;
  // Rebuilds now; on an error the previous mesh stays in use.
  Result<void> UpdateNavMesh();
  const std::shared_ptr<NavMeshData>& data() const { return data_; }

  ZCLASS_FRIEND;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  Ref<Transform> tracked_;
  Vector3 size_{80.0f, 20.0f, 80.0f};
  int layerMask_ = -1;
  NavMeshBuildSettings settings_;
  std::vector<NavMeshBuildSource> extraSources_;
  std::shared_ptr<NavMeshData> data_;
  NavMeshDataInstance instance_;
};
ZCLASS(LocalNavMeshBuilder, Component,
       FIELDS(FIELD("tracked", tracked_), FIELD("size", size_), FIELD("layerMask", layerMask_),
              FIELD("settings", settings_)))

}  // namespace platform
