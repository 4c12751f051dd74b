/*
 * Builds tool paths by plain concatenation; each returned piece already ends in a slash, so
 * Zindle, Art and "x.png" join to "Zindle/Art/x.png".
 */
#include "tables/Reference.h"

namespace Zindle {

std::string Reference::GetPath(eRootType root) {
  switch (root) {
    case eRootType::AssetZindle: return PATH_ASSET_ZINDLE;
    case eRootType::Zindle: return PATH_ZINDLE;
  }
  // Reached only by a value cast from outside the enum.
  return {};
}

std::string Reference::GetPath(eLibraryType library) {
  switch (library) {
    case eLibraryType::DB: return PATH_DB;
    case eLibraryType::Art: return PATH_ART;
    case eLibraryType::Template: return PATH_TEMPLATE;
  }
  return {};
}

std::string Reference::GetPath(eRootType root, eLibraryType library, std::string_view path) {
  return GetPath(root) + GetPath(library) + std::string(path);
}

}  // namespace Zindle
