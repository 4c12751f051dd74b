#pragma once
// The backend's SQLite connection: cached statements with bound values only,
// immediate transactions nesting as savepoints, WAL and a busy time-out so a
// second process waits its turn or gets a clean "busy". Failures are
// DatabaseError inside the backend; the service turns them into BackendErrors.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }
  // Another connection holds the lock past the busy time-out.
  bool busy() const;

 private:
  int code_;
};

class BackendDatabase;

// One use of a cached statement; bindings are 1-based. Reset when it ends.
class Statement {
 public:
  Statement(BackendDatabase& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
  Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;
  ~Statement();

  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
  Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
  Statement& BindNull(int index);
  // Binds each argument in order from index 1.
  template <class... Args>
  Statement& BindAll(const Args&... args) {
    int index = 0;
    (Bind(++index, args), ...);
    return *this;
  }

  // True while a row is ready.
  bool Step();
  // Steps to the end; the number of rows changed.
  int64_t Run();

  std::string Text(int column) const;
  int64_t Int(int column) const;
  bool IsNull(int column) const;

 private:
  BackendDatabase* db_;
  sqlite3_stmt* stmt_;
};

class BackendDatabase {
 public:
  // `path` is a file (created when missing) or ":memory:".
  static Result<std::unique_ptr<BackendDatabase>> Open(const std::string& path, int busyTimeoutMs);
  ~BackendDatabase();
  BackendDatabase(const BackendDatabase&) = delete;
  BackendDatabase& operator=(const BackendDatabase&) = delete;

  Statement Prepare(std::string_view sql);
  // Runs statements without parameters (schema scripts, pragmas).
  void Exec(std::string_view sql);
  int UserVersion();
  void SetUserVersion(int version);

  // BEGIN IMMEDIATE at the outside, a savepoint inside another; rolled back
  // unless committed.
  class Transaction {
   public:
    explicit Transaction(BackendDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    BackendDatabase& db_;
    int depth_;
    bool done_ = false;
  };

  [[noreturn]] void Fail(int code) const;
  sqlite3* handle() const { return db_; }

 private:
  explicit BackendDatabase(sqlite3* db) : db_(db) {}

  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
  int transactionDepth_ = 0;
};

}  // namespace platform
