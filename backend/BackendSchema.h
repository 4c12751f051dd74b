#pragma once
// The backend database's schema, versioned by SQLite's user_version: each
// migration takes the schema one version up, all inside one immediate
// transaction, so two processes opening one file never migrate it twice. A
// file written by a newer backend is refused, not touched.
#include "platform/core/Result.h"

namespace platform {

class BackendDatabase;

struct BackendSchema {
  static int LatestVersion();
  static Result<void> Migrate(BackendDatabase& db);
};

}  // namespace platform
