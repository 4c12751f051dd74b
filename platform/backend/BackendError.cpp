/*
 * Builds backend refusals and renders them as text. Of derives the HTTP status and name from a
 * known code, while Custom takes both code and name from its caller; texts added through AddDetail
 * end up in the report.
 */
#include "platform/backend/BackendError.h"

namespace platform {
namespace {

int HttpCodeFor(BackendErrorCode code) {
  switch (code) {
    case BackendErrorCode::NotAuthenticated:
    case BackendErrorCode::EntityTokenExpired: return 401;
    case BackendErrorCode::NotAuthorized: return 403;
    case BackendErrorCode::InternalServerError: return 500;
    case BackendErrorCode::ServiceUnavailable:
    case BackendErrorCode::ConnectionError: return 503;
    // Codes without a case of their own get 400, even Unknown and Success.
    default: return 400;
  }
}

}  // namespace

BackendError BackendError::Of(BackendErrorCode code, std::string message) {
  BackendError e;
  e.HttpCode = HttpCodeFor(code);
  e.Error = code;
  e.ErrorName = EnumName(code);
  e.ErrorMessage = std::move(message);
  return e;
}

// HttpCode keeps its default of 400 whatever the code.
BackendError BackendError::Custom(int32_t code, std::string name, std::string message) {
  BackendError e;
  e.Error = static_cast<BackendErrorCode>(code);
  e.ErrorName = std::move(name);
  e.ErrorMessage = std::move(message);
  return e;
}

BackendError& BackendError::AddDetail(const std::string& name, std::string text) {
  ErrorDetails[name].push_back(std::move(text));
  return *this;
}

std::string BackendError::GenerateErrorReport() const {
  std::string report = ErrorName + ": " + ErrorMessage;
  for (const auto& [name, texts] : ErrorDetails) {
    report += "\n" + name + ":";
    // Texts "a" and "b" under "Name" give "Name: a, b", with no trailing comma.
    for (std::size_t i = 0; i < texts.size(); ++i) report += (i ? ", " : " ") + texts[i];
  }
  return report;
}

}  // namespace platform
