#include "platform/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"
#include "platform/core/World.h"
#include "platform/nav/DetourUtil.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshWorld.h"

namespace platform {
namespace {
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 4;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// How far the corridor's position may lie off its first polygon (float slack).
constexpr float kOnPolygon = 0.01f;
// Corners nearer than this are passed (as the corridor drops them), so this
// is how near an agent comes to arrive.
constexpr float kPassedCorner = 0.01f;

// The length of a straight path from `pos` through its points after the
// first (which is the start itself).
float PathLength(const float* pos, const float* points, int count) {
  float total = 0.0f;
  Vector3 from = navdetail::FromDt(pos);
  for (int i = 1; i < count; ++i) {
    const Vector3 to = navdetail::FromDt(points + 3 * i);
    total += Vector3::Distance(from, to);
    from = to;
  }
  return total;
}

float FlatDistance(const Vector3& a, const Vector3& b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

struct NavMeshAgent::State {
  std::shared_ptr<NavMeshData> data;  // the mesh the agent is on; null when on none
  uint64_t version = 0;               // of the world's meshes when it was placed
  dtPathCorridor corridor;
  float corners[kMaxCorners * 3] = {};
  unsigned char flags[kMaxCorners] = {};
  dtPolyRef polys[kMaxCorners] = {};
  int cornerCount = 0;
  float toEnd = 0;  // length of the straight path when its end is among the corners
  Vector3 written;  // object position the agent last set
  bool wrote = false;
  State() { corridor.init(kMaxPath); }
};

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  state_->data.reset();  // placed on first use
  state_->wrote = false;
  NavMeshWorld::Of(*world()).Register(this);
}

void NavMeshAgent::OnDisable() {
  if (NavMeshWorld* nav = NavMeshWorld::Find(*world())) nav->Unregister(this);
}

namespace {
Vector3 Feet(const NavMeshAgent& agent) { return agent.transform()->position() - Vector3{0, agent.baseOffset(), 0}; }
}  // namespace

bool NavMeshAgent::Locate(const Vector3& position) {
  NavMeshWorld* nav = NavMeshWorld::Find(*world());
  if (!nav) return false;
  std::optional<NavMeshWorld::Location> best;
  for (const auto& i : nav->instances()) {
    if (i.data->empty()) continue;
    const auto& s = i.data->settings();
    auto here =
        nav->Nearest(position, navdetail::EndpointExtents(s.agentRadius, s.agentHeight), areaMask_, i.data.get());
    if (here && (!best || here->distance < best->distance)) best = here;
  }
  state_->version = nav->version();
  if (!best) {
    state_->data.reset();
    return false;
  }
  state_->data = best->data;
  float p[3];
  navdetail::ToDt(best->point, p);
  state_->corridor.reset(best->polygon, p);
  state_->cornerCount = 0;
  return true;
}

bool NavMeshAgent::EnsureOnMesh() {
  NavMeshWorld* nav = NavMeshWorld::Find(*world());
  if (!nav) return false;
  if (state_->data && state_->version == nav->version()) return true;
  // Meshes came, went or were rebuilt: find the mesh again where the agent
  // stands and plan again to where it was going.
  Vector3 at = state_->data ? navdetail::FromDt(state_->corridor.getPos()) : Feet(*this);
  bool hadPath = hasPath_;
  if (!Locate(at)) {
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    return false;
  }
  if (hadPath && !Plan(destination_)) {
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
  }
  return true;
}

bool NavMeshAgent::isOnNavMesh() const { return const_cast<NavMeshAgent*>(this)->EnsureOnMesh(); }

bool NavMeshAgent::Plan(const Vector3& target) {
  NavMeshWorld* nav = NavMeshWorld::Find(*world());
  NavMeshData& data = *state_->data;
  const auto& s = data.settings();
  auto end = nav->Nearest(target, navdetail::EndpointExtents(s.agentRadius, s.agentHeight), areaMask_, &data);
  if (!end) return false;
  dtQueryFilter filter = navdetail::FilterFor(areaMask_);
  dtPathCorridor& corridor = state_->corridor;
  float to[3];
  navdetail::ToDt(end->point, to);
  dtPolyRef polys[kMaxPath];
  int count = 0;
  if (dtStatusFailed(data.query()->findPath(corridor.getFirstPoly(), end->polygon, corridor.getPos(), to, &filter,
                                            polys, &count, kMaxPath)) ||
      count == 0)
    return false;
  bool complete = polys[count - 1] == end->polygon;
  if (!complete) data.query()->closestPointOnPoly(polys[count - 1], to, to, nullptr);
  corridor.setCorridor(to, polys, count);
  destination_ = navdetail::FromDt(to);
  hasPath_ = true;
  status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  state_->cornerCount = 0;
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!EnsureOnMesh()) {
    Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
    return false;
  }
  FollowObject();
  // Following an object moved off every mesh drops the mesh.
  return state_->data && Plan(target);
}

bool NavMeshAgent::SearchPath() {
  if (!EnsureOnMesh() || !hasPath_) return false;
  FollowObject();
  return state_->data && Plan(destination_);
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  status_ = NavMeshPathStatus::PathInvalid;
  state_->cornerCount = 0;
  if (state_->data) state_->corridor.reset(state_->corridor.getFirstPoly(), state_->corridor.getPos());
}

void NavMeshAgent::FollowObject() {
  if (!state_->data) return;
  Vector3 feet = Feet(*this);
  if (updatePosition_ && state_->wrote && state_->written.ExactlyEquals(transform()->position())) return;
  dtPathCorridor& corridor = state_->corridor;
  Vector3 at = navdetail::FromDt(corridor.getPos());
  if (FlatDistance(at, feet) < 1e-4f) return;
  dtQueryFilter filter = navdetail::FilterFor(areaMask_);
  float p[3];
  navdetail::ToDt(feet, p);
  corridor.movePosition(p, state_->data->query(), &filter);
  // Moving over the surface stops at walls and gives up far away, and a move
  // over more polygons than the corridor takes in at once leaves its first
  // polygon behind the position (every later step would start from there):
  // an object placed elsewhere (a respawn) finds the mesh again where it now is.
  if (FlatDistance(navdetail::FromDt(corridor.getPos()), feet) > std::max(state_->data->settings().agentRadius, 0.5f) ||
      !OnFirstPolygon()) {
    bool hadPath = hasPath_;
    if (Locate(feet) && hadPath) Plan(destination_);
  }
  state_->cornerCount = 0;
}

bool NavMeshAgent::OnFirstPolygon() const {
  const dtPathCorridor& corridor = state_->corridor;
  float closest[3];
  if (dtStatusFailed(
          state_->data->query()->closestPointOnPoly(corridor.getFirstPoly(), corridor.getPos(), closest, nullptr)))
    return false;
  return FlatDistance(navdetail::FromDt(closest), navdetail::FromDt(corridor.getPos())) < kOnPolygon;
}

void NavMeshAgent::RefreshCorners() {
  // The corridor's corner search, keeping what it drops: when the end is in
  // sight the straight path is all here, and its length needs no second walk.
  State& s = *state_;
  s.cornerCount = 0;
  s.toEnd = 0;
  if (!s.data || !hasPath_) return;
  const float* pos = s.corridor.getPos();
  int n = 0;
  s.data->query()->findStraightPath(pos, s.corridor.getTarget(), s.corridor.getPath(), s.corridor.getPathCount(),
                                    s.corners, s.flags, s.polys, &n, kMaxCorners);
  if (n > 0 && (s.flags[n - 1] & DT_STRAIGHTPATH_END)) s.toEnd = PathLength(pos, s.corners, n);
  // As the corridor does: passed corners are dropped, and nothing after an
  // off-mesh link counts.
  int first = 0;
  while (first < n && !(s.flags[first] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
         dtVdist2DSqr(s.corners + 3 * first, pos) <= kPassedCorner * kPassedCorner)
    ++first;
  if (first > 0) {
    n -= first;
    std::memmove(s.corners, s.corners + 3 * first, sizeof(float) * 3 * n);
    std::memmove(s.flags, s.flags + first, n);
    std::memmove(s.polys, s.polys + first, sizeof(dtPolyRef) * n);
  }
  for (int i = 0; i < n; ++i)
    if (s.flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
      n = i + 1;
      break;
    }
  s.cornerCount = n;
}

std::vector<Vector3> NavMeshAgent::StraightPath() const {
  std::vector<Vector3> out;
  StraightPath(out, kMaxPath);
  return out;
}

void NavMeshAgent::StraightPath(std::vector<Vector3>& out, int maxPoints) const {
  // Fills `out` in place: a caller polling every frame keeps its capacity.
  out.clear();
  const State& s = *state_;
  if (!s.data) {
    out.push_back(Feet(*this));
    return;
  }
  out.push_back(navdetail::FromDt(s.corridor.getPos()));
  if (!hasPath_) return;
  // The straight path is built corner by corner, so a shorter buffer ends
  // the walk early with the same first corners.
  maxPoints = std::clamp(maxPoints, 1, kMaxPath);
  float corners[kMaxPath * 3];
  int count = 0;
  if (dtStatusFailed(s.data->query()->findStraightPath(s.corridor.getPos(), s.corridor.getTarget(),
                                                       s.corridor.getPath(), s.corridor.getPathCount(), corners,
                                                       nullptr, nullptr, &count, maxPoints)))
    return;
  out.reserve(static_cast<size_t>(std::max(count, 1)));
  // The straight path starts at the agent's own position.
  for (int i = 1; i < count; ++i) out.push_back(navdetail::FromDt(corners + 3 * i));
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath p;
  if (hasPath_) p.Set(StraightPath(), status_);
  return p;
}

void NavMeshAgent::GetRemainingPath(std::vector<Vector3>& out) const { StraightPath(out, kMaxPath); }

void NavMeshAgent::GetRemainingPath(std::vector<Vector3>& out, int maxPoints) const { StraightPath(out, maxPoints); }

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_ || !state_->data) return kInfinity;
  // The length of StraightPath, summed on the stack: polled every frame.
  const State& s = *state_;
  float corners[kMaxPath * 3];
  int count = 0;
  if (dtStatusFailed(s.data->query()->findStraightPath(s.corridor.getPos(), s.corridor.getTarget(),
                                                       s.corridor.getPath(), s.corridor.getPathCount(), corners,
                                                       nullptr, nullptr, &count, kMaxPath)))
    return 0.0f;
  return PathLength(s.corridor.getPos(), corners, count);
}

Vector3 NavMeshAgent::steeringTarget() const {
  const State& s = *state_;
  if (s.cornerCount > 0) return navdetail::FromDt(s.corners);
  auto straight = StraightPath();
  return straight.size() > 1 ? straight[1] : straight[0];
}

Vector3 NavMeshAgent::nextPosition() const {
  return state_->data ? navdetail::FromDt(state_->corridor.getPos()) : Feet(*this);
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
  if (!EnsureOnMesh()) return;
  dtQueryFilter filter = navdetail::FilterFor(areaMask_);
  float p[3];
  navdetail::ToDt(position, p);
  state_->corridor.movePosition(p, state_->data->query(), &filter);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!NavMeshWorld::Find(*world()) || !Locate(position)) return false;
  hasPath_ = false;
  status_ = NavMeshPathStatus::PathInvalid;
  velocity_ = desiredVelocity_ = Vector3::zero();
  if (updatePosition_) {
    transform()->SetPosition(nextPosition() + Vector3{0, baseOffset_, 0});
    state_->written = transform()->position();
    state_->wrote = true;
  }
  return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& out) {
  if (!EnsureOnMesh()) {
    out.ClearCorners();
    return false;
  }
  return NavMesh::CalculatePath(nextPosition(), target, areaMask_, out);
}

Vector3 NavMeshAgent::MovementUpdate(float deltaTime) {
  if (!EnsureOnMesh()) {
    velocity_ = desiredVelocity_ = Vector3::zero();
    return Feet(*this);
  }
  State& s = *state_;
  FollowObject();
  // Following an object moved off every mesh drops the mesh.
  if (!s.data) {
    velocity_ = desiredVelocity_ = Vector3::zero();
    return Feet(*this);
  }
  dtQueryFilter filter = navdetail::FilterFor(areaMask_);
  dtNavMeshQuery* query = s.data->query();
  if (hasPath_ && !s.corridor.isValid(kMaxCorners * 2, query, &filter)) {
    // Polygons on the way are gone: plan again from here.
    s.corridor.trimInvalidPath(s.corridor.getFirstPoly(), s.corridor.getPos(), query, &filter);
    Plan(destination_);
  }
  RefreshCorners();

  const Vector3 from = navdetail::FromDt(s.corridor.getPos());
  Vector3 desired = Vector3::zero();
  float toEnd = kInfinity;  // straight distance to the end once it is the next corner
  // Passed corners are dropped, so the passing distance is where an agent arrives.
  bool arrived = hasPath_ && s.cornerCount == 0;
  if (hasPath_ && s.cornerCount > 0) {
    const bool endInSight = s.flags[s.cornerCount - 1] & DT_STRAIGHTPATH_END;
    // Only read once the end is in sight: the whole path is costly to walk.
    const float remaining = endInSight ? s.toEnd : kInfinity;
    if (s.cornerCount == 1 && endInSight) toEnd = Vector3::Distance(from, navdetail::FromDt(s.corners));
    arrived = endInSight && remaining <= std::max(stoppingDistance_, kPassedCorner);
    if (!isStopped_ && !arrived) {
      float top = speed_;
      if (autoBraking_ && endInSight && acceleration_ > 0)
        top = std::min(top, std::sqrt(2.0f * acceleration_ * std::max(remaining - stoppingDistance_, 0.0f)));
      desired = (navdetail::FromDt(s.corners) - from).normalized() * top;
    }
  }
  desiredVelocity_ = desired;

  Vector3 to = from;
  if (arrived) {
    velocity_ = Vector3::zero();
    if (stoppingDistance_ <= kPassedCorner) {
      // Close the last sliver so the path ends exactly where it was planned to.
      s.corridor.movePosition(s.corridor.getTarget(), query, &filter);
      to = navdetail::FromDt(s.corridor.getPos());
    }
  } else if (deltaTime > 0) {
    velocity_ = Vector3::MoveTowards(velocity_, desired, acceleration_ * deltaTime);
    Vector3 step = velocity_ * deltaTime;
    if (step.magnitude() > toEnd) step = step.normalized() * toEnd;  // stop on the end, not past it
    float p[3];
    navdetail::ToDt(from + step, p);
    s.corridor.movePosition(p, query, &filter);
    to = navdetail::FromDt(s.corridor.getPos());
    velocity_ = (to - from) / deltaTime;
  }
  if (updatePosition_) {
    transform()->SetPosition(to + Vector3{0, baseOffset_, 0});
    s.written = transform()->position();
    s.wrote = true;
  }
  Vector3 flat{velocity_.x, 0, velocity_.z};
  if (updateRotation_ && flat.sqrMagnitude() > 1e-4f)
    transform()->SetRotation(
        Quaternion::RotateTowards(transform()->rotation(), Quaternion::LookRotation(flat), angularSpeed_ * deltaTime));
  s.cornerCount = 0;
  return to;
}

}  // namespace platform
