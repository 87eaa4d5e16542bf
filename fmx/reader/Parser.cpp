/*
 * Builds the tree of stored objects from a layout's text by recursive descent, looking one token
 * ahead. ParseLayout checks size and encoding first, since the lexer relies on valid UTF-8, then a
 * TParser reads the one root block. Blocks call themselves for children and go through properties
 * to values, and a collection value leads back to properties. One depth number is passed along
 * this whole path and bounds the recursion. The first error is raised with its line and column,
 * and no partial tree is returned.
 */
#include "fmx/reader/Parser.h"

#include "fmx/reader/Lexer.h"
#include "fmx/reader/ReadError.h"

namespace fmx {

namespace {

// Finds the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and values above U+10FFFF included); returns
// false and its line and column, or true when the text is clean.
bool CheckUtf8(std::string_view s, int& line, int& column) {
  line = 1;
  column = 1;
  std::size_t i = 0;
  // Tells whether the byte k places on exists and lies within lo and hi, both included. A sequence
  // cut off by the end of the text fails here.
  auto cont = [&](std::size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    if (i + k >= s.size()) return false;
    auto b = static_cast<unsigned char>(s[i + k]);
    return b >= lo && b <= hi;
  };
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // Stays 0 for bytes that cannot start a character, such as 0x80, 0xC0 or 0xF5.
    std::size_t len = 0;
    if (b < 0x80) {
      len = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      len = cont(1) ? 2 : 0;
    } else if (b == 0xE0) {
      // After E0 a second byte below A0 would spell a value under 0x800, which fits in two bytes.
      len = cont(1, 0xA0) && cont(2) ? 3 : 0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
      len = cont(1) && cont(2) ? 3 : 0;
    } else if (b == 0xED) {
      // ED A0 and up would be the surrogates, D800 to DFFF.
      len = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    } else if (b == 0xF0) {
      // After F0 a second byte below 90 would spell a value under 0x10000, which fits in three
      // bytes.
      len = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    } else if (b >= 0xF1 && b <= 0xF3) {
      len = cont(1) && cont(2) && cont(3) ? 4 : 0;
    } else if (b == 0xF4) {
      // F4 8F BF BF is U+10FFFF, the last code point.
      len = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    }
    if (len == 0) return false;
    if (b == '\n') {
      ++line;
      column = 1;
    } else {
      // One step for each character, however many bytes it has, so that columns agree with those
      // of the lexer.
      ++column;
    }
    i += len;
  }
  return true;
}

// Holds the resource name by reference, as its lexer does, so the caller's string must outlive the
// parser.
class TParser {
 public:
  TParser(std::string_view text, const std::string& resource)
      : lexer_(text, resource), resource_(resource) {}

  TStoredObject ParseDocument() {
    TStoredObject root = ParseBlock(1);
    const TToken& t = lexer_.Peek();
    // A layout has exactly one root; a second block after it is refused as well.
    if (t.Kind != TToken::TKind::End) Fail(t, "text after the final 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const TToken& at, const std::string& message) const {
    RaiseReadError(resource_, at.Line, at.Column, message);
  }

  // These words start a block wherever a block's property could stand, so no property directly in
  // a block can bear one of them as its name.
  static bool IsBlockKeyword(const TToken& t) {
    return t.IsKeyword("object") || t.IsKeyword("inline") || t.IsKeyword("inherited");
  }

  static std::string Describe(const TToken& t) {
    switch (t.Kind) {
      case TToken::TKind::End:
        return "end of text";
      case TToken::TKind::Identifier:
        return "'" + t.Text + "'";
      case TToken::TKind::Integer:
      case TToken::TKind::Float:
        return "a number";
      case TToken::TKind::String:
        return "a string";
      case TToken::TKind::Binary:
        return "binary data";
      case TToken::TKind::Symbol:
        return "'" + t.Text + "'";
    }
    return "?";
  }

  TToken ExpectSymbol(char c) {
    TToken t = lexer_.Next();
    if (!t.IsSymbol(c)) Fail(t, std::string("expected '") + c + "', found " + Describe(t));
    return t;
  }

  // Reads a keyword, an optional name, a colon, the class and an optional index, then properties
  // and child blocks in any mixture up to 'end'. Properties and children go to separate lists,
  // each in the order of the text.
  TStoredObject ParseBlock(int depth) {
    TToken head = lexer_.Next();
    TStoredObject obj;
    obj.Line = head.Line;
    obj.Column = head.Column;
    if (head.IsKeyword("object"))
      obj.Kind = TStoredObject::TKind::Object;
    else if (head.IsKeyword("inline"))
      obj.Kind = TStoredObject::TKind::Inline;
    else if (head.IsKeyword("inherited"))
      obj.Kind = TStoredObject::TKind::Inherited;
    else
      Fail(head, "expected 'object', 'inline' or 'inherited', found " + Describe(head));
    // Checked before anything nested is read, so deep input ends in an error and not in an
    // exhausted stack.
    if (depth > kMaxLayoutDepth)
      Fail(head, "blocks nested deeper than the limit of " + std::to_string(kMaxLayoutDepth) +
                     " levels");
    if (LoadTimeExceeded()) Fail(head, LoadTimeMessage());

    // The name may be left out: "object: TPanel" leaves obj.Name empty.
    if (!lexer_.Peek().IsSymbol(':')) {
      TToken name = lexer_.Next();
      // The lexer takes dots into identifiers, so a dotted name has to be refused here, and
      // likewise for the class below.
      if (name.Kind != TToken::TKind::Identifier || name.Text.find('.') != std::string::npos)
        Fail(name, "expected a component name, found " + Describe(name));
      obj.Name = std::move(name.Text);
    }
    ExpectSymbol(':');
    TToken cls = lexer_.Next();
    if (cls.Kind != TToken::TKind::Identifier || cls.Text.find('.') != std::string::npos)
      Fail(cls, "expected a class name, found " + Describe(cls));
    obj.ClassName = std::move(cls.Text);
    if (lexer_.Peek().IsSymbol('[')) {
      // The position of an inherited child among its siblings, which
      // older writers add; the order of the blocks already says it.
      lexer_.Next();
      TToken index = lexer_.Next();
      // The number is checked for its kind and then dropped.
      if (index.Kind != TToken::TKind::Integer) Fail(index, "expected an index");
      ExpectSymbol(']');
    }

    for (;;) {
      // t refers to the lexer's kept token, so it must not be used once Next or a nested parse has
      // run.
      const TToken& t = lexer_.Peek();
      if (t.Kind == TToken::TKind::End)
        Fail(t, "missing 'end' of the block '" + obj.Name + "' begun at line " +
                    std::to_string(obj.Line));
      // Has to come before the property case, because 'end' is an identifier like any other to the
      // lexer.
      if (t.IsKeyword("end")) {
        lexer_.Next();
        break;
      }
      if (IsBlockKeyword(t)) {
        obj.Children.push_back(ParseBlock(depth + 1));
        continue;
      }
      if (t.Kind != TToken::TKind::Identifier)
        Fail(t, "expected a property, a block or 'end', found " + Describe(t));
      // A property stays at its block's depth; only a child block or a collection adds a level.
      obj.Properties.push_back(ParseProperty(depth));
    }
    return obj;
  }

  TStoredProperty ParseProperty(int depth) {
    TToken name = lexer_.Next();
    TStoredProperty p;
    p.Name = std::move(name.Text);
    p.Line = name.Line;
    p.Column = name.Column;
    if (LoadTimeExceeded()) Fail(name, LoadTimeMessage());
    // Both callers have seen an identifier ahead, so the name has at least one character and front
    // and back are valid. Font.Size passes; "Font." and "Font..Size" do not.
    if (p.Name.front() == '.' || p.Name.back() == '.' || p.Name.find("..") != std::string::npos)
      Fail(name, "malformed property name '" + p.Name + "'");
    ExpectSymbol('=');
    p.Value = ParseValue(depth);
    return p;
  }

  TValue ParseValue(int depth) {
    TToken t = lexer_.Next();
    TValue v;
    switch (t.Kind) {
      case TToken::TKind::Integer:
        v.kind = TValue::Kind::Integer;
        v.integer = t.Integer;
        v.number = t.Number;
        return v;
      case TToken::TKind::Float:
        v.kind = TValue::Kind::Float;
        v.number = t.Number;
        return v;
      case TToken::TKind::String:
        v.kind = TValue::Kind::String;
        v.text = std::move(t.Text);
        // Joins 'ab' + 'cd' to abcd. The limit is applied again to the sum, as the lexer has
        // measured each part only by itself.
        while (lexer_.Peek().IsSymbol('+')) {
          lexer_.Next();
          TToken part = lexer_.Next();
          if (part.Kind != TToken::TKind::String)
            Fail(part, "expected a string after '+', found " + Describe(part));
          v.text += part.Text;
          if (v.text.size() > TLoadLimits::TextBytes)
            Fail(part, "a string longer than the limit of " +
                           DescribeBytes(TLoadLimits::TextBytes));
        }
        return v;
      case TToken::TKind::Identifier:
        // A missing value before the block's end reads better as such than
        // as a value named "end" and a block left open.
        if (t.IsKeyword("end")) break;
        v.kind = TValue::Kind::Identifier;
        v.text = std::move(t.Text);
        return v;
      case TToken::TKind::Binary:
        v.kind = TValue::Kind::Binary;
        v.text = std::move(t.Text);
        return v;
      case TToken::TKind::Symbol:
        if (t.IsSymbol('[')) return ParseSet();
        // A collection counts as a level like a block: in a block at depth 3 it is at 4, and a
        // collection within its items at 5.
        if (t.IsSymbol('<')) return ParseCollection(t, depth + 1);
        break;
      case TToken::TKind::End:
        break;
    }
    Fail(t, "expected a value, found " + Describe(t));
  }

  TValue ParseSet() {
    TValue v;
    v.kind = TValue::Kind::Set;
    // Only here may ']' follow at once; after a comma a member is required, so "[a,]" is an error.
    if (lexer_.Peek().IsSymbol(']')) {
      lexer_.Next();
      return v;
    }
    for (;;) {
      TToken e = lexer_.Next();
      if (e.Kind == TToken::TKind::Identifier)
        v.set.push_back(std::move(e.Text));
      else if (e.Kind == TToken::TKind::Integer)
        v.set.push_back(std::to_string(e.Integer));
      else
        Fail(e, "expected a set member, found " + Describe(e));
      TToken sep = lexer_.Next();
      if (sep.IsSymbol(']')) return v;
      if (!sep.IsSymbol(',')) Fail(sep, "expected ',' or ']', found " + Describe(sep));
    }
  }

  TValue ParseCollection(const TToken& open, int depth) {
    if (depth > kMaxLayoutDepth)
      Fail(open, "values nested deeper than the limit of " + std::to_string(kMaxLayoutDepth) +
                     " levels");
    TValue v;
    v.kind = TValue::Kind::Collection;
    for (;;) {
      TToken t = lexer_.Next();
      if (t.IsSymbol('>')) return v;
      if (!t.IsKeyword("item")) Fail(t, "expected 'item' or '>', found " + Describe(t));
      // The reference stays good while the item is filled, since nested collections grow their own
      // TValue and not this list.
      auto& item = v.items.emplace_back();
      for (;;) {
        const TToken& p = lexer_.Peek();
        if (p.IsKeyword("end")) {
          lexer_.Next();
          break;
        }
        if (p.Kind != TToken::TKind::Identifier)
          Fail(p, "expected a property or 'end' in a collection item, found " + Describe(p));
        TStoredProperty prop = ParseProperty(depth);
        // Items keep just name and value; the line and column of the property are dropped.
        item.emplace_back(std::move(prop.Name), std::move(prop.Value));
      }
    }
  }

  TLexer lexer_;
  const std::string& resource_;
};

}  // namespace

TStoredObject ParseLayout(std::string_view text, const std::string& resourceName) {
  // The size comes first, so an oversized text is refused without being scanned. A byte order mark
  // still counts towards it.
  if (text.size() > kMaxLayoutBytes)
    RaiseReadError(
        resourceName, 1, 1,
        "layout larger than the limit of " + DescribeBytes(kMaxLayoutBytes));
  // The mark would otherwise pass as valid UTF-8 and be read as the start of an identifier, hiding
  // the first keyword.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int line = 1, column = 1;
  if (!CheckUtf8(text, line, column)) RaiseReadError(resourceName, line, column, "invalid UTF-8");
  return TParser(text, resourceName).ParseDocument();
}

}  // namespace fmx
