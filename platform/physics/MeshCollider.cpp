/*
 * Builds Bullet triangle-mesh shapes from the collider's vertex and index arrays. The arrays are
 * checked and converted once into shared data, which later shapes reuse at their own scale until
 * SetMesh drops it. Each shape holds a share of that data, so replacing the mesh does not pull the
 * arrays from under a shape still in use.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Log.h"
#include "platform/core/ValueJson.h"
#include "platform/physics/BulletState.h"

namespace platform {

// Bullet reads the triangles in place, so the arrays live as long as any
// shape made from them.
struct MeshCollider::MeshData {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  // Must stay declared after both vectors: members are initialised in this order, and the array
  // takes its counts and pointers from them. Twelve indices make 4 triangles.
  btTriangleIndexVertexArray array;
  MeshData(std::vector<btScalar> v, std::vector<int> i)
      : vertices(std::move(v)),
        indices(std::move(i)),
        array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
              static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(btScalar)) {}
};

namespace {

class OwnedMeshShape : public btBvhTriangleMeshShape {
 public:
  // A template because MeshData is private to MeshCollider and cannot be named here; the
  // shared_ptr<void> still frees it with the right type.
  template <class Data>
  OwnedMeshShape(std::shared_ptr<Data> data, btStridingMeshInterface* mesh)
      : btBvhTriangleMeshShape(mesh, true), keep_(std::move(data)) {}

 private:
  std::shared_ptr<void> keep_;
};

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // Drops the cached data before ShapeChanged, so the next CreateShape converts the new arrays.
  mesh_.reset();
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
  if (!mesh_) {
    bool valid = triangles_.size() % 3 == 0;
    // With 4 vertices the valid indices are 0 to 3; a single -1 or 4 rejects the whole mesh.
    for (int32_t i : triangles_) valid = valid && i >= 0 && static_cast<size_t>(i) < vertices_.size();
    if (!valid) {
      Debug::LogError("MeshCollider \"" + name() +
                      "\": triangle indices must come in threes and name existing vertices");
    } else if (!triangles_.empty()) {
      std::vector<btScalar> v;
      v.reserve(vertices_.size() * 3);
      for (const Vector3& p : vertices_) v.insert(v.end(), {p.x, p.y, p.z});
      mesh_ = std::make_shared<MeshData>(std::move(v), std::vector<int>(triangles_.begin(), triangles_.end()));
    }
  }
  // Reached for bad indices and, without an error, for an empty triangle list; callers still get a
  // shape, one with no geometry.
  if (!mesh_) return std::make_unique<btEmptyShape>();
  auto shape = std::make_unique<OwnedMeshShape>(mesh_, &mesh_->array);
  // Scale goes on the shape and not into the shared vertices, so one MeshData serves any scale.
  shape->setLocalScaling(ToBt(scale));
  return shape;
}

}  // namespace platform
