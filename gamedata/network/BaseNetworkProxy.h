#pragma once
// BaseNetworkProxy: the half of a backend connection that sends, on its
// world's backend client. Every outcome (a typed result, a function result,
// an error) goes to the stub of Connect() under the request's packet; the
// answers of a proxy that is gone run nothing. Requests are made at once and
// never wait; without a connection to receive their outcome (the network
// manager not initialised yet) nothing is sent and an error says so.
// PlatformType::Apple sends the identity token of Sign in with Apple where
// the backend takes a Game Center id; the backend verifies it, so a bare id
// is refused like any other login error.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "gamedata/network/BaseNetworkConnect.h"
#include "gamedata/network/BaseNetworkStub.h"
#include "gamedata/network/Packet.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Enum.h"
#include "platform/core/Json.h"
#include "platform/core/OwnerBound.h"

namespace platform {
class World;
}

// The outside account kinds of platform login and linking.
ZENUM(PlatformType, int32_t, Google = 0, Apple = 1, Facebook = 2)

class BaseNetworkProxy {
 public:
  // On the current world's backend client.
  BaseNetworkProxy();
  virtual ~BaseNetworkProxy() = default;
  BaseNetworkProxy(const BaseNetworkProxy&) = delete;
  BaseNetworkProxy& operator=(const BaseNetworkProxy&) = delete;

  // The connection whose stub receives this proxy's outcomes; null: none yet.
  virtual BaseNetworkConnect* Connect() = 0;

  // --- handing outcomes to the stub ---------------------------------------------
  template <class T1>
  void ProcessSend(Packet packet, const T1& result, const PacketSuccess<T1>& success);
  template <class T1, class T2>
  void ProcessSend(Packet packet, const T1& result1, const T2& result2,
                   const platform::OwnerBound<void(const T1&, const T2&)>& success);
  template <class T1, class T2, class T3>
  void ProcessSend(Packet packet, const T1& result1, const T2& result2, const T3& result3,
                   const platform::OwnerBound<void(const T1&, const T2&, const T3&)>& success);
  template <class T>
  void ProcessSend(Packet packet, const platform::ExecuteFunctionResult& result, const PacketSuccess<T>& success);
  void ProcessSend(Packet packet, const platform::BackendError& error, const PacketFailure& errorCallback);

  // --- requests -------------------------------------------------------------------
  // A server-side function; its result is read as the reply record T.
  template <class T>
  void REQ_ServerFunction(Packet packet, platform::ExecuteFunctionRequest request, PacketSuccess<T> success,
                          PacketFailure error);

  void REQ_ServerState();
  // Custom-id login, creating the account; the profile (display name,
  // locations), currencies, title data and account info come with it.
  void REQ_Login(const std::string& customId);
  // Never creates an account; no title data. A type outside PlatformType
  // sends nothing and never calls back.
  void REQ_LoginPlatform(PlatformType type, const std::string& id, PacketSuccess<platform::LoginResult> success,
                         PacketFailure error);
  void REQ_LinkPlatform(PlatformType type, const std::string& id, bool forceLink,
                        PacketSuccess<platform::EmptyResult> success, PacketFailure error);
  void REQ_UpdateNickName(const std::string& name, PacketSuccess<platform::UpdateUserTitleDisplayNameResult> success,
                          PacketFailure error);

 protected:
  platform::BackendClient& Backend() const;
  // False, with an error naming the request, when no stub would hear of it.
  bool CanSend(Packet packet);
  // The function named after the packet, its record (if any) as the
  // parameter, the player-event flag on or left unset; no revision.
  template <class Request>
  static platform::ExecuteFunctionRequest FunctionRequest(Packet packet, const Request* request, bool playerEvent);

  platform::World* world_;
  platform::Lifetime lifetime_;

 private:
  template <class T>
  PacketSuccess<T> ToStub(Packet packet, PacketSuccess<T> success);
  PacketFailure ErrorToStub(Packet packet, PacketFailure error);
};

// --- definitions -----------------------------------------------------------------

template <class T1>
void BaseNetworkProxy::ProcessSend(Packet packet, const T1& result, const PacketSuccess<T1>& success) {
  if (BaseNetworkConnect* connect = Connect(); connect && connect->BaseStub())
    connect->BaseStub()->ProcessReceived(packet, result, success);
}

template <class T1, class T2>
void BaseNetworkProxy::ProcessSend(Packet packet, const T1& result1, const T2& result2,
                                   const platform::OwnerBound<void(const T1&, const T2&)>& success) {
  if (BaseNetworkConnect* connect = Connect(); connect && connect->BaseStub())
    connect->BaseStub()->ProcessReceived(packet, result1, result2, success);
}

template <class T1, class T2, class T3>
void BaseNetworkProxy::ProcessSend(Packet packet, const T1& result1, const T2& result2, const T3& result3,
                                   const platform::OwnerBound<void(const T1&, const T2&, const T3&)>& success) {
  if (BaseNetworkConnect* connect = Connect(); connect && connect->BaseStub())
    connect->BaseStub()->ProcessReceived(packet, result1, result2, result3, success);
}

template <class T>
void BaseNetworkProxy::ProcessSend(Packet packet, const platform::ExecuteFunctionResult& result,
                                   const PacketSuccess<T>& success) {
  if (BaseNetworkConnect* connect = Connect(); connect && connect->BaseStub())
    connect->BaseStub()->template ProcessReceived<T>(packet, result, success);
}

template <class T>
PacketSuccess<T> BaseNetworkProxy::ToStub(Packet packet, PacketSuccess<T> success) {
  return PacketSuccess<T>(lifetime_, [this, packet, success = std::move(success)](const T& result) {
    ProcessSend(packet, result, success);
  });
}

template <class T>
void BaseNetworkProxy::REQ_ServerFunction(Packet packet, platform::ExecuteFunctionRequest request,
                                          PacketSuccess<T> success, PacketFailure error) {
  if (!CanSend(packet)) return;
  Backend().ExecuteFunction(
      std::move(request),
      PacketSuccess<platform::ExecuteFunctionResult>(
          lifetime_, [this, packet, success = std::move(success)](
                         const platform::ExecuteFunctionResult& result) { ProcessSend<T>(packet, result, success); }),
      ErrorToStub(packet, std::move(error)));
}

template <class Request>
platform::ExecuteFunctionRequest BaseNetworkProxy::FunctionRequest(Packet packet, const Request* request,
                                                                   bool playerEvent) {
  platform::ExecuteFunctionRequest call;
  call.FunctionName = PacketName(packet);
  if (request) call.FunctionParameter = platform::ToJsonValue(*request);
  if (playerEvent) call.GeneratePlayStreamEvent = true;
  return call;
}
