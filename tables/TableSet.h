#pragma once
// A read-only set of table assets that belongs to no world: the tables of one content folder, each read
// from <content>/Resources/<class name>.asset.json ("TableUnit" for TableUnit) on its first lookup, its
// rows initialised once there, and kept until the set goes. The tables stay engine objects (ITable<> is a
// settings asset), made where no world is current, so no world owns them or lends them instance ids.
// Their rows hold no engine references (an asset column keeps a path, AssetRef), and a row's Initialize
// must not reach a world. While a file is missing a lookup gives null and the next one reads the disk
// again; a broken file is an error line each time. Thread-safe; the tables are never changed.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/TypeRegistry.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableSet {
 public:
  explicit TableSet(std::filesystem::path contentDirectory);
  ~TableSet();
  TableSet(const TableSet&) = delete;
  TableSet& operator=(const TableSet&) = delete;

  // The set of that content folder shared by everything that holds it now (the worlds on that folder, a
  // backend): made on the first call, gone with its last holder.
  static std::shared_ptr<const TableSet> Shared(const std::filesystem::path& contentDirectory);

  const std::filesystem::path& contentDirectory() const { return contentDirectory_; }

  // The table of class TTable; null while its asset is missing, unreadable or of another class.
  template <class TTable>
  const TTable* Get() const {
    return dynamic_cast<const TTable*>(Find(platform::TypeRegistry::ShortName<TTable>()));
  }
  // The table read from asset `name`, loading it now when it is not yet; null as above.
  const ITable<>* Find(const std::string& name) const;
  // Whether asset `name` is loaded (no lookup is made).
  bool IsLoaded(const std::string& name) const;

 private:
  std::filesystem::path contentDirectory_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::unique_ptr<ITable<>>, std::less<>> tables_;
};

}  // namespace Zindle::Table
