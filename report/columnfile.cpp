/*
 * Reads and writes a column as a JSON object. ParseColumnFile checks raw bytes in stages: they
 * must parse as a JSON object, every key must be known, no top-level key may repeat and none may
 * be null. Only then does a Reader take out typed values, keeping just the first problem, which is
 * returned in place of the data. ColumnFileText writes the data back in a fixed key order. The
 * Named tables map the file's choice words to enum values in both directions. ReadColumnFile wraps
 * the parse in a size-capped read, and WriteColumnFile wraps the text in SaveBytes.
 */
#include "report/columnfile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/fields.h"
#include "calc/formatshortest.h"
#include "nbr/code/detailing.h"
#include "nbr/input/columnfields.h"
#include "nbr/material/materials.h"
#include "report/boundedfile.h"
#include "report/fileproblems.h"
#include "report/savefile.h"

namespace modPrint {
namespace {

// A class's number is its position plus one: "I" is 1 and "IV" is 4. Writing indexes the table
// with the class minus one.
const char* const kClassNames[] = {"I", "II", "III", "IV"};

// Stores the enum value as an int, so one table type serves supports, methods and interactions.
struct Named {
  std::string_view name;
  int value;
};

// The first entry of each table is also what NameOf writes for a value the table lacks.
constexpr std::array<Named, 3> kSupports{
    {{"biapoiado", static_cast<int>(nbr::Support::Pinned)},
     {"balanco", static_cast<int>(nbr::Support::Cantilever)},
     {"transversal", static_cast<int>(nbr::Support::TransverseLoads)}}};
constexpr std::array<Named, 2> kMethods{
    {{"curvatura", static_cast<int>(nbr::SecondOrderMethod::Curvature)},
     {"rigidez", static_cast<int>(nbr::SecondOrderMethod::Stiffness)}}};
constexpr std::array<Named, 2> kInteractions{
    {{"exact", static_cast<int>(nbr::Interaction::Exact)},
     {"aprox", static_cast<int>(nbr::Interaction::Approximate)}}};

// Whether a file may hold the key: its own four, or a field the schema keeps in files.
bool KnownKey(std::string_view key) {
  // Besides the four keys of the file itself, a key is allowed only if the schema marks its field
  // as kept in files.
  for (const std::string_view own : {"format", "version", "name", "comment"}) {
    if (key == own) return true;
  }
  const auto field = nbr::FieldOfOption(key);
  return field && nbr::FieldOf(*field).inFile;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A number as JSON writes it: the shortest form that reads back exactly, with a point.
std::string JsonNumber(double value) {
  std::array<char, 64> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), written.ptr);
}

// Escapes the quote, the backslash and the control bytes. Bytes from 0x80 up are copied unchanged,
// so UTF-8 text passes through as it is.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          std::array<char, 8> escaped{};
          std::snprintf(escaped.data(), escaped.size(), "\\u%04x", c);
          out += escaped.data();
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// A value not in the table falls back to the first name, so writing always produces a word the
// reader accepts.
template <std::size_t N>
std::string_view NameOf(const std::array<Named, N>& names, int value) {
  for (const Named& n : names) {
    if (n.value == value) return n.name;
  }
  return names.front().name;
}

// Joins the names as a Portuguese list, e.g. "curvatura ou rigidez", or "a, b ou c" for three
// names.
template <std::size_t N>
std::string Choices(const std::array<Named, N>& names) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    text += (i == 0 ? "" : i + 1 == N ? " ou " : ", ") + std::string(names[i].name);
  }
  return text;
}

// Reads the keys of one object, naming the first problem.
class Reader {
 public:
  Reader(const QJsonObject& object, std::string file) : object_(object), file_(std::move(file)) {}

  // Empty until the first fail; once set, later checks still run, but the message never changes.
  const std::optional<std::string>& problem() const { return problem_; }
  bool has(std::string_view key) const { return object_.contains(Key(key)); }

  // An absent or null key is an error only when `required` is set; a present value must be a
  // finite number.
  std::optional<double> number(std::string_view key, bool required = false) {
    const QJsonValue value = object_.value(Key(key));
    if (value.isUndefined() || value.isNull()) {
      if (required) fail("falta a chave " + Quoted(std::string(key)));
      return std::nullopt;
    }
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
      fail("a chave " + Quoted(std::string(key)) + " deve ser um número");
      return std::nullopt;
    }
    return value.toDouble();
  }

  // A missing text is never an error here; a key whose value is not a string is.
  std::optional<std::string> text(std::string_view key) {
    const QJsonValue value = object_.value(Key(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    if (!value.isString()) {
      fail("a chave " + Quoted(std::string(key)) + " deve ser um texto");
      return std::nullopt;
    }
    return value.toString().toStdString();
  }

  // A choice spelled as the schema spells it ("exata", "balanço") means its value.
  template <std::size_t N>
  std::optional<int> choice(std::string_view key, const std::array<Named, N>& names) {
    const std::optional<std::string> given = text(key);
    if (!given) return std::nullopt;
    const auto field = nbr::FieldOfOption(key);
    const auto value = field ? nbr::ChoiceValue(*field, *given) : std::nullopt;
    for (const Named& n : names) {
      if (value == n.name) return n.value;
    }
    fail(Quoted(std::string(key)) + " = " + Quoted(*given) + ": use " + Choices(names));
    return std::nullopt;
  }

  void fail(const std::string& why) {
    if (!problem_) problem_ = "o arquivo " + Quoted(file_) + " não é um pilar válido: " + why;
  }

 private:
  // Passes the length explicitly, so the string_view need not end in a null byte.
  static QString Key(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  }

  // A reference: the Reader must not outlive the object it reads.
  const QJsonObject& object_;
  std::string file_;
  std::optional<std::string> problem_;
};

std::optional<nbr::Layout> LayoutOf(const std::string& text) {
  const auto counts = nbr::ReadLayoutText(text);
  if (!counts) return std::nullopt;
  return nbr::Layout{counts->nx, counts->ny};
}

// The text a JSON string token stands for (the token with its quotes); escapes go through
// the JSON reader itself, so "n\u0064" is "nd" as the document reads it.
std::string KeyText(std::string_view token) {
  // Without a backslash the key's text is the token minus its two quotes.
  if (token.find('\\') == std::string_view::npos) {
    return std::string(token.substr(1, token.size() - 2));
  }
  // Wrapping the token in brackets makes a one-element JSON array, so Qt decodes the escapes
  // exactly as it did for the document.
  const QByteArray array =
      "[" + QByteArray(token.data(), static_cast<qsizetype>(token.size())) + "]";
  return QJsonDocument::fromJson(array).array().at(0).toString().toStdString();
}

// The first key the top-level object of a well-formed document holds twice.
std::optional<std::string> RepeatedKey(std::string_view json) {
  std::vector<std::string> keys;
  // Counts open braces and brackets, so the top-level object's keys are the strings met at depth
  // 1.
  int depth = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '"') {
      const std::size_t start = i;
      for (++i; i < json.size() && json[i] != '"'; ++i) {
        // A backslash skips the next character, so an escaped quote does not end the string, and
        // braces inside strings never change the depth.
        if (json[i] == '\\') ++i;
      }
      // Strings inside nested objects or arrays are ignored.
      if (depth != 1) continue;
      std::size_t next = i + 1;
      while (next < json.size() && std::isspace(static_cast<unsigned char>(json[next]))) ++next;
      // Only a string followed by a colon is a key; a string value at depth 1 is skipped.
      if (next >= json.size() || json[next] != ':') continue;
      std::string key = KeyText(json.substr(start, i + 1 - start));
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) return key;
      keys.push_back(std::move(key));
    }
  }
  return std::nullopt;
}

// The effective length is required and each end moment defaults to 0. The mid moment stays absent
// when not given, and the support changes only when one is given. For axis "x" the keys are "lex",
// "mx-top", "mx-base", "mx-mid" and "support-x".
void ReadDirection(Reader& read, nbr::DirectionInput& direction, std::string_view axis) {
  const std::string a(axis);
  direction.le = read.number("le" + a, true).value_or(0);
  direction.top = read.number("m" + a + "-top").value_or(0);
  direction.base = read.number("m" + a + "-base").value_or(0);
  direction.mid = read.number("m" + a + "-mid");
  if (const auto support = read.choice("support-" + a, kSupports)) {
    direction.support = static_cast<nbr::Support>(*support);
  }
}

}  // namespace

std::variant<ColumnFileData, std::string> ParseColumnFile(const std::string& bytes,
                                                          const std::string& name) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
  const std::string prefix = "o arquivo " + Quoted(name) + " não é um pilar válido: ";
  // The message carries Qt's description of the error and the byte offset where parsing stopped.
  if (error.error != QJsonParseError::NoError) {
    return prefix + "não é JSON (" + error.errorString().toStdString() + ", posição " +
           std::to_string(error.offset) + ")";
  }
  if (!document.isObject()) return prefix + "o arquivo deve ser um objeto JSON { … }";
  const QJsonObject object = document.object();
  // Unknown keys are refused before anything is read, so a misspelt key is never silently ignored.
  for (auto key = object.begin(); key != object.end(); ++key) {
    const std::string k = key.key().toStdString();
    if (!KnownKey(k)) {
      return prefix + "chave desconhecida " + Quoted(k);
    }
  }
  // The document keeps only the last of a repeated key: the bytes say whether one was.
  // Every key is known by now, so the scan meets a repeat within a few dozen keys.
  if (const auto repeated = RepeatedKey(bytes)) {
    return prefix + "a chave " + Quoted(*repeated) + " aparece mais de uma vez";
  }
  for (auto key = object.begin(); key != object.end(); ++key) {
    // null is no value: a key left out says "not given", null would say it twice.
    if (key.value().isNull()) {
      return prefix + "a chave " + Quoted(key.key().toStdString()) +
             " é null: dê um valor ou tire a chave";
    }
  }
  Reader read(object, name);
  // A missing "format" also fails, because an absent text never equals the expected string.
  if (read.text("format") != std::string(kColumnFileFormat)) {
    read.fail("falta \"format\": \"" + std::string(kColumnFileFormat) + "\"");
  }
  // The version is required and must equal the one this program writes.
  if (const auto version = read.number("version", true);
      version && *version != kColumnFileVersion) {
    read.fail("versão " + JsonNumber(*version) + "; este programa lê a versão " +
              std::to_string(kColumnFileVersion));
  }

  ColumnFileData data;
  data.name = read.text("name").value_or("");
  nbr::ColumnInput& column = data.input.column;
  // A missing required key records a problem, so the 0 from value_or never reaches a caller.
  column.hx = read.number("hx", true).value_or(0);
  column.hy = read.number("hy", true).value_or(0);
  column.dl = read.number("dl");
  column.cover = read.number("cover");
  // The class word goes through the schema's spellings, then its position in kClassNames gives the
  // number, e.g. "III" gives 3.
  if (const auto caa = read.text("caa")) {
    const auto value = nbr::ChoiceValue(nbr::FieldId::Caa, *caa);
    const auto* found = std::find(std::begin(kClassNames), std::end(kClassNames),
                                  value.value_or(std::string_view()));
    if (found == std::end(kClassNames)) {
      read.fail("\"caa\" = " + Quoted(*caa) + ": use I, II, III ou IV");
    } else {
      column.environmentalClass = static_cast<int>(found - std::begin(kClassNames)) + 1;
    }
  }
  // d', the cover and the environmental class all set the bar placement, so at most one of them
  // may be given.
  const int placements =
      (read.has("dl") ? 1 : 0) + (read.has("cover") ? 1 : 0) + (read.has("caa") ? 1 : 0);
  if (placements > 1) read.fail("informe só um de \"dl\", \"cover\" e \"caa\"");
  // None of them: the window's d', as the tool takes it when none is typed.
  if (placements == 0) column.dl = modRun::DecimalOf(*modRun::InfoOf(modRun::Field::dl).fixed);
  column.Nd = read.number("nd", true).value_or(0);
  column.materials.fckMPa = read.number("fck");
  column.materials.steel = read.text("steel").value_or("");
  // An empty steel means none was given; any other text must name a known grade.
  if (!column.materials.steel.empty() && !nbr::SteelGradeFyk(column.materials.steel)) {
    read.fail("\"steel\" = " + Quoted(column.materials.steel) + ": use CA-25, CA-50 ou CA-60");
  }
  column.materials.diagram = read.text("diagram").value_or("");
  if (!column.materials.diagram.empty() && !nbr::StressBlockNamed(column.materials.diagram)) {
    read.fail("\"diagram\" = " + Quoted(column.materials.diagram) +
              ": use retangular ou parábola-retângulo");
  }
  // Stirrup and aggregate sizes fall back to the program's defaults, which ColumnFileText leaves
  // out when writing.
  column.stirrupMm = read.number("stirrup").value_or(nbr::kDefaultStirrup);
  column.aggregateMm = read.number("agg").value_or(nbr::kDefaultAggregate);
  if (const auto interaction = read.choice("interaction", kInteractions)) {
    column.interaction = static_cast<nbr::Interaction>(*interaction);
  }
  data.barCost = read.number("bar-cost");
  data.comment = read.text("comment").value_or("");

  // layoutGiven is set even for an unreadable layout; the recorded problem keeps such data from
  // being returned.
  if (const auto bars = read.text("bars")) {
    const auto layout = LayoutOf(*bars);
    if (!layout) {
      read.fail("\"bars\" = " + Quoted(*bars) + ": escreva nx x ny, como \"3x2\", de 2 a " +
                std::to_string(nbr::kMostBarsPerFace) + " barras por face");
    }
    if (layout) column.layout = *layout;
    data.layoutGiven = true;
  }
  const auto phi = read.number("phi");
  const auto as1 = read.number("as1");
  // Either key alone makes a bar size, and the other part stays absent.
  if (phi || as1) data.bars = nbr::BarSize{as1, phi};

  // The presence of "lex" or "ley" makes the file a member. The per-end moments then replace "mx"
  // and "my", and each set of keys is refused in the other mode.
  data.member = read.has("lex") || read.has("ley");
  if (data.member) {
    ReadDirection(read, data.input.x, "x");
    ReadDirection(read, data.input.y, "y");
    if (const auto method = read.choice("second-order", kMethods)) {
      data.input.method = static_cast<nbr::SecondOrderMethod>(*method);
    }
    if (read.has("mx") || read.has("my")) {
      read.fail(
          "um pilar com \"lex\" e \"ley\" leva \"mx-top\", \"mx-base\"…, não \"mx\" e \"my\"");
    }
  } else {
    column.Mx = read.number("mx").value_or(0);
    column.My = read.number("my");
    for (const std::string_view key : {"mx-top", "mx-base", "mx-mid", "my-top", "my-base", "my-mid",
                                       "support-x", "support-y", "second-order"}) {
      if (read.has(key)) read.fail(Quoted(std::string(key)) + " pede \"lex\" e \"ley\"");
    }
  }
  // Only the first problem recorded is returned, even if several keys were wrong.
  if (read.problem()) return *read.problem();
  return data;
}

// The refusal gets a prefix of its own, so a read failure and a parse failure read differently.
std::variant<ColumnFileData, std::string> ReadColumnFile(const std::string& path) {
  auto read = ReadBoundedFile(path, kLargestColumnFile);
  if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
    return "Não foi possível ler: " + refusal->reason;
  }
  return ParseColumnFile(std::get<std::string>(read), path);
}

// Entries are written in a fixed order. Absent numbers and empty texts are left out, so reading
// the file back does not invent values.
std::string ColumnFileText(const ColumnFileData& data) {
  std::vector<std::pair<std::string, std::string>> entries;
  const auto number = [&](std::string key, std::optional<double> value) {
    if (value) entries.emplace_back(std::move(key), JsonNumber(*value));
  };
  const auto text = [&](std::string key, const std::string& value) {
    if (!value.empty()) entries.emplace_back(std::move(key), JsonString(value));
  };
  const nbr::ColumnInput& c = data.input.column;
  text("format", std::string(kColumnFileFormat));
  // The version is written as a bare integer, not as a quoted text.
  entries.emplace_back("version", std::to_string(kColumnFileVersion));
  text("name", data.name);
  number("hx", c.hx);
  number("hy", c.hy);
  number("dl", c.dl);
  number("cover", c.cover);
  // The class is written only when it is 1 to 4; any other value leaves "caa" out.
  if (c.environmentalClass && *c.environmentalClass >= 1 && *c.environmentalClass <= 4) {
    text("caa", kClassNames[*c.environmentalClass - 1]);
  }
  number("nd", c.Nd);
  // The same split as in parsing: a member writes effective lengths, per-end moments, supports and
  // the method instead of "mx" and "my".
  if (!data.member) {
    number("mx", c.Mx);
    number("my", c.My);
  } else {
    number("lex", data.input.x.le);
    number("ley", data.input.y.le);
    for (const auto& [axis, d] : {std::pair{"x", &data.input.x}, std::pair{"y", &data.input.y}}) {
      number(std::string("m") + axis + "-top", d->top);
      number(std::string("m") + axis + "-base", d->base);
      number(std::string("m") + axis + "-mid", d->mid);
    }
    // Supports and the method are always written in member mode, even when they hold their usual
    // value.
    text("support-x", std::string(NameOf(kSupports, static_cast<int>(data.input.x.support))));
    text("support-y", std::string(NameOf(kSupports, static_cast<int>(data.input.y.support))));
    text("second-order", std::string(NameOf(kMethods, static_cast<int>(data.input.method))));
  }
  number("fck", c.materials.fckMPa);
  text("steel", c.materials.steel);
  text("diagram", c.materials.diagram);
  if (data.layoutGiven) {
    text("bars", std::to_string(c.layout.nx) + "x" + std::to_string(c.layout.ny));
  }
  if (data.bars) {
    number("phi", data.bars->diameterMm);
    number("as1", data.bars->area);
  }
  // Defaults are left out, so a column with usual stirrup, aggregate and interaction settings
  // gives a shorter file.
  if (c.stirrupMm != nbr::kDefaultStirrup) number("stirrup", c.stirrupMm);
  if (c.aggregateMm != nbr::kDefaultAggregate) number("agg", c.aggregateMm);
  if (c.interaction != nbr::Interaction::Exact) {
    text("interaction", std::string(NameOf(kInteractions, static_cast<int>(c.interaction))));
  }
  number("bar-cost", data.barCost);
  text("comment", data.comment);

  // Two-space indentation, with a comma after every entry but the last.
  std::string out = "{\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out += "  " + JsonString(entries[i].first) + ": " + entries[i].second +
           (i + 1 < entries.size() ? ",\n" : "\n");
  }
  return out + "}\n";
}

// Returns whatever SaveBytes returns for the full text.
std::optional<std::string> WriteColumnFile(const std::string& path, const ColumnFileData& data) {
  return SaveBytes(path, ColumnFileText(data));
}

}  // namespace modPrint
