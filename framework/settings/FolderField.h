#pragma once
// FolderField: the type of an authoring settings field that names a folder in
// the editor; it holds nothing the running game reads.
#include "platform/core/Class.h"

namespace Zindle {

struct FolderField {};
ZCLASS(FolderField)

}  // namespace Zindle
