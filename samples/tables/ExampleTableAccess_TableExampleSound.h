#pragma once
// Zindle Code Gen
// OverWrite : True
// One table's lookups for the current world, part of the access class: the table of the world's
// TableView, read-only (the shared set's, loaded on first use with its rows initialised once,
// or the world's own copy); while it is missing every lookup gives null and the next one
// tries again.
#include <string>

#include "samples/tables/TableExampleSound.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleSound {
 public:
  static const TableExampleSound* GetTableExampleSound();
  static const TableExampleSound::Rows* TableExampleSoundDictionary();
  static const TableExampleSound::Rows* GetTableExampleSoundDictionary() { return TableExampleSoundDictionary(); }
  static const TableExampleSoundData* GetTableExampleSoundData(const std::string& key);
};

}  // namespace Zindle::Table
