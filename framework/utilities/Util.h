#pragma once
// The framework's static helpers: range tests, bits and 16-bit halves, random
// tests and weighted picks (RandomSource), growth formulas, shared text, object
// copies, vector, angle, view and spawn arithmetic, waits on the world's Timing,
// templates, poses and object trees. The text builder and the
// ProbabilityDivision list are the world's, reused by the next call.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utilities/RayCaster.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Bounds.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Timing.h"

namespace Zindle {

class Util {
 public:
  static constexpr float Per2Rate = 0.01f;  // percent to rate
  static constexpr float Rate2Per = 100.0f;

  // --- index and range tests ---------------------------------------------
  template <std::ranges::sized_range C>
  static bool OutOfRange(int index, const C& collection) {
    return index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(collection);
  }
  template <std::ranges::sized_range C>
  static bool OutOfRange(int index, const C* collection) {
    return collection == nullptr || OutOfRange(index, *collection);
  }
  static bool OutOfRange(int index, int count) { return index < 0 || index >= count; }
  // A grid kept as rows: x picks the row, y the cell in it.
  template <std::ranges::sized_range C>
  requires std::ranges::sized_range<std::ranges::range_value_t<C>>
  static bool OutOfRange(int x, int y, const C* grid) {
    if (grid == nullptr || OutOfRange(x, *grid)) return true;
    return OutOfRange(y, *std::ranges::next(std::ranges::begin(*grid), x));
  }
  template <std::ranges::sized_range C>
  requires std::ranges::sized_range<std::ranges::range_value_t<C>>
  static bool OutOfRange(int x, int y, const C& grid) { return OutOfRange(x, y, &grid); }

  template <std::ranges::sized_range C>
  static bool IsLast(int index, const C& collection) {
    return static_cast<long long>(index) >= static_cast<long long>(std::ranges::size(collection)) - 1;
  }
  template <std::ranges::sized_range C>
  static bool IsNullOrEmpty(const C& collection) {
    return std::ranges::size(collection) == 0;
  }
  template <std::ranges::sized_range C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || IsNullOrEmpty(*collection);
  }
  static bool IsInner(int val, int min, int max) { return min <= val && val <= max; }
  static bool IsInner(float val, float min, float max) { return min <= val && val <= max; }
  // 0 when left is 0 (so 0 / 0 is 0); otherwise the float quotient (x / 0 is infinite).
  static float DivideByZero(float left, float right);

  // --- bits and 16-bit halves (32-bit two's complement) --------------------
  static bool HasBit(int mask, int bit) { return (mask & bit) != 0; }
  template <class A, class B>
  requires(!std::same_as<A, int> || !std::same_as<B, int>) &&
      (std::integral<A> || std::is_enum_v<A>)&&(std::integral<B> || std::is_enum_v<B>)static bool HasBit(A mask,
                                                                                                         B bit) {
    return HasBit(ToInt32(mask), ToInt32(bit));
  }
  static bool HasBitExact(int mask, int bit) { return (bit & ~mask) == 0; }
  static int AddBit(int mask, int bit) { return mask | bit; }
  static int SubBit(int mask, int bit) { return mask & ~bit; }
  static bool HasLayer(int mask, int layer) { return ((static_cast<std::uint32_t>(mask) >> (layer & 31)) & 1u) != 0; }
  static int GetLParam(int val) { return val >> 16; }
  static int GetRParam(int val) { return val & 0xFFFF; }
  // The low half is OR-ed in unmasked: pass 0..65535.
  static int GetParam(int l, int r) {
    return static_cast<int>((static_cast<std::uint32_t>(l) << 16) | static_cast<std::uint32_t>(r));
  }
  static int SetLParam(int param, int val) {
    return static_cast<int>((static_cast<std::uint32_t>(param) & 0xFFFFu) | (static_cast<std::uint32_t>(val) << 16));
  }
  static int SetRParam(int param, int val) {
    return static_cast<int>((static_cast<std::uint32_t>(param) & 0xFFFF0000u) | static_cast<std::uint32_t>(val));
  }

  // --- random tests and picks (engine generator) ---------------------------
  static float GetProbability01();                 // [0, 1]
  static bool IsProbability01(float probability);  // probability >= draw
  static float GetProbability();                   // [0, 100]
  static bool IsProbability(int probability);      // draw < probability
  static bool IsProbability(float probability);
  static bool IsProbability(double probability);
  // Weighted index; weights as rates (0..1 of 100) or fractions. 0 when none qualifies.
  static int ProbabilityRateIndex(const std::vector<float>& probability);
  static int Probability01Index(const std::vector<float>& probability);
  // About `divide` parts of ceil(total / divide), the last smaller, shuffled
  // (list shuffle); the world's shared list, overwritten by the next call.
  // Empty when total <= 0 or divide <= 0 (or either is NaN).
  static std::vector<int>& ProbabilityDivision(float total, float divide);

  // --- growth formulas -------------------------------------------------------
  static float CalcValueToIncrease(int unit, float value, float increace);
  // value truncated for unit <= 1; else (unit-1)*increace + value + rate^(unit-1) - 1,
  // rounded half to even. Results beyond int saturate.
  static int CalcValueToIncreaseToRate(int unit, float value, float increace, float increaceRate);

  // --- text -------------------------------------------------------------------
  // The world's shared builder, cleared.
  static std::string& GetStringBuilder();
  template <class... S>
  static std::string GetString(const S&... args) {
    std::string& builder = GetStringBuilder();
    (builder.append(std::string_view(args)), ...);
    return builder;
  }
  static std::string GetString(const std::vector<std::string>& args);
  static const char* OrdinalSuffixOf(int i);
  // "#,##0.##": 1234567 -> "1,234,567", 1234.5 -> "1,234.5".
  template <class T>
  static std::string GetCommaThreeDigits(const T& num) {
    std::string text = platform::Format("{0:#,##0.##}", num).value_or(std::string());
    return text.empty() ? std::string("0") : text;
  }
  // Member named by value, ignoring case; the zero value of T otherwise.
  template <platform::RegisteredEnum T>
  static T ParseEnum(std::string_view value) {
    if (value.empty()) return static_cast<T>(0);
    return platform::EnumParse<T>(value, true).value_or(static_cast<T>(0));
  }

  // --- object copies -----------------------------------------------------------
  template <class T>
  static std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& arrays) {
    std::size_t total = 0;
    for (const auto& a : arrays) total += a.size();
    std::vector<T> out;
    out.reserve(total);
    for (const auto& a : arrays) out.insert(out.end(), a.begin(), a.end());
    return out;
  }
  // Every member of source into target.
  template <std::copyable T>
  static void CopyAllTo(const T& source, T& target) {
    target = source;
  }
  // A deep copy of a serialisable record (value members copy deeply); none for none.
  template <platform::FieldRecord T>
  requires std::copy_constructible<T>
  static std::optional<T> DeepClone(const T* source) {
    if (source == nullptr) return std::nullopt;
    return T(*source);
  }

  // --- vectors and angles ----------------------------------------------------
  static platform::Vector3 GetAddVector(const platform::Vector3& v, float x, float y, float z) {
    return {v.x + x, v.y + y, v.z + z};
  }
  // vOffset along the object's right, up and forward axes (world space).
  static platform::Vector3 GetOffset(const platform::Transform& trans, const platform::Vector3& vOffset);
  static platform::Vector3 GetOffset(const platform::GameObject& obj, const platform::Vector3& vOffset);
  // vOffset along the main camera's facing axes (flattened camera-to-object,
  // up, and their side); zero, with an error line, when there is no main camera.
  static platform::Vector3 GetScreenOffset(const platform::Transform& trans, const platform::Vector3& vOffset);
  // 0 up to 360: the unsigned angle, or 360 minus it when the turn about +Z is negative.
  static float Vector3AngleWith360(const platform::Vector3& forward, const platform::Vector3& direction);
  // Sign of Dot(Cross(fwd, targetDir), up): 1, -1 or 0.
  static float AngleDir(const platform::Vector3& fwd, const platform::Vector3& targetDir, const platform::Vector3& up);
  static bool IsFront(const platform::Vector3& p1, const platform::Vector3& p2) {
    return Vector3AngleWith360(p1, p2) <= 90.0f;
  }
  static platform::Vector3 RotateX(const platform::Vector3& v, float angle);
  static platform::Vector3 RotateY(const platform::Vector3& v, float angle);
  static platform::Vector3 RotateZ(const platform::Vector3& v, float angle);
  // x and y only.
  static float DistanceSqr(const platform::Vector3& a, const platform::Vector3& b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
  }
  static platform::Vector2 GetBezier(const platform::Vector2& start, const platform::Vector2& curve,
                                     const platform::Vector2& arrive, float time);
  static platform::Vector3 GetBezier(const platform::Vector3& start, const platform::Vector3& curve,
                                     const platform::Vector3& arrive, float time);
  static float GetBezierLength(const platform::Vector3& start, const platform::Vector3& end) {
    return platform::Vector3::Distance(start, end);
  }

  // True when the collider's box, moved by offset, is outside the main
  // camera's view volume; inner scales the side planes' distances (x: left
  // and right, y: bottom and top, z: near and far). The caller passes the
  // world bounds of the object's 3D (IsOutofView) or 2D (IsOutofView2D)
  // collider. No main camera: an error line and true.
  static bool IsOutofView(const platform::Bounds& colliderBounds, const platform::Vector3& offset,
                          const platform::Vector3& inner);
  static bool IsOutofView2D(const platform::Bounds& colliderBounds, const platform::Vector3& offset,
                            const platform::Vector3& inner);

  // --- spawn scan ----------------------------------------------------------
  // 360 one-degree horizontal rays from one unit above the hero; each range
  // {x = start, y = end (excluded)} is in degrees from the hero's facing.
  static std::vector<platform::Vector2Int> GetPossibleMobSpawnDegree(const platform::Transform& heroTransform,
                                                                     float radius, int mask, const RayCaster& rays);
  // A random free point radius/100 away, level with the hero; zero for no
  // hero or no free direction.
  static platform::Vector3 GetRandomSpawnPosition(const platform::Transform* heroTransform, float radius, int mask,
                                                  const RayCaster& rays);

  // --- waits (frame-stepped routines on the world's Timing) -----------------
  // The started forms run the routine's first step inside the call; the
  // *Routine forms and WaitCount hand the routine back unstarted. Absent
  // actions and callbacks are skipped.
  // `action` after `frame` steps of the segment (frame <= 0: in the first step).
  static platform::TaskHandle WaitFrame(std::function<void()> action, int frame = 1,
                                        platform::Segment segment = platform::Segment::Update);
  static platform::Routine WaitFrameRoutine(std::function<void()> action, int frame);
  // `action` after `second` seconds on the segment's clock (scaled for Update,
  // real time for RealtimeUpdate).
  static platform::TaskHandle WaitSecond(std::function<void()> action, float second,
                                         platform::Segment segment = platform::Segment::Update, std::string tag = {});
  static platform::Routine WaitSecondRoutine(std::function<void()> action, float second);
  // Tests `func` every step from the first; `complete` once it holds (an
  // absent `func` counts as holding).
  static platform::TaskHandle WaitFunc(std::function<bool()> func, std::function<void()> complete,
                                       platform::Segment segment = platform::Segment::Update);
  static platform::Routine WaitFuncRoutine(std::function<bool()> func, std::function<void()> complete);
  // Counts source towards destination at (destination - source) / duration per
  // unscaled second, reporting each value to `callback`; once more than
  // `duration` seconds of wall-clock time have passed, reports destination
  // exactly (to `complete`, else to `callback`) and ends. A duration that is
  // not above 0 ends in the first step with destination.
  static platform::Routine WaitCount(float source, float destination, float duration,
                                     std::function<void(float)> callback, std::function<void(float)> complete = {});

  // --- elapsed-time tests and time scale ----------------------------------------
  // Scaled game time - startTime > duration.
  static bool IsPassTime(float startTime, float duration);
  static bool IsPassUnscaledTime(float startTime, float duration);
  // Local wall-clock now - time, in seconds, > duration.
  static bool IsPassTime(const platform::DateTime& time, float duration);
  // The world's addition to every time scale set here; 0 until set.
  static float AddTimeScale();
  static void SetAddTimeScale(float add);
  static float timeScale();
  // The engine's time scale becomes value + AddTimeScale().
  static void SetTimeScale(float value);

  // --- templates and clones ----------------------------------------------------
  // The template at that path; null for an empty path or any other resource.
  static platform::GameObject* LoadTemplate(const std::string& fullName);
  // A clone of the template at that path; null for an empty path or no template.
  static platform::GameObject* LoadInstantiate(const std::string& fullName);
  // A clone of the T at that path (a component: of its template); null for an
  // empty path or nothing found.
  template <class T>
  static T* LoadInstantiate(const std::string& fullName) {
    if (fullName.empty()) return nullptr;
    T* original = platform::Resources::Load<T>(fullName);
    if (original == nullptr) return nullptr;
    return Clone<T>(original);
  }
  // A copy at the world origin with no rotation; null for none or a failed copy.
  static platform::GameObject* Clone(const platform::GameObject* original);
  // The transform of a copy of the template's object at that pose; null for a
  // null template or a failed copy.
  static platform::Transform* Clone(const platform::Transform* original, const platform::Vector3& position,
                                    const platform::Quaternion& rotation);
  static platform::Transform* Clone(const platform::Transform* original);
  // A copy of a game object or component (its object's tree); null on failure.
  template <class T>
  requires std::is_base_of_v<platform::Component, T> || std::is_same_v<T, platform::GameObject>
  static T* Clone(const T* original) {
    if (platform::IsNull(original)) return nullptr;
    return platform::Instantiate(original);
  }
  // Under parent with its local pose, local scale one, every "(Clone)" removed
  // from its name; nothing unless both are present.
  static void SetInstancingObject(platform::GameObject* go, platform::Transform* parent);
  static void Destroy(platform::GameObject* go);
  static void Destroy(platform::GameObject* go, float duration);

  // --- poses ---------------------------------------------------------------------
  // Under parent (keeping the world pose, except for a UI rect transform), then
  // world position, world rotation and local scale. Null trans: nothing.
  static void TransformIdentity(platform::Transform* parent, platform::Transform* trans,
                                const platform::Vector3& position = platform::Vector3::zero(),
                                const platform::Quaternion& rotate = platform::Quaternion::identity(),
                                const platform::Vector3& scale = platform::Vector3::one());
  // The same with local position and local rotation.
  static void TransformIdentityLocal(platform::Transform* parent, platform::Transform* trans,
                                     const platform::Vector3& position = platform::Vector3::zero(),
                                     const platform::Quaternion& rotate = platform::Quaternion::identity(),
                                     const platform::Vector3& scale = platform::Vector3::one());
  // Local position, rotation and scale from src to dest, when both are present.
  static void CopyTransform(const platform::Transform* src, platform::Transform* dest);

  // --- object trees -------------------------------------------------------------
  // "/Root/Panel/Button"; empty for none.
  static std::string GetPathFromSceneObject(const platform::GameObject* obj);
  // An active scene object by name or path; null when none.
  static platform::GameObject* GetSceneObjectFromPath(const std::string& path);
  // child is pivot or lies below it; false when either is absent.
  static bool IsDirectLine(const platform::Transform* child, const platform::Transform* pivot);
  // The first descendant with that name: depth first, children in order, a
  // parent before its children; null when none (or no transform to search).
  static platform::Transform* FindChild(const platform::Transform* searchTransform, std::string_view name);
  static void SetActive(platform::GameObject* go, bool act);
  template <class T>
  requires std::is_base_of_v<platform::Component, T>
  static void SetActive(T* component, bool act) {
    if (!platform::IsNull(component)) SetActive(component->gameObject(), act);
  }
  static void SetParentActive(platform::GameObject* go, bool act);
  template <class T>
  requires std::is_base_of_v<platform::Component, T>
  static void SetParentActive(T* component, bool act) {
    if (!platform::IsNull(component)) SetParentActive(component->gameObject(), act);
  }
  static void SetActiveRecursively(platform::GameObject* go, bool isActive);
  static void SetLayer(platform::GameObject* go, int layer);
  // Rewrites the material render queues of the renderers on go and its active
  // descendants: the first to renderQueue, later ones to renderQueue plus (with
  // update) the first's old queue minus their own; a positive sorting order is
  // then folded into the queue and cleared.
  static void SetRenderInfo(platform::GameObject* go, int renderQueue, bool update = true);

  // --- nearest and farthest (first of equal distances wins) -----------------------
  // The element of smallest distance; the element type's default (null) when empty.
  template <std::ranges::range C, class F>
  static std::ranges::range_value_t<C> GetNear(const C& collection, F&& distance) {
    std::ranges::range_value_t<C> best{};
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& element : collection) {
      float d = static_cast<float>(distance(element));
      if (d < bestDistance) {
        bestDistance = d;
        best = element;
      }
    }
    return best;
  }
  // The element of largest distance above 0; the default (null) when none.
  template <std::ranges::range C, class F>
  static std::ranges::range_value_t<C> GetFar(const C& collection, F&& distance) {
    std::ranges::range_value_t<C> best{};
    float bestDistance = 0.0f;
    for (const auto& element : collection) {
      float d = static_cast<float>(distance(element));
      if (d > bestDistance) {
        bestDistance = d;
        best = element;
      }
    }
    return best;
  }
  // Distances from trans's position (read once) to each component's position.
  template <std::ranges::range C>
  static std::ranges::range_value_t<C> GetNear(const platform::Transform& trans, const C& components) {
    return GetNear(components, Distance(trans, [](const platform::Vector3& a, const platform::Vector3& b) {
                     return platform::Vector3::Distance(a, b);
                   }));
  }
  template <std::ranges::range C>
  static std::ranges::range_value_t<C> GetFar(const platform::Transform& trans, const C& components) {
    return GetFar(components, Distance(trans, [](const platform::Vector3& a, const platform::Vector3& b) {
                    return platform::Vector3::Distance(a, b);
                  }));
  }
  template <std::ranges::range C>
  static std::ranges::range_value_t<C> GetNearX(const platform::Transform& trans, const C& components) {
    return GetNear(components, Distance(trans, [](const platform::Vector3& a, const platform::Vector3& b) {
                     return std::abs(a.x - b.x);
                   }));
  }
  template <std::ranges::range C>
  static std::ranges::range_value_t<C> GetFarX(const platform::Transform& trans, const C& components) {
    return GetFar(components, Distance(trans, [](const platform::Vector3& a, const platform::Vector3& b) {
                    return std::abs(a.x - b.x);
                  }));
  }
  template <std::ranges::range C>
  static std::ranges::range_value_t<C> GetNearY(const platform::Transform& trans, const C& components) {
    return GetNear(components, Distance(trans, [](const platform::Vector3& a, const platform::Vector3& b) {
                     return std::abs(a.y - b.y);
                   }));
  }
  template <std::ranges::range C>
  static std::ranges::range_value_t<C> GetFarY(const platform::Transform& trans, const C& components) {
    return GetFar(components, Distance(trans, [](const platform::Vector3& a, const platform::Vector3& b) {
                    return std::abs(a.y - b.y);
                  }));
  }

 private:
  // Measure from trans's position to an element's (a component pointer).
  template <class M>
  static auto Distance(const platform::Transform& trans, M measure) {
    platform::Vector3 from = trans.position();
    return [from, measure](const auto& component) { return measure(from, component->transform()->position()); };
  }

  template <class T>
  static int ToInt32(T value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(static_cast<std::underlying_type_t<T>>(value));
    } else {
      return static_cast<int>(value);
    }
  }
};

}  // namespace Zindle
