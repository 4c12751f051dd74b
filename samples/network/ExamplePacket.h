#pragma once
// The example network layer's packets and results, the marks a command puts on
// its handler methods (C# attributes, here a value given with the method) and
// the four handler shapes a stub keeps: a result handler of one, two or three
// results, and an error handler.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Enum.h"

namespace Zindle::Demo {

ZENUM(ExamplePacket, int32_t, Login = 0, Error = 1)

class PacketResult {
 public:
  virtual ~PacketResult() = default;
  virtual std::string ToJson() const { return ""; }
};

class PacketResultError : public PacketResult {
 public:
  using Details = std::map<std::string, std::vector<std::string>>;

  PacketResultError() = default;
  PacketResultError(std::string error, std::string errorMessage, Details errorDetails = {})
      : error_(std::move(error)), errorMessage_(std::move(errorMessage)), errorDetails_(std::move(errorDetails)) {}

  const std::string& Error() const { return error_; }
  const std::string& ErrorMessage() const { return errorMessage_; }
  const Details& ErrorDetails() const { return errorDetails_; }
  std::string ToString() const { return ""; }

 private:
  std::string error_;
  std::string errorMessage_;
  Details errorDetails_;
};

// Marks a command's method as the handler of a packet's result or error.
struct BasePacketCommandAttribute {
  ExamplePacket Number = ExamplePacket::Login;
  bool isError = false;
};
struct ExamplePacketCommandAttribute : BasePacketCommandAttribute {
  explicit ExamplePacketCommandAttribute(ExamplePacket number) : BasePacketCommandAttribute{number, false} {}
};
struct ExamplePacketCommandErrorAttribute : BasePacketCommandAttribute {
  explicit ExamplePacketCommandErrorAttribute(ExamplePacket number) : BasePacketCommandAttribute{number, true} {}
};

using RES_Packet1 = std::function<void(const PacketResult&)>;
using RES_Packet2 = std::function<void(const PacketResult&, const PacketResult&)>;
using RES_Packet3 = std::function<void(const PacketResult&, const PacketResult&, const PacketResult&)>;
using RES_PacketError = std::function<void(const PacketResultError&)>;
// A handler of one of the four shapes, or none.
using ExamplePacketHandler = std::variant<std::monostate, RES_Packet1, RES_Packet2, RES_Packet3, RES_PacketError>;

}  // namespace Zindle::Demo
