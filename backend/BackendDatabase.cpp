#include "backend/BackendDatabase.h"

#include <sqlite3.h>

namespace platform {

bool DatabaseError::busy() const {
  int primary = code_ & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Statement::~Statement() {
  if (stmt_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
}

Statement& Statement::Bind(int index, std::string_view text) {
  int rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) db_->Fail(rc);
  return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
  int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) db_->Fail(rc);
  return *this;
}

Statement& Statement::BindNull(int index) {
  int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) db_->Fail(rc);
  return *this;
}

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  db_->Fail(rc);
}

int64_t Statement::Run() {
  while (Step()) {}
  return sqlite3_changes64(db_->handle());
}

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Result<std::unique_ptr<BackendDatabase>> BackendDatabase::Open(const std::string& path, int busyTimeoutMs) {
  sqlite3* handle = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    sqlite3_close(handle);
    return Error{"cannot open the backend database " + path + ": " + message};
  }
  std::unique_ptr<BackendDatabase> db(new BackendDatabase(handle));
  sqlite3_busy_timeout(handle, busyTimeoutMs);
  sqlite3_extended_result_codes(handle, 1);
  try {
    db->Exec("PRAGMA foreign_keys = ON");
    if (path != ":memory:") {
      // WAL lets readers of other processes go on while one writes.
      db->Exec("PRAGMA journal_mode = WAL");
      db->Exec("PRAGMA synchronous = NORMAL");
    }
  } catch (const DatabaseError& e) {
    return Error{"cannot prepare the backend database " + path + ": " + e.what()};
  }
  return db;
}

BackendDatabase::~BackendDatabase() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void BackendDatabase::Fail(int code) const {
  throw DatabaseError(code, std::string(sqlite3_errstr(code)) + ": " + sqlite3_errmsg(db_));
}

Statement BackendDatabase::Prepare(std::string_view sql) {
  std::string key(sql);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
    it = cache_.emplace(std::move(key), stmt).first;
  }
  return Statement(*this, it->second);
}

void BackendDatabase::Exec(std::string_view sql) {
  std::string text(sql);
  char* message = nullptr;
  int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::string detail = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw DatabaseError(rc, detail);
  }
}

int BackendDatabase::UserVersion() {
  Statement s = Prepare("PRAGMA user_version");
  return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

void BackendDatabase::SetUserVersion(int version) {
  // A pragma takes no bound values; the number is ours, not outside input.
  Exec("PRAGMA user_version = " + std::to_string(version));
}

BackendDatabase::Transaction::Transaction(BackendDatabase& db) : db_(db), depth_(db.transactionDepth_) {
  if (depth_ == 0) {
    db_.Exec("BEGIN IMMEDIATE");
  } else {
    db_.Exec("SAVEPOINT nested_" + std::to_string(depth_));
  }
  ++db_.transactionDepth_;
}

void BackendDatabase::Transaction::Commit() {
  if (done_) return;
  if (depth_ == 0) {
    db_.Exec("COMMIT");
  } else {
    db_.Exec("RELEASE nested_" + std::to_string(depth_));
  }
  done_ = true;
  --db_.transactionDepth_;
}

BackendDatabase::Transaction::~Transaction() {
  if (done_) return;
  --db_.transactionDepth_;
  try {
    if (depth_ == 0) {
      db_.Exec("ROLLBACK");
    } else {
      db_.Exec("ROLLBACK TO nested_" + std::to_string(depth_) + "; RELEASE nested_" + std::to_string(depth_));
    }
  } catch (const DatabaseError&) {
    // A failed rollback leaves SQLite to roll back on its own; nothing to add.
  }
}

}  // namespace platform
