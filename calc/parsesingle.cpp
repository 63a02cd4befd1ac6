#include "calc/parsesingle.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "calc/blanks.h"

namespace modRun {
namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
  return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

// Locales that group with a no-break space get typed with any kind of space.
bool IsSpaceGroup(std::string_view group) {
  return group == " " || group == "\u00A0" || group == "\u202F";
}

// Length of the group separator at pos, or 0 if there is none.
std::size_t GroupAt(std::string_view text, std::size_t pos, std::string_view group) {
  if (IsSpaceGroup(group)) {
    for (const std::string_view space : {" ", "\u00A0", "\u202F"}) {
      if (StartsWith(text, pos, space)) return space.size();
    }
    return 0;
  }
  return StartsWith(text, pos, group) ? group.size() : 0;
}

// Rewrites the user's notation into the plain form from_chars reads ("-123.45e6").
std::variant<std::string, ParseError> Normalise(std::string_view text, const NumberFormat& format) {
  if (text.empty()) return ParseError::Empty;
  std::string plain;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') plain += '-';
    ++pos;
  }
  // The integer digits, split at the group separators: groups of three after a first
  // group of one to three that does not start with zero, or no separator at all.
  std::vector<std::size_t> groups{0};
  const std::size_t integerStart = plain.size();
  while (pos < text.size()) {
    if (IsDigit(text[pos])) {
      plain += text[pos++];
      ++groups.back();
      continue;
    }
    const std::size_t groupLength = GroupAt(text, pos, format.group);
    if (groupLength == 0) break;
    if (groups.back() == 0 || pos + groupLength >= text.size() ||
        !IsDigit(text[pos + groupLength])) {
      return ParseError::MisplacedGroup;
    }
    pos += groupLength;
    groups.push_back(0);
  }
  if (groups.size() > 1) {
    const bool firstFits = groups.front() <= 3 && plain[integerStart] != '0';
    const bool restAreThrees =
        std::all_of(groups.begin() + 1, groups.end(), [](std::size_t n) { return n == 3; });
    if (!firstFits || !restAreThrees) return ParseError::MisplacedGroup;
  }
  bool anyDigit = groups.front() > 0;
  if (StartsWith(text, pos, format.decimal)) {
    pos += format.decimal.size();
    plain += '.';
    while (pos < text.size() && IsDigit(text[pos])) {
      plain += text[pos++];
      anyDigit = true;
    }
  }
  if (!anyDigit) return ParseError::NotANumber;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    plain += 'e';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
    if (pos == text.size() || !IsDigit(text[pos])) return ParseError::NotANumber;
    while (pos < text.size() && IsDigit(text[pos])) plain += text[pos++];
  }
  if (pos != text.size()) {
    return GroupAt(text, pos, format.group) > 0 ? ParseError::MisplacedGroup
                                                : ParseError::NotANumber;
  }
  return plain;
}

// Power of ten of the leading non-zero digit of a plain number ("0.0012e5" gives 2).
// Only its sign is used, to tell overflow from underflow.
long long DecimalMagnitude(std::string_view plain) {
  const std::size_t exponentAt = std::min(plain.find('e'), plain.size());
  const std::string_view mantissa = plain.substr(0, exponentAt);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  long long magnitude = 0;
  const std::size_t firstNonZero = mantissa.find_first_of("123456789");
  if (firstNonZero == std::string_view::npos) return 0;
  magnitude = firstNonZero < point ? static_cast<long long>(point - firstNonZero) - 1
                                   : -static_cast<long long>(firstNonZero - point);
  if (exponentAt == plain.size()) return magnitude;
  std::string_view exponent = plain.substr(exponentAt + 1);
  const bool negative = !exponent.empty() && exponent.front() == '-';
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
    exponent.remove_prefix(1);
  }
  long long value = 0;
  const auto [end, error] =
      std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
  // An exponent this long dwarfs any mantissa that fits in memory.
  constexpr long long kHuge = 1'000'000'000'000'000;
  if (error != std::errc{} || end != exponent.data() + exponent.size() || value > kHuge) {
    return negative ? -1 : 1;
  }
  return negative ? magnitude - value : magnitude + value;
}

// The plain form read into a float or a double, correctly rounded.
template <typename Real>
std::variant<Real, ParseError> ReadAs(std::string_view text, const NumberFormat& format) {
  const auto normalised = Normalise(TrimBlanks(text), format);
  if (const auto* error = std::get_if<ParseError>(&normalised)) return *error;
  const std::string& plain = std::get<std::string>(normalised);
  const char* first = plain.data();
  const char* last = first + plain.size();

  Real value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (end != last) return ParseError::NotANumber;
  if (error == std::errc{}) return value;
  if (error != std::errc::result_out_of_range) return ParseError::NotANumber;

  // Out of range is either too large (a failure) or too small (rounds to zero).
  if (DecimalMagnitude(plain) >= 0) return ParseError::TooLarge;
  return plain.front() == '-' ? -Real{0} : Real{0};
}

}  // namespace

std::variant<float, ParseError> ReadSingle(std::string_view text, const NumberFormat& format) {
  return ReadAs<float>(text, format);
}

std::variant<double, ParseError> ReadDouble(std::string_view text, const NumberFormat& format) {
  return ReadAs<double>(text, format);
}

std::optional<float> ParseSingle(std::string_view text, const NumberFormat& format) {
  const auto read = ReadSingle(text, format);
  if (const float* value = std::get_if<float>(&read)) return *value;
  return std::nullopt;
}

std::string_view ParseErrorText(ParseError error) {
  switch (error) {
    case ParseError::Empty:
      return "está vazio";
    case ParseError::NotANumber:
      return "não é um número";
    case ParseError::MisplacedGroup:
      return "tem um separador de milhar fora do lugar";
    case ParseError::TooLarge:
      return "é grande demais";
  }
  return "";
}

}  // namespace modRun
