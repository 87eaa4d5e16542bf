// Splits the text of a stored layout into tokens.
//
// A string token is a run of adjacent quoted parts ('it''s') and character
// codes (#13, #$0A) already joined into UTF-8; the parser joins strings
// split over lines with '+'. A binary token is the bytes of a { hex } block.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fmx {

struct TToken {
  enum class TKind { End, Identifier, Integer, Float, String, Binary, Symbol };
  TKind Kind = TKind::End;
  std::string Text;  // Identifier, String, Binary (raw bytes), Symbol (one character)
  long long Integer = 0;
  double Number = 0;  // Float, and Integer as a double
  int Line = 1;
  int Column = 1;

  bool IsSymbol(char c) const { return Kind == TKind::Symbol && Text.size() == 1 && Text[0] == c; }
  // Case-insensitive keyword test (object, end, item, ...).
  bool IsKeyword(std::string_view word) const;
};

class TLexer {
 public:
  // The text must already be known to be valid UTF-8.
  TLexer(std::string_view text, const std::string& resource);

  const TToken& Peek();
  TToken Next();

  [[noreturn]] void Fail(int line, int column, const std::string& message) const;

 private:
  TToken Scan();
  void SkipBlanks();
  char Cur() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char At(std::size_t offset) const {
    return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0';
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  void Advance();
  void ScanNumber(TToken& t);
  void ScanHex(TToken& t);
  void ScanString(TToken& t);
  void ScanBinary(TToken& t);
  [[noreturn]] void FailLongText(int line, int column) const;

  std::string_view text_;
  const std::string& resource_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  bool havePeek_ = false;
  TToken peek_;
};

// Appends the UTF-8 encoding of a code point (which must be valid).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace fmx
