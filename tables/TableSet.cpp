/*
 * Loads table assets from JSON on demand and keeps one shared set per content folder. Shared turns
 * a folder into a registry key and returns the live set for it or makes a new one. A lookup in a
 * set goes through its cache, then the name and location checks, then the read, and stores the
 * table just when every step succeeded. Failures travel up as a Loaded with a message, which Find
 * logs before it returns null. Two separate mutexes guard the registry and each set's cache.
 */
#include "tables/TableSet.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/assets/ObjectFields.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

struct Loaded {
  std::unique_ptr<ITable<>> table;
  std::string error;  // empty with no table: the file is missing
};

// Leaves the table null, which is how Find recognises a failed read.
Loaded Broken(std::string message) { return Loaded{nullptr, std::move(message)}; }

// A name that stays one file inside the resources folder.
bool IsPlainName(const std::string& name) {
  // The explicit length 3 keeps the NUL in the set of refused characters; without it the literal
  // would end there. "TableUnit" passes, "a/b" does not.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Both paths are resolved through symbolic links before they are compared, so a link in the folder
// that leads elsewhere gives false. Against /c/Resources, /c/Resources/A.json becomes "A.json" and
// passes, while /c/other/A.json becomes "../other/A.json" and fails.
bool Inside(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  const fs::path real = fs::canonical(file, ec);
  // The second call is skipped after an error because its success would clear ec and hide the
  // first failure.
  const fs::path root = ec ? fs::path() : fs::canonical(folder, ec);
  if (ec) return false;
  const fs::path relative = real.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

Loaded Read(const fs::path& file, const std::string& name, const std::string& shown) {
  platform::Result<std::string> text = platform::File::ReadAllText(file);
  if (!text) return Broken(shown + ": " + text.message());
  platform::Result<platform::JsonValue> json = platform::ParseJson(*text);
  if (!json) return Broken(shown + ": " + json.message());
  // A root that is not an object yields end(), so it ends in the same message as a missing type.
  auto type = json->is_object() ? json->find("type") : json->end();
  if (type == json->end() || !type->is_string()) {
    return Broken(shown + ": expected {\"type\": registered table type, \"fields\": {...}}");
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  std::unique_ptr<ITable<>> table = platform::TypeRegistry::Create<ITable<>>(typeName);
  if (!table) return Broken(shown + ": \"" + typeName + "\" is not a table type");
  platform::ReadContext ctx;
  auto scope = ctx.Root(platform::TypeRegistry::ShortName(typeid(*table)));
  // An asset without "fields" is read as if it had an empty object there.
  static const platform::JsonValue kNoFields = platform::JsonValue::object();
  auto fields = json->find("fields");
  platform::Result<void> read = platform::ObjectFields::Read(*table, fields == json->end() ? kNoFields : *fields, ctx);
  // Deferred work runs just after a successful field read, and its failure is reported through the
  // same result.
  if (read) read = ctx.RunDeferred();
  if (!read) return Broken(shown + ": " + read.message());
  platform::detail::SetResourcePath(*table, name);
  table->SetName(name);
  // Comes last, when the fields, deferred work and name are in place; from here on Find hands the
  // table out as const.
  table->InitializeRows();
  return Loaded{std::move(table), {}};
}

// Read with no world current: the table and its rows are made outside any world, and a row that reached
// for one would stop there rather than bind to the caller's.
Loaded ReadOutsideAnyWorld(const fs::path& file, const std::string& name, const std::string& shown) {
  platform::World::Scope none(nullptr);
  try {
    return Read(file, name, shown);
  } catch (const std::exception& e) {
    return Broken(shown + ": " + e.what());
  }
}

struct SharedSets {
  std::mutex mutex;
  // Weak pointers keep the registry from prolonging a set's life.
  std::map<fs::path, std::weak_ptr<const TableSet>> byFolder;
};

SharedSets& Registry() {
  static SharedSets sets;  // process-wide by design: the sets are what the worlds share
  return sets;
}

}  // namespace

TableSet::TableSet(fs::path contentDirectory) : contentDirectory_(std::move(contentDirectory)) {}

TableSet::~TableSet() = default;

std::shared_ptr<const TableSet> TableSet::Shared(const fs::path& contentDirectory) {
  std::error_code ec;
  // Makes different spellings of one folder, such as "content" and "content/../content", share a
  // key; the folder need not exist yet.
  fs::path folder = fs::weakly_canonical(fs::absolute(contentDirectory, ec), ec);
  if (ec) folder = contentDirectory.lexically_normal();
  SharedSets& sets = Registry();
  std::lock_guard lock(sets.mutex);
  std::erase_if(sets.byFolder, [](const auto& entry) { return entry.second.expired(); });
  if (auto it = sets.byFolder.find(folder); it != sets.byFolder.end()) {
    // lock() can still fail after the purge, as a last holder may let go without taking this
    // mutex. The new set then replaces the stale entry below.
    if (std::shared_ptr<const TableSet> set = it->second.lock()) return set;
  }
  auto set = std::make_shared<const TableSet>(folder);
  sets.byFolder[folder] = set;
  return set;
}

// The mutex is held through the disk read, so concurrent lookups of one name load it once. It is
// not recursive: nothing that runs during the read may call back into this set.
const ITable<>* TableSet::Find(const std::string& name) const {
  std::lock_guard lock(mutex_);
  if (auto it = tables_.find(name); it != tables_.end()) return it->second.get();
  const std::string shown = "Resources/" + name + ".asset.json";
  if (!IsPlainName(name)) {
    platform::Debug::LogError("[Zindle Table] refused the table name \"" + name + "\": it is not one file name");
    return nullptr;
  }
  const fs::path folder = contentDirectory_ / "Resources";
  const fs::path file = folder / (name + ".asset.json");
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;  // not there (yet): the next lookup looks again
  if (!Inside(file, folder)) {
    platform::Debug::LogError("[Zindle Table] refused " + shown + ": it resolves outside the resources folder");
    return nullptr;
  }
  Loaded loaded = ReadOutsideAnyWorld(file, name, shown);
  if (!loaded.table) {
    platform::Debug::LogError("[Zindle Table] " + loaded.error);
    return nullptr;
  }
  // The map holds owning pointers and no entry is erased, so the returned address stays good for
  // the set's lifetime.
  return tables_.emplace(name, std::move(loaded.table)).first->second.get();
}

bool TableSet::IsLoaded(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return tables_.contains(name);
}

}  // namespace Zindle::Table
