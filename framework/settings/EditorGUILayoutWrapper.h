#pragma once
// EditorGUILayoutWrapper: an empty type the authoring tools' settings editors
// refer to; nothing at run time uses it.
namespace Zindle {

struct EditorGUILayoutWrapper {};

}  // namespace Zindle
