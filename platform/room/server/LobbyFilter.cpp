/*
 * Compiles a lobby filter text into a tree of comparisons joined by AND, OR and NOT, and evaluates
 * that tree against a property table. The parser is recursive descent with one token of lookahead:
 * Next fills tok_, and Expr, Term and Factor consume it from the loosest binding to the tightest.
 * Nodes sit in one vector and refer to their children by index. The first error stops the parse,
 * and Run then returns it instead of the tree. Evaluation has three outcomes, so that a missing
 * property is neither a match nor a mismatch.
 */
#include "platform/room/server/LobbyFilter.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace platform::room {

class LobbyFilterParser {
 public:
  explicit LobbyFilterParser(std::string_view text) : text_(text) {}

  // Good for one call, since the filter is moved out. Next must load the first token before Expr
  // looks at it. Tokens left over after a complete expression are an error: "a = 1 b" gives
  // "unexpected 'b' at 6".
  Result<LobbyFilter> Run() {
    Next();
    int root = Expr(0);
    if (!error_.empty()) return Error{error_};
    if (tok_.kind != Tok::End) return Error{"unexpected " + Describe() + " at " + std::to_string(tok_.pos)};
    filter_.root_ = root;
    return std::move(filter_);
  }

 private:
  enum class Tok { End, Name, Text, Integer, And, Or, Not, LParen, RParen, Op, Bad };
  struct Token {
    Tok kind = Tok::End;
    std::string text;
    int64_t integer = 0;
    LobbyFilter::Cmp cmp = LobbyFilter::Cmp::Eq;
    size_t pos = 0;
  };
  using Node = LobbyFilter::Node;
  using Operand = LobbyFilter::Operand;

  std::string Describe() const {
    switch (tok_.kind) {
      case Tok::End: return "end of filter";
      case Tok::Bad: return "character '" + tok_.text + "'";
      default: return "'" + tok_.text + "'";
    }
  }

  void Fail(const std::string& message) {
    // Keeps the first message, as later ones are mere consequences of it.
    if (error_.empty()) error_ = message;
  }

  // The cast matters: the cctype functions are undefined for negative char values, which bytes
  // above 127 can be.
  static bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  // The keyword must be given in capitals; the word may be in any case. So "and" and "And" are
  // operators too, and a property named "or" cannot be referred to in a filter.
  static bool KeywordIs(const std::string& word, const char* keyword) {
    size_t n = std::char_traits<char>::length(keyword);
    if (word.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::toupper(static_cast<unsigned char>(word[i])) != keyword[i]) return false;
    return true;
  }

  // Reads the token at pos_ into tok_. At the end of the text it leaves the default End token,
  // however often it is called. Positions in messages are byte offsets from 0.
  void Next() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    tok_ = Token{};
    tok_.pos = pos_;
    if (pos_ >= text_.size()) return;
    char c = text_[pos_];
    if (IsNameStart(c)) {
      size_t start = pos_;
      while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
      tok_.text = std::string(text_.substr(start, pos_ - start));
      if (KeywordIs(tok_.text, "AND"))
        tok_.kind = Tok::And;
      else if (KeywordIs(tok_.text, "OR"))
        tok_.kind = Tok::Or;
      else if (KeywordIs(tok_.text, "NOT"))
        tok_.kind = Tok::Not;
      else
        tok_.kind = Tok::Name;
      return;
    }
    if (c == '\'') {
      ++pos_;
      std::string value;
      for (;;) {
        if (pos_ >= text_.size()) {
          tok_.kind = Tok::Bad;
          tok_.text = "'";
          Fail("unterminated text literal at " + std::to_string(tok_.pos));
          return;
        }
        char d = text_[pos_++];
        if (d == '\'') {
          // A doubled quote stands for one quote within the literal: 'it''s' yields it's. A single
          // one ends it.
          if (pos_ < text_.size() && text_[pos_] == '\'') {
            value += '\'';
            ++pos_;
            continue;
          }
          break;
        }
        value += d;
      }
      tok_.kind = Tok::Text;
      tok_.text = std::move(value);
      return;
    }
    // A minus belongs to the number only when a digit follows directly; otherwise it ends up as an
    // unexpected character.
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '-' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))) {
      size_t start = pos_;
      ++pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      // Rejects "12abc" as a bad number instead of splitting it into 12 and a name.
      if (pos_ < text_.size() && IsNameChar(text_[pos_])) {
        tok_.kind = Tok::Bad;
        tok_.text = std::string(1, text_[pos_]);
        Fail("bad number at " + std::to_string(start));
        return;
      }
      tok_.text = std::string(text_.substr(start, pos_ - start));
      // The sign is part of the converted text, so -9223372036854775808 is accepted while
      // 9223372036854775808 is out of range.
      auto [end, ec] = std::from_chars(tok_.text.data(), tok_.text.data() + tok_.text.size(), tok_.integer);
      if (ec != std::errc() || end != tok_.text.data() + tok_.text.size()) {
        tok_.kind = Tok::Bad;
        Fail("integer out of range at " + std::to_string(start));
        return;
      }
      tok_.kind = Tok::Integer;
      return;
    }
    auto op = [&](LobbyFilter::Cmp cmp, size_t length) {
      tok_.kind = Tok::Op;
      tok_.cmp = cmp;
      tok_.text = std::string(text_.substr(pos_, length));
      pos_ += length;
    };
    char d = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
    switch (c) {
      case '(':
        tok_.kind = Tok::LParen;
        tok_.text = "(";
        ++pos_;
        return;
      case ')':
        tok_.kind = Tok::RParen;
        tok_.text = ")";
        ++pos_;
        return;
      // Equality is a single "=". In "a == 1" the second one is a token of its own, and the parse
      // fails at 3 where an operand is expected.
      case '=': op(LobbyFilter::Cmp::Eq, 1); return;
      case '!':
        if (d == '=') {
          op(LobbyFilter::Cmp::Ne, 2);
          return;
        }
        break;
      case '<':
        if (d == '>')
          op(LobbyFilter::Cmp::Ne, 2);
        else if (d == '=')
          op(LobbyFilter::Cmp::Le, 2);
        else
          op(LobbyFilter::Cmp::Lt, 1);
        return;
      case '>':
        if (d == '=')
          op(LobbyFilter::Cmp::Ge, 2);
        else
          op(LobbyFilter::Cmp::Gt, 1);
        return;
      default: break;
    }
    tok_.kind = Tok::Bad;
    tok_.text = std::string(1, c);
    Fail("unexpected character '" + tok_.text + "' at " + std::to_string(pos_));
  }

  // Returns an index because push_back may move the nodes, which would leave pointers dangling.
  // Children are added before their parent.
  int Add(Node node) {
    filter_.nodes_.push_back(std::move(node));
    return static_cast<int>(filter_.nodes_.size() - 1);
  }

  // OR binds loosest and groups to the left: "a = 1 OR b = 2 OR c = 3" becomes (a OR b) OR c. The
  // terms get the same depth, so only parentheses and NOT count towards kMaxDepth, not the length
  // of a chain.
  int Expr(size_t depth) {
    if (depth > LobbyFilter::kMaxDepth) {
      Fail("filter nested too deeply");
      return -1;
    }
    int left = Term(depth);
    while (error_.empty() && tok_.kind == Tok::Or) {
      Next();
      int right = Term(depth);
      // If the right side failed, this node holds a child of -1. It is never evaluated, because
      // Run returns the error and not the filter.
      Node n;
      n.kind = LobbyFilter::Kind::Or;
      n.left = left;
      n.right = right;
      left = Add(std::move(n));
    }
    return left;
  }

  int Term(size_t depth) {
    int left = Factor(depth);
    while (error_.empty() && tok_.kind == Tok::And) {
      Next();
      int right = Factor(depth);
      Node n;
      n.kind = LobbyFilter::Kind::And;
      n.left = left;
      n.right = right;
      left = Add(std::move(n));
    }
    return left;
  }

  int Factor(size_t depth) {
    if (!error_.empty()) return -1;
    if (depth > LobbyFilter::kMaxDepth) {
      Fail("filter nested too deeply");
      return -1;
    }
    // NOT takes the whole comparison after it but binds tighter than AND: "NOT a = 1 AND b = 2"
    // means (NOT a = 1) AND b = 2. The added depth bounds the recursion for a run of NOTs.
    if (tok_.kind == Tok::Not) {
      Next();
      int inner = Factor(depth + 1);
      Node n;
      n.kind = LobbyFilter::Kind::Not;
      n.left = inner;
      return Add(std::move(n));
    }
    // Parentheses enclose conditions, not operands: "(a) = 1" fails at 2, where a comparison is
    // expected.
    if (tok_.kind == Tok::LParen) {
      Next();
      int inner = Expr(depth + 1);
      if (!error_.empty()) return -1;
      if (tok_.kind != Tok::RParen) {
        Fail("expected ')' at " + std::to_string(tok_.pos) + ", found " + Describe());
        return -1;
      }
      Next();
      return inner;
    }
    Node n;
    n.kind = LobbyFilter::Kind::Compare;
    // Both sides accept a name or a literal, so "5 < level" is as valid as "level > 5".
    auto a = OperandHere();
    if (!a) return -1;
    if (tok_.kind != Tok::Op) {
      Fail("expected a comparison at " + std::to_string(tok_.pos) + ", found " + Describe());
      return -1;
    }
    n.cmp = tok_.cmp;
    Next();
    auto b = OperandHere();
    if (!b) return -1;
    n.a = std::move(*a);
    n.b = std::move(*b);
    return Add(std::move(n));
  }

  std::optional<Operand> OperandHere() {
    if (!error_.empty()) return std::nullopt;
    Operand o;
    switch (tok_.kind) {
      case Tok::Name:
        o.kind = Operand::Kind::Name;
        o.text = tok_.text;
        break;
      case Tok::Text:
        o.kind = Operand::Kind::Text;
        o.text = tok_.text;
        break;
      case Tok::Integer:
        o.kind = Operand::Kind::Integer;
        o.integer = tok_.integer;
        break;
      default:
        Fail("expected a property name or a literal at " + std::to_string(tok_.pos) + ", found " + Describe());
        return std::nullopt;
    }
    Next();
    return o;
  }

  std::string_view text_;
  size_t pos_ = 0;
  Token tok_;
  std::string error_;
  LobbyFilter filter_;
};

// The length limit applies first, even to blank text. A blank filter has no nodes, and Matches
// takes that as matching everything.
Result<LobbyFilter> LobbyFilter::Parse(std::string_view text, size_t maxLength) {
  if (text.size() > maxLength) return Error{"filter longer than " + std::to_string(maxLength) + " characters"};
  bool blank = true;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) blank = false;
  if (blank) return LobbyFilter{};
  return LobbyFilterParser(text).Run();
}

bool LobbyFilter::Matches(const PropertyTable& props) const {
  if (nodes_.empty()) return true;
  // Unknown counts as no match.
  return Eval(root_, props) == Truth::True;
}

LobbyFilter::Truth LobbyFilter::Eval(int index, const PropertyTable& props) const {
  const Node& n = nodes_[static_cast<size_t>(index)];
  switch (n.kind) {
    case Kind::Or: {
      // Both sides are evaluated before either is judged, since a True on one side outweighs an
      // Unknown on the other. With only level=5 in the table, "mode = 'x' OR level = 5" is True.
      Truth a = Eval(n.left, props), b = Eval(n.right, props);
      if (a == Truth::True || b == Truth::True) return Truth::True;
      if (a == Truth::Unknown || b == Truth::Unknown) return Truth::Unknown;
      return Truth::False;
    }
    case Kind::And: {
      Truth a = Eval(n.left, props), b = Eval(n.right, props);
      // One False decides the result even beside an Unknown. With only level=5, "mode = 'x' AND
      // level = 9" is False, and NOT of it is True.
      if (a == Truth::False || b == Truth::False) return Truth::False;
      if (a == Truth::Unknown || b == Truth::Unknown) return Truth::Unknown;
      return Truth::True;
    }
    case Kind::Not: {
      Truth a = Eval(n.left, props);
      // Negation does not turn a missing property into a match: without mode, "NOT mode = 'x'"
      // stays Unknown, just as "mode <> 'x'" does.
      if (a == Truth::Unknown) return a;
      return a == Truth::True ? Truth::False : Truth::True;
    }
    case Kind::Compare: break;
  }
  // Resolve both sides to text or integer.
  struct Side {
    bool known = false, isText = false;
    std::string text;
    int64_t integer = 0;
  };
  auto resolve = [&](const Operand& o) {
    Side s;
    if (o.kind == Operand::Kind::Text) return Side{true, true, o.text, 0};
    if (o.kind == Operand::Kind::Integer) return Side{true, false, {}, o.integer};
    auto it = props.find(o.text);
    if (it == props.end()) return s;
    const Value& v = it->second;
    if (auto p = v.Get<std::string>()) return Side{true, true, *p, 0};
    // Integers of the three widths are widened to 64 bits, so a Byte 5 and an Int64 5 compare
    // equal here, although operator== on Value tells them apart.
    if (auto p = v.Get<uint8_t>()) return Side{true, false, {}, *p};
    if (auto p = v.Get<int32_t>()) return Side{true, false, {}, *p};
    if (auto p = v.Get<int64_t>()) return Side{true, false, {}, *p};
    return s;  // other types take no part in filters
  };
  Side a = resolve(n.a), b = resolve(n.b);
  // Text and integer are never converted into each other: with level an Int32 5, "level = '5'" is
  // Unknown.
  if (!a.known || !b.known || a.isText != b.isText) return Truth::Unknown;
  // Text is ordered byte by byte and by case, so '10' comes before '9'. Integers are compared
  // rather than subtracted, as a difference could overflow.
  int order = a.isText ? a.text.compare(b.text) : (a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0);
  bool r = false;
  switch (n.cmp) {
    case Cmp::Eq: r = order == 0; break;
    case Cmp::Ne: r = order != 0; break;
    case Cmp::Lt: r = order < 0; break;
    case Cmp::Gt: r = order > 0; break;
    case Cmp::Le: r = order <= 0; break;
    case Cmp::Ge: r = order >= 0; break;
  }
  return r ? Truth::True : Truth::False;
}

}  // namespace platform::room
