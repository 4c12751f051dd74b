#pragma once
// A backend refusal as the game receives it: a code with its name, a message and
// details (name to texts, in insertion order). Server-side functions may use codes
// and names of their own. Messages never hold a secret.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/OrderedMap.h"

namespace platform {

// clang-format off
ZENUM(BackendErrorCode, int32_t,
      Success = 0,
      Unknown = 1,
      ConnectionError = 2,
      InvalidParams = 1000,
      AccountNotFound = 1001,
      InvalidTitleId = 1004,
      AccountAlreadyLinked = 1011,            // this account already holds another identity of the kind
      LinkedAccountAlreadyClaimed = 1012,     // the platform identity belongs to another account
      NameNotAvailable = 1058,
      InsufficientFunds = 1059,
      NotAuthenticated = 1074,
      NotAuthorized = 1089,
      InvalidPlatformIdentity = 1100,
      InternalServerError = 1110,
      ServiceUnavailable = 1123,
      FunctionNotFound = 1130,
      FunctionRevisionNotFound = 1131,
      FunctionExecutionError = 1132,
      LinkedIdentifierAlreadyClaimed = 1184,  // the custom id belongs to another account
      ProfaneDisplayName = 1234,
      EntityTokenExpired = 1335)
// clang-format on

using BackendErrorDetails = OrderedMap<std::string, std::vector<std::string>>;

struct BackendError {
  int HttpCode = 400;
  BackendErrorCode Error = BackendErrorCode::Unknown;
  std::string ErrorName;
  std::string ErrorMessage;
  BackendErrorDetails ErrorDetails;

  // A known code; the name is the code's member name.
  static BackendError Of(BackendErrorCode code, std::string message);
  // A code of a server-side function's own, with its own name.
  static BackendError Custom(int32_t code, std::string name, std::string message);

  int32_t code() const { return static_cast<int32_t>(Error); }
  BackendError& AddDetail(const std::string& name, std::string text);

  // "Name: message", then "name: text, text" per detail on lines of their own.
  std::string GenerateErrorReport() const;
};
ZCLASS(BackendError, FIELDS(HttpCode, Error, ErrorName, ErrorMessage, ErrorDetails))

}  // namespace platform
