/*
 * Saves a building project as one JSON document and reads it back: the building's name, its floors
 * from the bottom up, and its pilares, each with its lances. ProjectFileText writes the building
 * model key by key. ParseProjectFile checks the format and the version, then reads the floors,
 * then the pilares and their lances. Unknown keys and wrong types are refused through Reader,
 * which keeps only the first problem together with where it happened. Lances name their floor, so
 * the floors must be read before any pilar. Reading goes through a size-bounded file read, and
 * writing goes through SaveBytes.
 */
#include "report/projectfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <set>

#include "report/boundedfile.h"
#include "report/fileproblems.h"
#include "report/savefile.h"

namespace modPrint {
namespace {

// A building of 100 floors and 100 pilares with 10 combinations a lance stays far below.

constexpr std::array<std::string_view, 4> kClasses{"I", "II", "III", "IV"};

// Pairs a support's spelling in the file with its value; kSupports is used in both directions, by
// SupportName for writing and by SupportOf for reading.
struct NamedSupport {
  std::string_view name;
  nbr::Support support;
};
constexpr std::array<NamedSupport, 3> kSupports{{{"biapoiado", nbr::Support::Pinned},
                                                 {"balanco", nbr::Support::Cantilever},
                                                 {"transversal", nbr::Support::TransverseLoads}}};

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value missing from the table is written as "biapoiado", the same value the reader takes when
// the key is absent.
std::string SupportName(nbr::Support support) {
  for (const NamedSupport& s : kSupports) {
    if (s.support == support) return std::string(s.name);
  }
  return "biapoiado";
}

// Top and base moments are always written; a mid moment is written only when it is present, and
// the reader leaves it absent otherwise.
QJsonObject CombinationObject(const nbr::Combination& c) {
  QJsonObject o;
  o["name"] = Q(c.name);
  o["nd"] = c.Nd;
  o["mx-top"] = c.MxTop;
  o["mx-base"] = c.MxBase;
  if (c.MxMid) o["mx-mid"] = *c.MxMid;
  o["my-top"] = c.MyTop;
  o["my-base"] = c.MyBase;
  if (c.MyMid) o["my-mid"] = *c.MyMid;
  return o;
}

QJsonObject LanceObject(const building::Building& b, const building::Lance& lance) {
  QJsonObject o;
  const nbr::ColumnInput& c = lance.input.column;
  // The floor is stored by name; at() throws std::out_of_range if the lance's floor index is
  // outside b.floors.
  o["floor"] = Q(b.floors.at(lance.floor).name);
  o["L"] = lance.L;
  // The reader returns just after "problem", so for such a row the other keys are neither written
  // nor read.
  if (lance.problem) {
    // A row the table could not read: kept with its reason, as the schedule shows it.
    o["problem"] = Q(*lance.problem);
    return o;
  }
  o["hx"] = c.hx;
  o["hy"] = c.hy;
  if (c.dl) o["dl"] = *c.dl;
  if (c.cover) o["cover"] = *c.cover;
  // Only classes 1 to 4 are written: 3, for example, becomes kClasses[2], "III". Any other value
  // is left out, and reading the file back gives no class.
  if (c.environmentalClass && *c.environmentalClass >= 1 && *c.environmentalClass <= 4) {
    o["caa"] = Q(kClasses[static_cast<std::size_t>(*c.environmentalClass - 1)]);
  }
  o["lex"] = lance.input.lex;
  o["ley"] = lance.input.ley;
  o["support-x"] = Q(SupportName(lance.input.supportX));
  o["support-y"] = Q(SupportName(lance.input.supportY));
  // Any method other than Stiffness is written as "curvatura", which is also the reader's default.
  o["second-order"] =
      lance.input.method == nbr::SecondOrderMethod::Stiffness ? "rigidez" : "curvatura";
  const nbr::MaterialChoices& m = c.materials;
  if (m.fckMPa) o["fck"] = *m.fckMPa;
  if (m.fcdMPa) o["fcd"] = *m.fcdMPa;
  if (m.gammaC) o["gamma-c"] = *m.gammaC;
  if (!m.steel.empty()) o["steel"] = Q(m.steel);
  if (m.fykMPa) o["fyk"] = *m.fykMPa;
  if (m.fydMPa) o["fyd"] = *m.fydMPa;
  if (m.gammaS) o["gamma-s"] = *m.gammaS;
  if (!m.diagram.empty()) o["diagram"] = Q(m.diagram);
  o["stirrup"] = c.stirrupMm;
  o["agg"] = c.aggregateMm;
  o["interaction"] = c.interaction == nbr::Interaction::Approximate ? "aprox" : "exact";
  QJsonArray combinations;
  for (const nbr::Combination& combination : lance.input.combinations) {
    combinations.append(CombinationObject(combination));
  }
  o["combinations"] = combinations;
  return o;
}

// Reads one object's keys, remembering the first problem.
class Reader {
 public:
  // Reader holds references to the object and to the problem, so both must outlive it; every
  // Reader in one parse shares the same problem.
  Reader(const QJsonObject& object, std::string where, std::optional<std::string>& problem)
      : object_(object), where_(std::move(where)), problem_(problem) {}

  // Each key not in the list is reported, but only the first message survives, through fail.
  void only(std::initializer_list<std::string_view> keys) {
    std::set<QString> known;
    for (std::string_view key : keys) known.insert(Q(key));
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      if (!known.count(it.key()))
        fail("a chave \"" + it.key().toStdString() + "\" não é conhecida");
    }
  }
  // A missing key is not an error here: it gives nullopt. A key that is present but not a number
  // fails and also gives nullopt.
  std::optional<double> number(std::string_view key) {
    const QJsonValue v = object_.value(Q(key));
    if (v.isUndefined()) return std::nullopt;
    if (!v.isDouble()) {
      fail("\"" + std::string(key) + "\" deve ser um número");
      return std::nullopt;
    }
    return v.toDouble();
  }
  // A missing key fails with "falta", and 0 is returned so that reading can go on; a key that is
  // not a number fails inside number() instead.
  double required(std::string_view key) {
    if (object_.value(Q(key)).isUndefined()) fail("falta \"" + std::string(key) + "\"");
    return number(key).value_or(0);
  }
  std::optional<std::string> text(std::string_view key) {
    const QJsonValue v = object_.value(Q(key));
    if (v.isUndefined()) return std::nullopt;
    if (!v.isString()) {
      fail("\"" + std::string(key) + "\" deve ser um texto");
      return std::nullopt;
    }
    return v.toString().toStdString();
  }
  // A missing key is not an array either, so every list read this way is required.
  QJsonArray array(std::string_view key) {
    const QJsonValue v = object_.value(Q(key));
    if (!v.isArray()) {
      fail("\"" + std::string(key) + "\" deve ser uma lista");
      return {};
    }
    return v.toArray();
  }
  // Only the first problem is kept, so the message points at the first error in reading order, and
  // later calls change nothing.
  void fail(const std::string& what) {
    if (!problem_) problem_ = where_ + ": " + what;
  }

 private:
  const QJsonObject& object_;
  std::string where_;
  std::optional<std::string>& problem_;
};

// A missing name means Pinned; an unknown spelling gives nullopt, and the caller reports it.
std::optional<nbr::Support> SupportOf(const std::optional<std::string>& name) {
  if (!name) return nbr::Support::Pinned;
  for (const NamedSupport& s : kSupports) {
    if (s.name == *name) return s.support;
  }
  return std::nullopt;
}

// Appends the lance to `pilar` and reports through `problem`. When the floor is unknown, it
// returns without appending anything.
void ReadLance(const QJsonObject& object, const std::string& where, building::Building& b,
               building::Pilar& pilar, std::optional<std::string>& problem) {
  Reader read(object, where, problem);
  read.only({"floor",     "L",         "problem",      "hx",          "hy",
             "dl",        "cover",     "caa",          "lex",         "ley",
             "support-x", "support-y", "second-order", "fck",         "fcd",
             "gamma-c",   "steel",     "fyk",          "fyd",         "gamma-s",
             "diagram",   "stirrup",   "agg",          "interaction", "combinations"});
  building::Lance lance;
  // A missing "floor" key reads as the empty name and goes through the same lookup as any other
  // name.
  const std::string floor = read.text("floor").value_or("");
  const auto at = std::find_if(b.floors.begin(), b.floors.end(),
                               [&](const building::Floor& f) { return f.name == floor; });
  if (at == b.floors.end()) {
    read.fail("o pavimento \"" + floor + "\" não está em \"floors\"");
    return;
  }
  // The index into b.floors; because the parser makes each floor's order equal its index, this is
  // also the floor's order.
  lance.floor = static_cast<std::size_t>(at - b.floors.begin());
  lance.L = read.required("L");
  if (auto reason = read.text("problem")) {
    lance.problem = *reason;
    pilar.lances.push_back(std::move(lance));
    return;
  }
  nbr::ColumnInput& c = lance.input.column;
  c.hx = read.required("hx");
  c.hy = read.required("hy");
  c.dl = read.number("dl");
  c.cover = read.number("cover");
  if (const auto caa = read.text("caa")) {
    // For an unknown class, `found` is end(), so the value stored is 5; the problem already
    // recorded makes the whole parse fail, so that value is never used.
    const auto found = std::find(kClasses.begin(), kClasses.end(), *caa);
    if (found == kClasses.end()) read.fail("\"caa\" deve ser I, II, III ou IV");
    c.environmentalClass = static_cast<int>(found - kClasses.begin()) + 1;
  }
  c.My = 0.0;
  lance.input.lex = read.required("lex");
  lance.input.ley = read.required("ley");
  const auto supportX = SupportOf(read.text("support-x"));
  const auto supportY = SupportOf(read.text("support-y"));
  // Both supports are read before the check, so one message covers a bad value on either axis.
  if (!supportX || !supportY) read.fail("o apoio deve ser biapoiado, balanco ou transversal");
  lance.input.supportX = supportX.value_or(nbr::Support::Pinned);
  lance.input.supportY = supportY.value_or(nbr::Support::Pinned);
  // A missing key means curvatura; an unknown spelling fails and is stored as Curvature.
  const std::string method = read.text("second-order").value_or("curvatura");
  if (method != "curvatura" && method != "rigidez") {
    read.fail("\"second-order\" deve ser curvatura ou rigidez");
  }
  lance.input.method =
      method == "rigidez" ? nbr::SecondOrderMethod::Stiffness : nbr::SecondOrderMethod::Curvature;
  nbr::MaterialChoices& m = c.materials;
  m.fckMPa = read.number("fck");
  m.fcdMPa = read.number("fcd");
  m.gammaC = read.number("gamma-c");
  m.steel = read.text("steel").value_or("");
  m.fykMPa = read.number("fyk");
  m.fydMPa = read.number("fyd");
  m.gammaS = read.number("gamma-s");
  m.diagram = read.text("diagram").value_or("");
  c.stirrupMm = read.number("stirrup").value_or(nbr::kDefaultStirrup);
  c.aggregateMm = read.number("agg").value_or(nbr::kDefaultAggregate);
  const std::string interaction = read.text("interaction").value_or("exact");
  if (interaction != "exact" && interaction != "aprox") {
    read.fail("\"interaction\" deve ser exact ou aprox");
  }
  c.interaction = interaction == "aprox" ? nbr::Interaction::Approximate : nbr::Interaction::Exact;
  // "combinations" is required, because array() fails when the key is missing.
  const QJsonArray combinations = read.array("combinations");
  for (qsizetype i = 0; i < combinations.size(); ++i) {
    // An element that is not an object becomes an empty object, so it is reported as missing "nd".
    const QJsonObject co = combinations[i].toObject();
    // The combination's Reader shares `problem` and names the combination by its number counted
    // from 1.
    Reader cr(co, where + ", combinação " + std::to_string(i + 1), problem);
    cr.only({"name", "nd", "mx-top", "mx-base", "mx-mid", "my-top", "my-base", "my-mid"});
    nbr::Combination combination;
    combination.name = cr.text("name").value_or("");
    combination.Nd = cr.required("nd");
    combination.MxTop = cr.number("mx-top").value_or(0);
    combination.MxBase = cr.number("mx-base").value_or(0);
    combination.MxMid = cr.number("mx-mid");
    combination.MyTop = cr.number("my-top").value_or(0);
    combination.MyBase = cr.number("my-base").value_or(0);
    combination.MyMid = cr.number("my-mid");
    lance.input.combinations.push_back(std::move(combination));
  }
  // A list that is present but empty is refused as well.
  if (combinations.isEmpty()) read.fail("o lance não tem nenhuma combinação");
  pilar.lances.push_back(std::move(lance));
}

}  // namespace

// QJsonObject keeps its keys sorted, so the file lists them alphabetically, not in the order they
// are set here.
std::string ProjectFileText(const building::Building& b) {
  QJsonObject root;
  root["format"] = Q(kProjectFileFormat);
  root["version"] = kProjectFileVersion;
  root["name"] = Q(b.name);
  QJsonArray floors;
  for (const building::Floor& floor : b.floors) {
    QJsonObject f;
    f["name"] = Q(floor.name);
    f["order"] = floor.order;
    f["height"] = floor.height;
    floors.append(f);
  }
  root["floors"] = floors;
  QJsonArray pilares;
  for (const building::Pilar& pilar : b.pilares) {
    QJsonObject p;
    p["name"] = Q(pilar.name);
    QJsonArray lances;
    for (const building::Lance& lance : pilar.lances) lances.append(LanceObject(b, lance));
    p["lances"] = lances;
    pilares.append(p);
  }
  root["pilares"] = pilares;
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::variant<building::Building, std::string> ParseProjectFile(const std::string& bytes,
                                                               const std::string& name) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
  const std::string file = "o arquivo \"" + name + "\"";
  if (error.error != QJsonParseError::NoError) {
    return file + " não é JSON (posição " + std::to_string(error.offset) +
           "): " + error.errorString().toStdString();
  }
  if (!document.isObject()) return file + " não é um objeto JSON";
  const QJsonObject root = document.object();
  std::optional<std::string> problem;
  Reader read(root, file, problem);
  read.only({"format", "version", "name", "floors", "pilares", "comment"});
  // A missing format compares as nullopt, which is unequal, so it is refused too. These two checks
  // return at once and take precedence over any unknown key that only() has already recorded.
  if (read.text("format") != std::string(kProjectFileFormat)) {
    return file + " não é um projeto de edifício (\"format\": \"" +
           std::string(kProjectFileFormat) + "\")";
  }
  // A missing or non-numeric version is nullopt and is refused; 1.0 counts as equal to 1.
  if (read.number("version") != kProjectFileVersion) {
    return file + ": \"version\" deve ser " + std::to_string(kProjectFileVersion);
  }
  building::Building b;
  b.name = read.text("name").value_or("");
  // The floors are read to the end even after a problem; only the first message is kept.
  const QJsonArray floors = read.array("floors");
  for (qsizetype i = 0; i < floors.size(); ++i) {
    const QJsonObject fo = floors[i].toObject();
    Reader fr(fo, file + ", pavimento " + std::to_string(i + 1), problem);
    fr.only({"name", "order", "height"});
    building::Floor floor;
    floor.name = fr.text("name").value_or("");
    // The number is truncated to an int, so 1.7 is read as 1.
    floor.order = static_cast<int>(fr.required("order"));
    floor.height = fr.number("height").value_or(0);
    // The floors must be numbered 0, 1, 2… in file order, so that a lance's floor index and the
    // floor's order agree.
    if (floor.order != static_cast<int>(i))
      fr.fail("\"order\" deve seguir de 0, de baixo para cima");
    b.floors.push_back(std::move(floor));
  }
  const QJsonArray pilares = read.array("pilares");
  // The pilares loop stops at the first problem; none of the pilares after it is read.
  for (qsizetype i = 0; i < pilares.size() && !problem; ++i) {
    const QJsonObject po = pilares[i].toObject();
    Reader pr(po, file + ", pilar " + std::to_string(i + 1), problem);
    pr.only({"name", "lances"});
    building::Pilar pilar;
    pilar.name = pr.text("name").value_or("");
    // The name is required because the lances' messages name their pilar by it.
    if (pilar.name.empty()) pr.fail("falta \"name\"");
    const QJsonArray lances = pr.array("lances");
    for (qsizetype k = 0; k < lances.size() && !problem; ++k) {
      ReadLance(lances[k].toObject(),
                file + ", pilar " + pilar.name + ", lance " + std::to_string(k + 1), b, pilar,
                problem);
    }
    // Each lance's floor index must be strictly greater than the one before, which also means at
    // most one lance per floor: floors 0 then 2 pass, 2 then 2 fail.
    for (std::size_t k = 1; k < pilar.lances.size() && !problem; ++k) {
      if (pilar.lances[k].floor <= pilar.lances[k - 1].floor) {
        pr.fail("os lances devem seguir os pavimentos de baixo para cima");
      }
    }
    b.pilares.push_back(std::move(pilar));
  }
  if (problem) return *problem;
  return b;
}

std::variant<building::Building, std::string> ReadProjectFile(const std::string& path) {
  // A file larger than kLargestProject, or one that cannot be read, is refused with the bounded
  // read's reason; the path names the file in every message.
  const auto bytes = ReadBoundedFile(path, kLargestProject);
  if (const auto* refusal = std::get_if<ReadRefusal>(&bytes)) return refusal->reason;
  return ParseProjectFile(std::get<std::string>(bytes), path);
}

std::optional<std::string> WriteProjectFile(const std::string& path,
                                            const building::Building& building) {
  // The text goes through SaveBytes, and its result is returned as it is.
  return SaveBytes(path, ProjectFileText(building));
}

}  // namespace modPrint
