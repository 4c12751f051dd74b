#pragma once
// Static triangle-mesh collider from vertex and index arrays (three indices
// per triangle, local space); static geometry even under a Rigidbody. Queries
// hit front faces only (the engine's default), contacts push from both sides.
// Bad indices drop the whole mesh with an error line.
#include <cstdint>
#include <vector>

#include "platform/core/Class.h"
#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int32_t>& triangles() const { return triangles_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles);

  ZCLASS_FRIEND;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  bool CanJoinBody() const override { return false; }

 private:
  struct MeshData;
  std::vector<Vector3> vertices_;
  std::vector<int32_t> triangles_;
  mutable std::shared_ptr<MeshData> mesh_;  // Bullet's view of the arrays, built on first use
};
ZCLASS(MeshCollider, Collider, FIELDS(FIELD("vertices", vertices_), FIELD("triangles", triangles_)))

}  // namespace platform
