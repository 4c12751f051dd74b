// The camera rig of a headless scene: following its target with damped
// smoothing, fading the walls between the camera and the target, zoom and shake.
#include "gamedata/camera/CameraManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "gamedata/common/Layer.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// A rig at the origin following a target there, its camera 10 units behind
// (-z) looking along +z; walls stand across that line at z = -5.
class CameraRigTest : public ::testing::Test {
 protected:
  // Builds the rig in the order the tests rely on: the camera hangs under the rig, so moving the
  // rig moves it too, and the manager gets its camera and target before the first frame.
  CameraRigTest() {
    GameObject* rig = GameObject::Create("CameraRig");
    camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // With false the camera keeps its local values and not its world position, so the offset set
    // next is relative to the rig.
    camera->transform()->SetParent(rig->transform(), false);
    camera->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camera->AddComponent<platform::Camera>();
    manager = rig->AddComponent<CameraManager>();
    manager->MainCamera = cam;
    manager->isAlpha = true;
    target = GameObject::Create("Unit");
    manager->AddTarget(target->transform());
  }

  // A wall on the layer "Wall", fading when `fades`.
  GameObject* Wall(const char* name, const Vector3& at, bool fades = true) {
    GameObject* wall = GameObject::Create(name);
    wall->SetLayer(Layer::LAYER_WALL());
    wall->transform()->SetPosition(at);
    // The box spans 2 units to each side and 0.25 in depth. A wall at x = 0 blocks the line along
    // z, and one at x = 8 covers 6 to 10 and misses it.
    wall->AddComponent<platform::BoxCollider>()->SetSize({4, 4, 0.5f});
    auto* renderer = wall->AddComponent<platform::MeshRenderer>();
    if (fades) {
      auto* alpha = wall->AddComponent<WallAlphaRenderer>();
      alpha->renderer = renderer;
      alpha->OnActive();  // nothing to fade back to: the block is made at creation
      // OnActive starts a fade of its own. Killing it leaves no tween on the wall, so the tests
      // can count those the camera starts.
      platform::Tweens::Kill(alpha);
    }
    return wall;
  }
  // Reads the alpha from the renderer's property block, where the fade writes it. The value is
  // therefore that of this one renderer and not of the material.
  static float AlphaOf(GameObject* wall) {
    platform::MaterialPropertyBlock block;
    wall->GetComponent<platform::Renderer>()->GetPropertyBlock(block);
    return block.GetColor(platform::Shader::PropertyToID("_Color")).a;
  }
  // Steps of 20 ms: 50 frames are one second, which is how the frame counts below relate to
  // durations in seconds.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w->Step(0.02);
  }

  // The world is a member, so it exists before the constructor body creates objects in it. The
  // pointers below only refer to those objects, and the fixture never deletes them.
  test::TestWorld w;
  GameObject* camera = nullptr;
  GameObject* target = nullptr;
  CameraManager* manager = nullptr;
};

TEST_F(CameraRigTest, AWallOnTheLineFadesOutOnceAndBackInTheFrameItLeaves) {
  GameObject* wall = Wall("Wall", {0, 0, -5});
  auto* alpha = wall->GetComponent<WallAlphaRenderer>();
  EXPECT_FLOAT_EQ(AlphaOf(wall), 1.0f) << "the block carries the material's colour from the start";
  Frames(1);
  ASSERT_EQ(manager->renderers.size(), 1u);
  ASSERT_EQ(platform::Tweens::TweensOf(alpha).size(), 1u);
  // The handle is kept so that later checks can tell the same running fade from a new one, which a
  // count of one cannot.
  const platform::TweenHandle fadeOut = platform::Tweens::TweensOf(alpha).front();
  Frames(10);
  ASSERT_EQ(platform::Tweens::TweensOf(alpha).size(), 1u);
  EXPECT_TRUE(platform::Tweens::TweensOf(alpha).front() == fadeOut) << "one fade, not one a frame";
  Frames(20);
  EXPECT_FLOAT_EQ(AlphaOf(wall), 0.0f);
  EXPECT_TRUE(manager->cachList.empty());

  // Moving the wall 20 units aside takes it off the line. The next frame must drop it from the set
  // and start the opposite fade at once.
  wall->transform()->SetPosition({20, 0, -5});
  Frames(1);
  EXPECT_TRUE(manager->renderers.empty());
  ASSERT_EQ(platform::Tweens::TweensOf(alpha).size(), 1u) << "the fade-in started in the frame the wall left the line";
  EXPECT_FALSE(platform::Tweens::TweensOf(alpha).front() == fadeOut);
  // The fade-in was only started in the frame before, so it takes another frame for the alpha to
  // rise above 0.
  Frames(1);
  EXPECT_GT(AlphaOf(wall), 0.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(AlphaOf(wall), 1.0f);
}

TEST_F(CameraRigTest, AWallWithoutAlphaRendererIsIgnored) {
  Wall("Plain", {0, 0, -6}, false);
  // The plain wall at z = -6 is nearer to the camera at z = -10, so the search must go on past it
  // to reach this one.
  GameObject* fading = Wall("Fading", {0, 0, -4});
  Frames(30);
  EXPECT_EQ(manager->renderers.size(), 1u);
  // The set is keyed by the instance id of the WallAlphaRenderer and not by that of the wall
  // object.
  EXPECT_TRUE(manager->renderers.contains(fading->GetComponent<WallAlphaRenderer>()->GetInstanceID()));
  EXPECT_FLOAT_EQ(AlphaOf(fading), 0.0f);
}

TEST_F(CameraRigTest, AWallOffTheLineOrOnAnotherLayerStaysOpaque) {
  GameObject* aside = Wall("Aside", {8, 0, -5});
  GameObject* other = Wall("OtherLayer", {0, 0, -5});
  other->SetLayer(0);
  Frames(30);
  EXPECT_TRUE(manager->renderers.empty());
  EXPECT_FLOAT_EQ(AlphaOf(aside), 1.0f);
  EXPECT_FLOAT_EQ(AlphaOf(other), 1.0f);
}

TEST_F(CameraRigTest, WithAlphaOffNothingFadesAndFadedWallsStayAsTheyAre) {
  GameObject* wall = Wall("Wall", {0, 0, -5});
  Frames(30);
  ASSERT_FLOAT_EQ(AlphaOf(wall), 0.0f);
  // From here the set is frozen: the faded wall is not released when it leaves the line, and the
  // new wall on the line is not added, so the size stays 1.
  manager->isAlpha = false;
  wall->transform()->SetPosition({20, 0, -5});
  GameObject* later = Wall("Later", {0, 0, -5});
  Frames(30);
  EXPECT_FLOAT_EQ(AlphaOf(wall), 0.0f);
  EXPECT_FLOAT_EQ(AlphaOf(later), 1.0f);
  EXPECT_EQ(manager->renderers.size(), 1u);
}

TEST_F(CameraRigTest, WithoutATargetNothingFollowsOrFades) {
  manager->RemoveTarget(camera->transform());  // any transform stops the following
  GameObject* wall = Wall("Wall", {0, 0, -5});
  // The target is moved as well, so a rig that still followed it would leave the origin.
  target->transform()->SetPosition({10, 0, 0});
  Frames(50);
  EXPECT_EQ(manager->transform()->position(), Vector3::zero());
  EXPECT_FLOAT_EQ(AlphaOf(wall), 1.0f);
}

TEST_F(CameraRigTest, TheRigFollowsWithDampedSmoothing) {
  target->transform()->SetPosition({10, 0, 0});
  Frames(1);
  const float first = manager->transform()->position().x;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 1.0f) << "smoothed, not a jump";
  Frames(100);
  EXPECT_NEAR(manager->transform()->position().x, 10.0f, 0.01f);

  // A shorter smoothing time gets closer in the same time.
  auto reach = [&](float smooth) {
    manager->transform()->SetPosition(Vector3::zero());
    // The smoothing carries its speed from frame to frame. Without this reset the second run would
    // start with the speed left by the first and the two would not be comparable.
    manager->velocity = Vector3::zero();
    manager->SetCameraSmoothDuration(smooth);
    Frames(5);
    return manager->transform()->position().x;
  };
  EXPECT_GT(reach(0.1f), reach(0.15f));
}

TEST_F(CameraRigTest, AShakeDuringAShakeStopsTheFirstUnfinished) {
  platform::Transform* shaken = camera->transform();
  // With the usual offset of -10 the magnitude check below would pass without any shake, so the
  // camera starts at local zero.
  shaken->SetLocalPosition(Vector3::zero());
  manager->OnShake(4, 0.3f, 20, 90, false, true);
  ASSERT_EQ(platform::Tweens::TweensOf(shaken).size(), 1u);
  const platform::TweenHandle first = platform::Tweens::TweensOf(shaken).front();
  // 0.1 s of the 0.3 s shake have passed, so the second call meets a running one.
  Frames(5);
  manager->OnShake(4, 0.3f, 20, 90, false, true);
  EXPECT_FALSE(first.IsActive());
  ASSERT_EQ(platform::Tweens::TweensOf(shaken).size(), 1u) << "the first's return to the origin never started";
  // Now 0.3 s after the first shake began, when it would have ended and started its return. The
  // second is only 0.2 s in, so the camera must still be off the origin.
  Frames(10);
  EXPECT_GT(shaken->localPosition().magnitude(), 0.0f);
  Frames(30);  // 0.3 s of shake, then 0.1 s back
  EXPECT_EQ(shaken->localPosition(), Vector3::zero());
  EXPECT_TRUE(platform::Tweens::TweensOf(shaken).empty());
}

TEST_F(CameraRigTest, ZoomTweensTheFieldOfViewAfterItsDelayThenCallsBack) {
  int done = 0;
  // The arguments after the angle are the duration, 1 s, and the delay, 0.5 s. The checks fall at
  // 0.4 s (still waiting), 1.0 s (halfway through) and 1.6 s (finished at 1.5 s).
  manager->OnZoom(30, 1.0f, 0.5f, [&] { ++done; });
  Frames(20);
  EXPECT_FLOAT_EQ(manager->GetFOV(), 60.0f);
  Frames(30);
  EXPECT_LT(manager->GetFOV(), 60.0f);
  EXPECT_GT(manager->GetFOV(), 30.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(manager->GetFOV(), 30.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(CameraRigTest, EulerAnglesComeFromTheOffsetTransformWithinAFullTurn) {
  camera->transform()->SetLocalEulerAngles({45, -30, 0});
  const Vector3 angles = manager->GetMainCameraEulerAngles();
  EXPECT_NEAR(angles.x, 45.0f, 1e-3f);
  // Angles are brought into the range of one turn, so -30 reads as 330.
  EXPECT_NEAR(angles.y, 330.0f, 1e-3f);
  EXPECT_EQ(manager->offsetMainCamera(), camera->transform());
  EXPECT_EQ(CameraManager::Instance(), manager);
}

}  // namespace
