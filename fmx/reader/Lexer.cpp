/*
 * Turns text into tokens on demand, one for each call, with at most one kept back by Peek. Scan
 * skips blanks, notes where the token starts and picks a scanner by the first character; the
 * scanners share one position, which moves through Advance so that line and column stay in step
 * with it. Anything malformed or over a limit ends in Fail, which does not return, so a token that
 * is handed out is complete.
 */
#include "fmx/reader/Lexer.h"

#include <charconv>
#include <climits>

#include "fmx/LoadLimits.h"
#include "fmx/StrUtils.h"
#include "fmx/reader/ReadError.h"

namespace fmx {

namespace {

// Bytes from 0x80 up count as letters, which keeps the characters of several UTF-8 bytes whole
// inside an identifier. The parameter is unsigned because a plain char may be negative there.
bool IsIdentStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
// The dot is included so that a path such as Font.Size is one token; the parser refuses it where a
// plain name is needed.
bool IsIdentPart(unsigned char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '.';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Gives -1 for anything else, also for the '\0' that Cur returns at the end of the text, so loops
// over digits stop there by themselves.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TToken::IsKeyword(std::string_view word) const {
  return Kind == TKind::Identifier && SameText(Text, word);
}

// The first byte tells the length and each further byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

TLexer::TLexer(std::string_view text, const std::string& resource)
    : text_(text), resource_(resource) {}

void TLexer::Fail(int line, int column, const std::string& message) const {
  RaiseReadError(resource_, line, column, message);
}

// The reference is to peek_ itself. Next moves the contents out and a later Peek overwrites them,
// so use it before reading on.
const TToken& TLexer::Peek() {
  if (!havePeek_) {
    peek_ = Scan();
    havePeek_ = true;
  }
  return peek_;
}

TToken TLexer::Next() {
  if (havePeek_) {
    havePeek_ = false;
    return std::move(peek_);
  }
  return Scan();
}

// Needs a character at pos_: it reads the text without a bounds check, so callers look at AtEnd or
// Cur first.
void TLexer::Advance() {
  auto b = static_cast<unsigned char>(text_[pos_++]);
  if (b == '\n') {
    ++line_;
    column_ = 1;
  } else if ((b & 0xC0) != 0x80) {
    // Columns count characters, not bytes: only a character's first byte moves it.
    ++column_;
  }
}

void TLexer::SkipBlanks() {
  while (!AtEnd()) {
    char c = Cur();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v')
      Advance();
    else
      break;
  }
}

TToken TLexer::Scan() {
  SkipBlanks();
  TToken t;
  t.Line = line_;
  t.Column = column_;
  // The kind is still End here, and asking again at the end gives End again.
  if (AtEnd()) return t;
  auto c = static_cast<unsigned char>(Cur());
  if (IsIdentStart(c)) {
    t.Kind = TToken::TKind::Identifier;
    std::size_t start = pos_;
    while (!AtEnd() && IsIdentPart(static_cast<unsigned char>(Cur()))) Advance();
    t.Text.assign(text_.substr(start, pos_ - start));
    return t;
  }
  // A minus belongs to the number only with a digit right after it; alone it is an unexpected
  // character.
  if (IsDigit(Cur()) || (Cur() == '-' && IsDigit(At(1)))) {
    ScanNumber(t);
    return t;
  }
  switch (Cur()) {
    case '$':
      ScanHex(t);
      return t;
    case '\'':
    case '#':
      ScanString(t);
      return t;
    case '{':
      ScanBinary(t);
      return t;
    case '=':
    case ':':
    case '[':
    case ']':
    case ',':
    case '<':
    case '>':
    case '(':
    case ')':
    case '+':
      t.Kind = TToken::TKind::Symbol;
      t.Text = std::string(1, Cur());
      Advance();
      return t;
    default:
      break;
  }
  // Control characters are named by their code, as they would not show in a message. Bytes from
  // 0x80 up were taken as identifiers above, so what is printed below is plain ASCII.
  if (c < 0x20 || c == 0x7F) Fail(t.Line, t.Column, "unexpected character #" + std::to_string(c));
  Fail(t.Line, t.Column, std::string("unexpected character '") + Cur() + "'");
}

void TLexer::ScanNumber(TToken& t) {
  std::size_t start = pos_;
  bool isFloat = false;
  if (Cur() == '-') Advance();
  while (IsDigit(Cur())) Advance();
  // A dot without a digit after it is not part of the number.
  if (Cur() == '.' && IsDigit(At(1))) {
    isFloat = true;
    Advance();
    while (IsDigit(Cur())) Advance();
  }
  if (Cur() == 'e' || Cur() == 'E') {
    // The exponent's digits start after the 'e' and an optional sign: in 1e+5 skip is 2, in 1e5 it
    // is 1.
    std::size_t skip = (At(1) == '+' || At(1) == '-') ? 2 : 1;
    if (!IsDigit(At(skip))) Fail(line_, column_, "malformed exponent");
    isFloat = true;
    for (std::size_t i = 0; i < skip; ++i) Advance();
    while (IsDigit(Cur())) Advance();
  }
  // Without this, 12abc would be read as the number 12 followed by the identifier abc.
  if (IsIdentStart(static_cast<unsigned char>(Cur()))) Fail(t.Line, t.Column, "malformed number");
  std::string_view s = text_.substr(start, pos_ - start);
  if (isFloat) {
    t.Kind = TToken::TKind::Float;
    auto r = std::from_chars(s.data(), s.data() + s.size(), t.Number);
    if (r.ec != std::errc() || !std::isfinite(t.Number))
      Fail(t.Line, t.Column, "number out of range: " + std::string(s));
  } else {
    t.Kind = TToken::TKind::Integer;
    auto r = std::from_chars(s.data(), s.data() + s.size(), t.Integer);
    if (r.ec != std::errc()) Fail(t.Line, t.Column, "number out of range: " + std::string(s));
    // A double holds integers exactly only up to 2^53; larger ones are exact in Integer alone.
    t.Number = static_cast<double>(t.Integer);
  }
}

void TLexer::ScanHex(TToken& t) {
  Advance();  // $
  unsigned long long v = 0;
  int digits = 0;
  while (HexDigit(Cur()) >= 0) {
    // Sixteen digits fill the 64 bits, so v cannot overflow. Leading zeros count as digits too.
    if (++digits > 16) Fail(t.Line, t.Column, "hex number out of range");
    v = v * 16 + static_cast<unsigned>(HexDigit(Cur()));
    Advance();
  }
  if (digits == 0 || IsIdentStart(static_cast<unsigned char>(Cur())))
    Fail(t.Line, t.Column, "malformed hex number");
  t.Kind = TToken::TKind::Integer;
  // The bits are kept as they are, so $FFFFFFFFFFFFFFFF becomes -1.
  t.Integer = static_cast<long long>(v);
  t.Number = static_cast<double>(t.Integer);
}

void TLexer::FailLongText(int line, int column) const {
  Fail(line, column, "a string longer than the limit of " + DescribeBytes(TLoadLimits::TextBytes));
}

void TLexer::ScanString(TToken& t) {
  t.Kind = TToken::TKind::String;
  // A pending high surrogate from a #n code, waiting for its low half.
  char32_t high = 0;
  int highLine = 0, highColumn = 0;
  auto flushHigh = [&] {
    if (high) Fail(highLine, highColumn, "unpaired surrogate character code");
  };
  while (Cur() == '\'' || Cur() == '#') {
    if (Cur() == '\'') {
      // A quoted part cannot supply the low half, so a high half still waiting is an error here.
      flushHigh();
      int line = line_, column = column_;
      Advance();
      for (;;) {
        // A quoted part has to close on its own line; the error points at its opening quote.
        if (AtEnd() || Cur() == '\n' || Cur() == '\r') Fail(line, column, "unterminated string");
        if (Cur() == '\'') {
          if (At(1) == '\'') {
            t.Text += '\'';
            Advance();
            Advance();
            continue;
          }
          Advance();
          break;
        }
        t.Text += Cur();
        Advance();
        if (t.Text.size() > TLoadLimits::TextBytes) FailLongText(line, column);
      }
      continue;
    }
    int line = line_, column = column_;
    Advance();  // #
    unsigned long long v = 0;
    int digits = 0;
    if (Cur() == '$') {
      Advance();
      while (HexDigit(Cur()) >= 0) {
        v = v * 16 + static_cast<unsigned>(HexDigit(Cur()));
        // Checked at each digit, so a long run of digits cannot overflow v.
        if (v > 0x10FFFF) Fail(line, column, "character code out of range");
        ++digits;
        Advance();
      }
    } else {
      while (IsDigit(Cur())) {
        v = v * 10 + static_cast<unsigned>(Cur() - '0');
        if (v > 0x10FFFF) Fail(line, column, "character code out of range");
        ++digits;
        Advance();
      }
    }
    if (digits == 0) Fail(line, column, "malformed character code");
    auto cp = static_cast<char32_t>(v);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // Older writers store characters beyond the BMP as two UTF-16 halves.
      flushHigh();
      high = cp;
      highLine = line;
      highColumn = column;
      continue;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (!high) Fail(line, column, "unpaired surrogate character code");
      // Each half carries ten bits: #55357#56832 is D83D and DE00, which gives 10000 + F400 + 200
      // = 1F600 in hex.
      cp = 0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00);
      high = 0;
    } else {
      flushHigh();
    }
    AppendUtf8(t.Text, cp);
    if (t.Text.size() > TLoadLimits::TextBytes) FailLongText(line, column);
  }
  // The run may also end while a high half is waiting.
  flushHigh();
}

void TLexer::ScanBinary(TToken& t) {
  t.Kind = TToken::TKind::Binary;
  Advance();  // {
  // The first digit of a byte, or -1 between bytes. Blanks may stand anywhere, even within a pair:
  // {0A 1 F} is the bytes 10 and 31.
  int pending = -1;
  for (;;) {
    if (AtEnd()) Fail(t.Line, t.Column, "unterminated binary data");
    char c = Cur();
    if (c == '}') {
      if (pending >= 0) Fail(line_, column_, "odd number of hex digits in binary data");
      Advance();
      return;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      Advance();
      continue;
    }
    int d = HexDigit(c);
    if (d < 0) Fail(line_, column_, "invalid character in binary data");
    if (pending < 0) {
      pending = d;
    } else {
      t.Text += static_cast<char>(pending * 16 + d);
      pending = -1;
      if (t.Text.size() > TLoadLimits::BinaryBytes)
        Fail(t.Line, t.Column,
             "binary data larger than the limit of " + DescribeBytes(TLoadLimits::BinaryBytes));
    }
    Advance();
  }
}

}  // namespace fmx
