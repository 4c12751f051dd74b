#pragma once
// The filter of SQL-type lobbies, parsed by the server: a small expression
// language over lobby-visible room properties, never handed to a database or
// an interpreter. Grammar (keywords case-insensitive):
//   expr := term { OR term }      term := factor { AND factor }
//   factor := NOT factor | '(' expr ')' | operand op operand
//   operand := name | 'text' (quote doubled inside) | [-]digits
//   op := = | <> | != | < | > | <= | >=
// Text compares with text (byte order), integers with integer properties;
// a missing property or mixed types make a comparison unknown, and only a
// filter that is true matches (NOT unknown stays unknown, as in SQL).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/room/Value.h"

namespace platform::room {

class LobbyFilter {
 public:
  static constexpr size_t kMaxDepth = 32;

  // An empty or blank text is the filter that matches every room.
  static Result<LobbyFilter> Parse(std::string_view text, size_t maxLength = 2048);

  bool Matches(const PropertyTable& lobbyProperties) const;
  bool matchesAll() const { return nodes_.empty(); }

 private:
  enum class Kind : uint8_t { Or, And, Not, Compare };
  enum class Cmp : uint8_t { Eq, Ne, Lt, Gt, Le, Ge };
  struct Operand {
    enum class Kind : uint8_t { Name, Text, Integer } kind = Kind::Name;
    std::string text;  // name or text literal
    int64_t integer = 0;
  };
  struct Node {
    Kind kind = Kind::Compare;
    int left = -1, right = -1;  // children (Not uses left)
    Cmp cmp = Cmp::Eq;
    Operand a, b;
  };
  enum class Truth : uint8_t { False, True, Unknown };
  Truth Eval(int node, const PropertyTable& props) const;

  friend class LobbyFilterParser;
  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace platform::room
