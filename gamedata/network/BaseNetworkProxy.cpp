/*
 * Builds the login, link and rename requests and hands them to the backend client. A request
 * passes CanSend, then has its callbacks wrapped by ToStub and ErrorToStub, so that an answer goes
 * through ProcessSend to the stub, which runs its own handler before the caller's callback.
 * REQ_ServerState leaves these steps to REQ_ServerFunction. The connection is looked up again when
 * an answer arrives, so the stub present at that moment receives it.
 */
#include "gamedata/network/BaseNetworkProxy.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// What every login asks to get back: account info, the profile with display
// name and locations, the currencies; title data only when asked.
platform::GetPlayerCombinedInfoRequestParams ProxyLoginInfo(bool titleData) {
  platform::GetPlayerCombinedInfoRequestParams params;
  params.GetUserAccountInfo = true;
  params.GetPlayerProfile = true;
  params.ProfileConstraints.ShowDisplayName = true;
  params.ProfileConstraints.ShowLocations = true;
  params.GetUserVirtualCurrency = true;
  params.GetTitleData = titleData;
  return params;
}

}  // namespace

// The world is fixed at construction: later requests use its client even if another world is
// current by then.
BaseNetworkProxy::BaseNetworkProxy() : world_(&platform::World::Current()) {}

platform::BackendClient& BaseNetworkProxy::Backend() const { return platform::BackendClient::Of(*world_); }

// Asks for both the connection and its stub, because ProcessSend drops an answer that finds either
// one missing.
bool BaseNetworkProxy::CanSend(Packet packet) {
  BaseNetworkConnect* connect = Connect();
  if (connect != nullptr && connect->BaseStub() != nullptr) return true;
  platform::Debug::LogError("NetworkManager : " + PacketName(packet) +
                            " was requested before NetworkManager::Initialize; nothing was sent");
  return false;
}

void BaseNetworkProxy::ProcessSend(Packet packet, const platform::BackendError& error,
                                   const PacketFailure& errorCallback) {
  // If the connection or stub has gone since the request was sent, the error ends here and
  // errorCallback does not run, as only the stub calls it.
  if (BaseNetworkConnect* connect = Connect(); connect && connect->BaseStub())
    connect->BaseStub()->ProcessReceived(packet, error, errorCallback);
}

PacketFailure BaseNetworkProxy::ErrorToStub(Packet packet, PacketFailure error) {
  // The wrapper captures this, which is why it is bound to lifetime_. The inner callback may be
  // empty, as in REQ_Login; the stub tests it before calling.
  return PacketFailure(lifetime_, [this, packet, error = std::move(error)](const platform::BackendError& e) {
    ProcessSend(packet, e, error);
  });
}

void BaseNetworkProxy::REQ_ServerState() {
  // The null record leaves FunctionParameter unset, and its type is spelled out because it cannot
  // be deduced from nullptr. With both callbacks null, the outcome reaches only the stub's
  // handlers.
  REQ_ServerFunction<PacketParam::RESServerState>(
      Packet::ServerState, FunctionRequest<PacketParam::IREQPacket>(Packet::ServerState, nullptr, true), nullptr,
      nullptr);
}

void BaseNetworkProxy::REQ_Login(const std::string& customId) {
  if (!CanSend(Packet::Login)) return;
  platform::LoginWithCustomIdRequest request;
  request.CustomId = customId;
  // Lets the first login with a new id succeed. REQ_LoginPlatform does not set this flag.
  request.CreateAccount = true;
  request.InfoRequestParameters = ProxyLoginInfo(true);
  Backend().LoginWithCustomId(std::move(request), ToStub<platform::LoginResult>(Packet::Login, nullptr),
                              ErrorToStub(Packet::Login, nullptr));
}

void BaseNetworkProxy::REQ_LoginPlatform(PlatformType type, const std::string& id,
                                         PacketSuccess<platform::LoginResult> success, PacketFailure error) {
  // An enum variable can hold a number outside its enumerators, for which the switch below has no
  // case. Testing this before CanSend also means such a call logs no error.
  if (!platform::IsDefined(type)) return;
  if (!CanSend(Packet::LoginPlatform)) return;
  // The wrappers are made once for all three cases, since each kind of login answers with a
  // LoginResult. One case runs per call, so each wrapper is moved from only once.
  auto onResult = ToStub(Packet::LoginPlatform, std::move(success));
  auto onError = ErrorToStub(Packet::LoginPlatform, std::move(error));
  // What id must hold depends on the type: for Google a server auth code, for Facebook an access
  // token.
  switch (type) {
    case PlatformType::Google: {
      platform::LoginWithGoogleAccountRequest request;
      request.ServerAuthCode = id;
      request.InfoRequestParameters = ProxyLoginInfo(false);
      Backend().LoginWithGoogleAccount(std::move(request), std::move(onResult), std::move(onError));
      break;
    }
    case PlatformType::Apple: {
      platform::LoginWithGameCenterRequest request;
      request.GameCenterId = id;  // the identity token, verified by the backend
      request.InfoRequestParameters = ProxyLoginInfo(false);
      Backend().LoginWithGameCenter(std::move(request), std::move(onResult), std::move(onError));
      break;
    }
    case PlatformType::Facebook: {
      platform::LoginWithFacebookRequest request;
      request.AccessToken = id;
      request.InfoRequestParameters = ProxyLoginInfo(false);
      Backend().LoginWithFacebook(std::move(request), std::move(onResult), std::move(onError));
      break;
    }
  }
}

void BaseNetworkProxy::REQ_LinkPlatform(PlatformType type, const std::string& id, bool forceLink,
                                        PacketSuccess<platform::EmptyResult> success, PacketFailure error) {
  if (!platform::IsDefined(type)) return;
  if (!CanSend(Packet::LinkPlatform)) return;
  auto onResult = ToStub(Packet::LinkPlatform, std::move(success));
  auto onError = ErrorToStub(Packet::LinkPlatform, std::move(error));
  switch (type) {
    case PlatformType::Google:
      // The braces fill the link request by position, the id first and then the force flag.
      Backend().LinkGoogleAccount({id, forceLink}, std::move(onResult), std::move(onError));
      break;
    case PlatformType::Apple:
      Backend().LinkGameCenterAccount({id, forceLink}, std::move(onResult), std::move(onError));
      break;
    case PlatformType::Facebook:
      Backend().LinkFacebookAccount({id, forceLink}, std::move(onResult), std::move(onError));
      break;
  }
}

void BaseNetworkProxy::REQ_UpdateNickName(const std::string& name,
                                          PacketSuccess<platform::UpdateUserTitleDisplayNameResult> success,
                                          PacketFailure error) {
  if (!CanSend(Packet::UpdateUserTitleDisplayName)) return;
  // Both outcomes travel under Packet::UpdateUserTitleDisplayName, so a handler for a rename must
  // carry that packet's number in its marker.
  Backend().UpdateUserTitleDisplayName({name}, ToStub(Packet::UpdateUserTitleDisplayName, std::move(success)),
                                       ErrorToStub(Packet::UpdateUserTitleDisplayName, std::move(error)));
}
