/*
 * Gives physics tests ready-made scene objects and a listener whose text lines can be compared in
 * order. The builders return objects that already carry a collider, and a test adjusts them
 * afterwards through GetComponent or AddComponent.
 */
#pragma once
// Small builders for physics tests: static boxes, bodies, and a component
// that journals the trigger and collision hooks it hears.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace test {

// Size is the full edge length, so a box of size 1 at x = 5 spans 4.5 to 5.5. Without a Rigidbody
// it stays static until a test adds one.
inline platform::GameObject* MakeBox(const std::string& name, const platform::Vector3& position,
                                     const platform::Vector3& size, int layer = 0) {
  auto* go = platform::GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition(position);
  go->AddComponent<platform::BoxCollider>()->SetSize(size);
  return go;
}

// Gravity is off by default, so a ball holds its place unless a test pushes it or asks for a fall.
inline platform::GameObject* MakeBall(const std::string& name, const platform::Vector3& position, float radius,
                                      bool gravity = false, int layer = 0) {
  auto* go = platform::GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition(position);
  go->AddComponent<platform::SphereCollider>()->SetRadius(radius);
  go->AddComponent<platform::Rigidbody>()->SetUseGravity(gravity);
  return go;
}

// Journals "<object> <hook> <other>" lines.
class ContactJournal : public platform::Component {
 public:
  // The vector belongs to the caller and must outlive this component. Several journals may share
  // one, which gives a single order across objects.
  explicit ContactJournal(std::vector<std::string>* lines) : lines_(lines) {}
  void OnTriggerEnter(platform::Collider* other) override { Note("TriggerEnter", other); }
  // Stays are counted and kept out of the journal, since they may repeat and would make the
  // expected lines depend on the number of steps.
  void OnTriggerStay(platform::Collider* other) override { stays++, (void)other; }
  void OnTriggerExit(platform::Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const platform::Collision& c) override {
    Note("CollisionEnter", c.collider);
    lastEnter = c;
  }
  void OnCollisionExit(const platform::Collision& c) override { Note("CollisionExit", c.collider); }
  int stays = 0;
  platform::Collision lastEnter;

 private:
  void Note(const char* hook, platform::Collider* other) {
    lines_->push_back(name() + " " + hook + " " + (other ? other->name() : "null"));
  }
  std::vector<std::string>* lines_;
};

}  // namespace test
