#pragma once
// FolderField: the type of an authoring settings field that names a folder in
// the editor; it holds nothing the running game reads.
namespace Zindle {

struct FolderField {
  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Zindle
