/*
 * Builds file paths from a folder or path type plus a bare name, and tests for or deletes the file
 * there. The overloads funnel into the two that take a full path.
 */
#include "framework/save/IOHelper.h"

#include "platform/core/Application.h"

namespace Zindle {

std::string IOHelper::GetFileFullPath(std::string_view path, std::string_view fileName) {
  // Folder "save" and name "slot1" give "save/slot1.txt".
  std::string full(path);
  full.append(slash).append(fileName).append(dot).append(extension);
  return full;
}

std::string IOHelper::GetFileFullPath(ePathType pathType, std::string_view fileName) {
  return GetFileFullPath(GetDirectoryPath(pathType), fileName);
}

std::string IOHelper::GetDirectoryPath(ePathType pathType) {
  switch (pathType) {
    // Both types share a folder, so a sprite and a font of equal name get the same path.
    case ePathType::ResourceSprite:
    case ePathType::ResourceFont: return "Level";
  }
  return platform::Application::persistentDataPath();
}

bool IOHelper::IsExist(const std::string& fullPath) { return platform::File::Exists(fullPath); }

void IOHelper::DeleteData(const std::string& fullPath) {
  if (IsExist(fullPath)) platform::File::Delete(fullPath);
}

void IOHelper::DeleteData(std::string_view path, std::string_view name) { DeleteData(GetFileFullPath(path, name)); }

void IOHelper::DeleteData(ePathType pathType, std::string_view name) { DeleteData(GetFileFullPath(pathType, name)); }

}  // namespace Zindle
