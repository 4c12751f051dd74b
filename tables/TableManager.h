#pragma once
// The importer's settings: which spreadsheet, where assets and generated
// classes go, the prefixes of the access classes, and the table assets by
// table name ("Unit" for TableUnit). The table handles are weak: the assets
// belong to whoever loaded or made them.
#include <string>
#include <string_view>

#include "framework/SerializeDictionary.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "tables/ITable.h"

namespace Zindle::Table {

// A folder chosen in the authoring tools.
struct FolderField {
  std::string path;

  template <class V>
  void VisitFields(V& v) {
    v("path", path);
  }
};

class TableManager : public platform::ScriptableObject {
 public:
  std::string spreadSheetName;
  FolderField assetFolder;
  FolderField scriptFolder;
  std::string code;
  std::string corePrefixName;  // "Zindle": ZindleTableAccess, ZindleTableItemKeys
  std::string prefixName;      // "": TableAccess, TableItemKeys
  SerializeDictionaryString<platform::Ref<ITable<>>> tables;
  // The spreadsheet service's sign-in; secrets, so never stored in clear.
  std::string accessToken;
  std::string refreshToken;
  std::string accessTokenTimeout;

  SerializeDictionaryString<platform::Ref<ITable<>>>& GetSchemaAll() { return tables; }

  // The registered type of that full (or short) name; null when none is.
  static const platform::TypeInfo* GetType(std::string_view name);

  // The table registered under T's class name without "Table" ("Shop" for
  // TableShop), when it is a T; null otherwise.
  template <class T>
  T* GetSchema() {
    auto it = tables.find(SchemaKey(platform::TypeRegistry::ShortName<T>()));
    return it == tables.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }

  // Stored fields; the table handles wait for the engine's asset references
  // and the tokens for a protected store, so neither is written here.
  template <class V>
  void VisitFields(V& v) {
    v("spreadSheetName", spreadSheetName);
    v("assetFolder", assetFolder);
    v("scriptFolder", scriptFolder);
    v("code", code);
    v("corePrefixName", corePrefixName);
    v("prefixName", prefixName);
    v("accessTokenTimeout", accessTokenTimeout);
  }

 private:
  static std::string SchemaKey(std::string typeName);
};

}  // namespace Zindle::Table
