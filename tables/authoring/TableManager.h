#pragma once
// The importer's settings: which spreadsheet, where assets and generated
// classes go, the prefixes of the access classes, the table assets by table
// name ("Unit" for TableUnit; weak handles) and the spreadsheet sign-in, whose
// tokens are only ever stored sealed (Secret). A file holding clear tokens is
// rewritten sealed as soon as it is loaded.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/save/Secret.h"
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "tables/ITable.h"

namespace Zindle::Table {

// A folder chosen in the authoring tools.
struct FolderField {
  std::string path;
};
ZCLASS(FolderField, FIELDS(path))

class TableManager : public platform::ScriptableObject {
 public:
  std::string spreadSheetName;
  FolderField assetFolder;
  FolderField scriptFolder;
  std::string code;
  std::string corePrefixName;  // "Zindle": ZindleTableAccess, ZindleTableItemKeys
  std::string prefixName;      // "": TableAccess, TableItemKeys
  SerializeDictionaryString<platform::Ref<ITable<>>> tables;
  // The spreadsheet service's sign-in; the tokens are secrets, never stored in clear.
  Secret accessToken;
  Secret refreshToken;
  std::string accessTokenTimeout;  // Unix seconds of the sign-in or the last renewal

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

  // The settings in an asset file of this type (the authoring tool keeps it
  // in its data folder). LoadFile: an error for a missing or bad file.
  platform::Result<void> SaveFile(const std::filesystem::path& file) const;
  static platform::Result<std::unique_ptr<TableManager>> LoadFile(const std::filesystem::path& file);

 private:
  static std::string SchemaKey(std::string typeName);
};
// Stored fields; the table handles wait for the engine's asset references,
// so they are not written here.
ZCLASS(TableManager, platform::ScriptableObject,
       FIELDS(spreadSheetName, assetFolder, scriptFolder, code, corePrefixName, prefixName, accessToken, refreshToken,
              accessTokenTimeout))

}  // namespace Zindle::Table
