#include "tables/authoring/TableManager.h"

#include <vector>

#include "framework/save/ProtectedStore.h"
#include "platform/assets/ObjectFields.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"

namespace Zindle::Table {

const platform::TypeInfo* TableManager::GetType(std::string_view name) {
  return platform::TypeRegistry::FindByName(name);
}

std::string TableManager::SchemaKey(std::string typeName) {
  constexpr std::string_view word = "Table";
  for (std::size_t at = typeName.find(word); at != std::string::npos; at = typeName.find(word, at)) {
    typeName.erase(at, word.size());
  }
  return typeName;
}

namespace {

constexpr const char* kTypeName = "Zindle.Table.TableManager";
constexpr const char* kTokenFields[] = {"accessToken", "refreshToken"};

}  // namespace

platform::Result<void> TableManager::SaveFile(const std::filesystem::path& file) const {
  platform::JsonValue fields;
  platform::WriteContext ctx;
  if (auto written = platform::ObjectFields::Write(*this, fields, ctx); !written) return written.error();
  // A token that could not be sealed is written as null: refuse rather than lose it quietly.
  const Secret* tokens[] = {&accessToken, &refreshToken};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!tokens[i]->empty() && !fields[kTokenFields[i]].is_string()) {
      return platform::Error{"the sign-in could not be sealed; " + file.string() + " was not written"};
    }
  }
  platform::JsonValue asset = platform::JsonValue::object();
  asset["type"] = kTypeName;
  asset["fields"] = std::move(fields);
  const std::string text = platform::PrintJson(asset, true) + "\n";
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return platform::File::ReplaceAtomically(file, std::vector<uint8_t>(text.begin(), text.end()));
}

platform::Result<std::unique_ptr<TableManager>> TableManager::LoadFile(const std::filesystem::path& file) {
  platform::Result<std::string> text = platform::File::ReadAllText(file);
  if (!text) return text.error();
  platform::Result<platform::JsonValue> asset = platform::ParseJson(*text);
  if (!asset) return platform::Error{file.string() + ": " + asset.message()};
  if (!asset->is_object() || asset->value("type", std::string()) != kTypeName) {
    return platform::Error{file.string() + " is not a " + kTypeName + " asset"};
  }
  const platform::JsonValue fields = asset->value("fields", platform::JsonValue::object());
  auto manager = std::make_unique<TableManager>();
  platform::ReadContext ctx;
  if (auto read = platform::ObjectFields::Read(*manager, fields, ctx); !read) {
    return platform::Error{file.string() + ": " + read.message()};
  }
  if (auto deferred = ctx.RunDeferred(); !deferred) return platform::Error{file.string() + ": " + deferred.message()};
  bool clear = false;
  for (const char* name : kTokenFields) {
    auto it = fields.find(name);
    clear = clear || (it != fields.end() && it->is_string() && !it->get_ref<const std::string&>().empty() &&
                      !ProtectedStore::IsProtected(it->get_ref<const std::string&>()));
  }
  if (clear) {
    if (auto saved = manager->SaveFile(file); !saved) return saved.error();
  }
  return manager;
}

}  // namespace Zindle::Table
