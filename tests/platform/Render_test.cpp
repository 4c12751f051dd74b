/*
 * Checks cameras, renderers and particle systems through their public calls, with a fresh
 * TestWorld per test. Objects are created straight into that world, so it has to exist before the
 * first GameObject does. Camera checks project points both ways and test boxes against the view
 * planes; renderer checks write properties and read them back through a second block. Where time
 * or deferred destruction matters, the test steps the world and then looks again.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/GeometryUtility.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {
// The default tag is the one Camera::main() looks for; another tag gives a camera that main()
// skips.
Camera* MakeCamera(const char* tag = "MainCamera") {
  GameObject* go = GameObject::Create("Camera");
  go->SetTag(tag);
  return go->AddComponent<Camera>();
}
}  // namespace

TEST(Camera, MainCameraIsTheFirstTaggedEnabledOne) {
  test::TestWorld w;
  MakeCamera("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* cam = MakeCamera();
  EXPECT_EQ(Camera::main(), cam);
  // The untagged camera is still enabled here, so null shows that main() does not fall back to it.
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, WorldAndScreenPointsRoundTrip) {
  test::TestWorld w;
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera();
    cam->SetOrthographic(ortho);
    cam->transform()->SetPosition({3, 10, -20});
    cam->transform()->SetRotation(Quaternion::Euler(20, 30, 0));
    // The {1, 2, 0} offset, in world axes, moves the point off the view axis, so a wrong x or y
    // scale would show up in the round trip.
    Vector3 world = cam->transform()->position() + cam->transform()->forward() * 15 + Vector3{1, 2, 0};
    Vector3 screen = cam->WorldToScreenPoint(world);
    Vector3 back = cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR((back - world).magnitude(), 0.0f, 1e-3f) << (ortho ? "orthographic" : "perspective");
    // The view centre sits at the middle of the screen.
    Vector3 centre = cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 7);
    EXPECT_NEAR(centre.x, Screen::width() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.y, Screen::height() / 2.0f, 1e-2f);
    // Screen z is the distance along the view direction in world units, which ScreenToWorldPoint
    // needs to undo the projection.
    EXPECT_NEAR(centre.z, 7.0f, 1e-4f);
    Destroy(cam->gameObject());
    w->Step();
  }
}

TEST(Camera, ViewVolumeTellsWhatIsInSight) {
  test::TestWorld w;
  Camera* cam = MakeCamera();
  Plane planes[6];
  cam->CalculateFrustumPlanes(planes);
  EXPECT_TRUE(TestPlanesAABB(planes, Bounds({0, 0, 10}, {1, 1, 1})));
  EXPECT_FALSE(TestPlanesAABB(planes, Bounds({0, 0, -10}, {1, 1, 1})));   // behind
  // At depth 10, a point 500 to the side would need a half angle of nearly 89 degrees to be seen.
  EXPECT_FALSE(TestPlanesAABB(planes, Bounds({500, 0, 10}, {1, 1, 1})));  // far to the side
}

TEST(Renderer, PropertyBlocksReadBackByNameOrId) {
  test::TestWorld w;
  auto* r = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
  EXPECT_EQ(Shader::PropertyToID("_Alpha"), Shader::PropertyToID("_Alpha"));
  EXPECT_NE(Shader::PropertyToID("_Alpha"), Shader::PropertyToID("_FillPhase"));
  MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  block.SetFloat("_Alpha", 0.5f);
  block.SetVector(Shader::PropertyToID("_MainTex_ST"), {1, 1, 0.25f, 0});
  r->SetPropertyBlock(block);
  MaterialPropertyBlock read;
  r->GetPropertyBlock(read);
  EXPECT_FLOAT_EQ(read.GetFloat(Shader::PropertyToID("_Alpha")), 0.5f);
  EXPECT_FLOAT_EQ(read.GetVector(Shader::PropertyToID("_MainTex_ST")).z, 0.25f);
  EXPECT_FLOAT_EQ(read.GetFloat(Shader::PropertyToID("_FillPhase")), 0.0f);
  EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_Color")), "_Color");
  auto* other = GameObject::Create("mesh2")->AddComponent<MeshRenderer>();
  r->material()->SetColor(Color::red());
  EXPECT_EQ(other->material()->color(), Color::white());  // instances are per renderer
  GameObject* parent = GameObject::Create("parent");
  r->transform()->SetParent(parent->transform());
  r->gameObject()->SetActive(false);
  // The parent has no renderer itself, so the one found is on the inactive child; without the true
  // argument inactive objects are skipped.
  EXPECT_EQ(parent->GetComponentsInChildren<Renderer>(true).size(), 1u);
  EXPECT_TRUE(parent->GetComponentsInChildren<Renderer>().empty());
}

TEST(ParticleSystem, OneShotStopsAfterItsDurationAndChildrenFollow) {
  test::TestWorld w;
  // One step is 0.1 s, so four steps reach 0.4 s of the 0.5 s duration and the fifth ends it.
  w->application().targetFrameRate = 10;
  GameObject* root = GameObject::Create("fx");
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->main().loop = false;
  parent->main().duration = 0.5f;
  GameObject* child = GameObject::Create("sparks");
  child->transform()->SetParent(root->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  EXPECT_TRUE(parent->isPlaying());  // played on awake
  w->StepFrames(4);
  EXPECT_TRUE(parent->isPlaying());
  w->Step();
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(sparks->isPlaying());  // loops
  // The parent has already stopped by itself, yet the call still reaches the child.
  parent->Pause();
  EXPECT_TRUE(sparks->isPaused());
  parent->Restart();
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FLOAT_EQ(parent->time(), 0.0f);
  parent->Stop();
  EXPECT_TRUE(sparks->isStopped());
}

TEST(Renderer, ClonesKeepTheirSerialisedFields) {
  test::TestWorld w;
  GameObject* go = GameObject::Create("fx");
  go->AddComponent<MeshRenderer>()->SetSortingOrder(7);
  go->AddComponent<ParticleSystem>()->main().duration = 2.5f;
  go->AddComponent<Camera>()->SetFieldOfView(40);
  // The values are read from the clone's own components, so they pass only if cloning carried each
  // of these fields over.
  GameObject* clone = Instantiate(go);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetComponent<MeshRenderer>()->sortingOrder(), 7);
  EXPECT_FLOAT_EQ(clone->GetComponent<ParticleSystem>()->main().duration, 2.5f);
  EXPECT_FLOAT_EQ(clone->GetComponent<Camera>()->fieldOfView(), 40);
}
