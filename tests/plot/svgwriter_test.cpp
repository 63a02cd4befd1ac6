/*
 * Checks the SVG text that SvgDocument writes for a Drawing from LayOut by reading it back with
 * the test XML reader. The document must be well formed, with one flat element per primitive. It
 * may use only a plain translate-and-rotate transform and must draw each label's halo as a
 * separate element just before the label. Coordinates must use a decimal point whatever the number
 * format, and text must be escaped so that it reads back unchanged. A last suite checks that the
 * reader itself rejects broken documents, since the other checks lean on it.
 */
#include "plot/svgwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/layout.h"
#include "tests/common/samplecharts.h"
#include "tests/plot/xmlreader.h"

namespace {

using plottest::XmlElement;

// Parses the document and records a failure with the reader's message when it is broken, then
// returns an empty list, on which the callers' size checks fail and their loops do nothing.
std::vector<XmlElement> Read(const std::string& svg) {
  std::string error;
  const auto elements = plottest::ReadXml(svg, &error);
  EXPECT_TRUE(elements) << error;
  return elements.value_or(std::vector<XmlElement>{});
}

struct DocumentCase {
  std::string name;
  plot::Chart chart;
  modRun::NumberFormat format;
  plot::Size page;
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

class SvgDocuments : public testing::TestWithParam<DocumentCase> {
 protected:
  std::string svg() const {
    return plot::SvgDocument(plot::LayOut(GetParam().chart, GetParam().format, GetParam().page));
  }
};

TEST_P(SvgDocuments, AreWellFormedWithOneElementPerPrimitive) {
  const plot::Drawing drawing = plot::LayOut(GetParam().chart, GetParam().format, GetParam().page);
  const std::vector<XmlElement> elements = Read(plot::SvgDocument(drawing));
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements[0].name, "svg");
  EXPECT_EQ(elements[0].attributes.at("xmlns"), "http://www.w3.org/2000/svg");
  // The root svg element plus one element per primitive, each at depth 1 directly under the root,
  // with no grouping elements.
  EXPECT_EQ(elements.size(), drawing.primitives.size() + 1);
  for (std::size_t i = 1; i < elements.size(); ++i) EXPECT_EQ(elements[i].depth, 1);
}

// Some renderers ignore paint-order (the halo then covers its text) or the rotation
// about a point (the axis title then lies on its side across the plot).
TEST_P(SvgDocuments, UseOnlyWhatEveryRendererDraws) {
  const std::string text = svg();
  EXPECT_EQ(text.find("paint-order"), std::string::npos);
  for (const XmlElement& e : Read(text)) {
    const auto transform = e.attributes.find("transform");
    if (transform == e.attributes.end()) continue;
    // Only "translate(x y) rotate(-90)": a one-argument rotation after a translation.
    EXPECT_EQ(transform->second.rfind("translate(", 0), 0u) << transform->second;
    EXPECT_NE(transform->second.find(") rotate(-90)"), std::string::npos) << transform->second;
    // Arguments are separated by spaces only, and the rotation takes no centre point.
    EXPECT_EQ(transform->second.find(','), std::string::npos) << transform->second;
    // The text's position rides in the translate, so a rotated element carries no x of its own.
    EXPECT_EQ(e.attributes.count("x"), 0u);
  }
}

// A halo is a white outlined text element of its own, just before the text it guards.
TEST_P(SvgDocuments, DrawTheHaloAsItsOwnElementBeneathTheLabel) {
  const std::vector<XmlElement> elements = Read(svg());
  int halos = 0, labels = 0;
  // Labels are counted first, so a label without a halo shows up as a count mismatch at the end.
  for (const XmlElement& e : elements) {
    const auto cls = e.attributes.find("class");
    if (cls != e.attributes.end() && cls->second == "design-label") ++labels;
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const auto cls = elements[i].attributes.find("class");
    if (cls == elements[i].attributes.end() || cls->second != "halo") continue;
    ++halos;
    // A halo in last place would have no label to guard; the ASSERT stops the test before
    // elements[i + 1] is read out of range.
    ASSERT_LT(i + 1, elements.size());
    const XmlElement& halo = elements[i];
    const XmlElement& label = elements[i + 1];
    EXPECT_EQ(label.attributes.at("class"), "design-label");
    EXPECT_EQ(halo.text, label.text);
    // Same text at the same x and y, so the white outline sits exactly under the letters.
    EXPECT_EQ(halo.attributes.at("x"), label.attributes.at("x"));
    EXPECT_EQ(halo.attributes.at("y"), label.attributes.at("y"));
    EXPECT_EQ(halo.attributes.at("stroke"), "#FFFFFF");
    EXPECT_EQ(halo.attributes.at("fill"), "#FFFFFF");
    EXPECT_EQ(label.attributes.count("stroke"), 0u);
  }
  EXPECT_EQ(halos, labels);
  // A label appears only for charts with a design point, so the Section20x45NoDesign case expects
  // none.
  EXPECT_EQ(labels > 0, GetParam().chart.design.has_value());
}

// Coordinates are SVG numbers whatever the user's format: no decimal comma creeps in.
TEST_P(SvgDocuments, WriteCoordinatesWithADecimalPoint) {
  for (const XmlElement& e : Read(svg())) {
    for (const char* name : {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r", "width", "height",
                             "stroke-width", "font-size"}) {
      const auto value = e.attributes.find(name);
      if (value == e.attributes.end()) continue;
      std::size_t used = 0;
      // std::stod reports in used how many characters it consumed; in the default C locale it
      // stops at a comma, so "12,5" would give used 2 against a size of 4, and a value with no
      // leading number throws.
      std::stod(value->second, &used);
      EXPECT_EQ(used, value->second.size()) << e.name << " " << name << "=" << value->second;
    }
  }
}

// The cases cover both number formats, a chart without a design point, and a smaller page with two
// curves.
INSTANTIATE_TEST_SUITE_P(
    Charts, SvgDocuments,
    testing::Values(DocumentCase{"Section20x45Comma",
                                 testdata::Section20x45Chart(testdata::kCommaFormat),
                                 testdata::kCommaFormat,
                                 {960, 700}},
                    DocumentCase{"Section20x45NoDesign",
                                 testdata::Section20x45Chart(testdata::kPointFormat, false),
                                 testdata::kPointFormat,
                                 {960, 700}},
                    DocumentCase{"TwoCurvesSmall",
                                 testdata::TwoCurveChart(testdata::kCommaFormat),
                                 testdata::kCommaFormat,
                                 {480, 400}}),
    [](const auto& info) { return info.param.name; });

struct EscapeCase {
  std::string name;
  std::string raw;
  std::string escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class XmlEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(XmlEscaping, MakesTextSafeForDataAndAttributes) {
  EXPECT_EQ(plot::EscapeXml(GetParam().raw), GetParam().escaped);
}

// Puts the raw string in the title and in the single caption line, and expects two text elements
// classed title and caption whose decoded text equals it.
TEST_P(XmlEscaping, ReadsBackFromTheDocument) {
  plot::Chart chart;
  chart.title = GetParam().raw;
  chart.caption = {GetParam().raw};
  const std::vector<XmlElement> elements =
      Read(plot::SvgDocument(plot::LayOut(chart, testdata::kCommaFormat, {640, 480})));
  int found = 0;
  for (const XmlElement& e : elements) {
    if (e.name != "text") continue;
    const std::string& cls = e.attributes.at("class");
    if (cls != "title" && cls != "caption") continue;
    ++found;
    // Control characters are not allowed in XML; they read back as '?'.
    std::string expected = GetParam().raw;
    // Only bytes below 0x20 are replaced; the UTF-8 bytes of "·" and "ρ" are 0x80 or above as
    // unsigned char and pass through.
    for (char& c : expected) {
      if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    EXPECT_EQ(e.text, expected);
  }
  EXPECT_EQ(found, 2);
}

// "]]>" needs its '>' escaped because that sequence is not allowed in XML character data; the
// control character case expects '?' rather than an entity.
INSTANTIATE_TEST_SUITE_P(Texts, XmlEscaping,
                         testing::Values(EscapeCase{"Markup", "a < b & \"c\"",
                                                    "a &lt; b &amp; &quot;c&quot;"},
                                         EscapeCase{"Apostrophe", "d' = 5 cm", "d&apos; = 5 cm"},
                                         EscapeCase{"ClosingBracket", "]]>", "]]&gt;"},
                                         EscapeCase{"ControlCharacter", "a\x01z", "a?z"},
                                         EscapeCase{"Unicode", "MRd (kN·cm) ρ", "MRd (kN·cm) ρ"}),
                         [](const auto& info) { return info.param.name; });

TEST(SvgDocument, TurnsUprightTextByTranslateAndRotate) {
  plot::Drawing drawing{100, 100, {}};
  drawing.primitives.push_back(plot::Text{{12.5, 40},
                                          "MRd",
                                          14,
                                          plot::Anchor::Middle,
                                          false,
                                          plot::kBlack,
                                          plot::Direction::Up,
                                          {},
                                          plot::Role::AxisTitle});
  const std::vector<XmlElement> elements = Read(plot::SvgDocument(drawing));
  ASSERT_EQ(elements.size(), 2u);
  // Coordinates are written with two decimals, so 12.5 and 40 become "12.50" and "40.00".
  EXPECT_EQ(elements[1].attributes.at("transform"), "translate(12.50 40.00) rotate(-90)");
  EXPECT_EQ(elements[1].attributes.at("text-anchor"), "middle");
}

struct BrokenCase {
  std::string name;
  std::string document;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class XmlReaderRejects : public testing::TestWithParam<BrokenCase> {};

// The checker the tests above rely on does reject broken documents.
TEST_P(XmlReaderRejects, BrokenDocuments) {
  // A null error pointer is accepted; only the failure itself is checked.
  EXPECT_FALSE(plottest::ReadXml(GetParam().document, nullptr));
}

// Each document breaks one rule the reader enforces: closing tags, entities, quoting, a single
// root or unique attributes.
INSTANTIATE_TEST_SUITE_P(Documents, XmlReaderRejects,
                         testing::Values(BrokenCase{"Unclosed", "<svg><text>a</svg>"},
                                         BrokenCase{"RawAmpersand",
                                                    "<svg><text>a & b</text></svg>"},
                                         BrokenCase{"RawLessThanInAttribute", "<svg a=\"<\"/>"},
                                         BrokenCase{"UnquotedAttribute", "<svg a=1/>"},
                                         BrokenCase{"TwoRoots", "<svg/><svg/>"},
                                         BrokenCase{"DuplicateAttribute", "<svg a=\"1\" a=\"2\"/>"},
                                         BrokenCase{"UnknownEntity", "<svg>&nbsp;</svg>"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
