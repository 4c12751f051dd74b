#pragma once
// Inspector markers of the authoring tools: they tell the editor's inspector
// how to fill a field; the running game never reads them.
#include <string>

namespace Zindle {

struct AttachPropertyAttribute {
  virtual ~AttachPropertyAttribute() = default;
};

struct GetComponentAttribute : AttachPropertyAttribute {};

struct GetComponentInChildrenAttribute : AttachPropertyAttribute {
  bool IncludeInactive = false;
  std::string ChildName;

  explicit GetComponentInChildrenAttribute(bool includeInactive = false) : IncludeInactive(includeInactive) {}
  explicit GetComponentInChildrenAttribute(std::string childName, bool includeInactive = false)
      : IncludeInactive(includeInactive), ChildName(std::move(childName)) {}
};

struct AddComponentAttribute : AttachPropertyAttribute {};

struct FindObjectOfTypeAttribute : AttachPropertyAttribute {};

}  // namespace Zindle
