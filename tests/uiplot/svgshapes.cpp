/*
 * Turns an SVG document into a list of Shape values that the tests compare with what the painter
 * drew. ShapesOfSvg walks the document with a stream reader and skips the root svg element. Each
 * other start element gets its stroke and fill from ReadStroke, then its own geometry by element
 * name. Texts may go through ReadUpright. An unknown element, an unexpected text transform or a
 * parse error discards every shape read so far.
 */
#include "tests/uiplot/svgshapes.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace plottest {
namespace {

qreal Number(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1String(name)).toDouble();
}

void ReadStroke(const QXmlStreamAttributes& attributes, Shape& shape) {
  shape.stroked = attributes.hasAttribute(QLatin1String("stroke"));
  if (shape.stroked) {
    shape.strokeColour = QColor(attributes.value(QLatin1String("stroke")).toString());
    shape.strokeWidth = Number(attributes, "stroke-width");
  }
  // A missing dasharray gives an empty string and so no dash; "4 2" gives the lengths 4 and 2,
  // runs of spaces being skipped.
  const QString dash = attributes.value(QLatin1String("stroke-dasharray")).toString();
  for (const QString& length : dash.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    shape.dash << length.toDouble();
  }
  const QString fill = attributes.value(QLatin1String("fill")).toString();
  // An absent fill and an explicit "none" both leave the shape unfilled, so fillColour stays
  // invalid for them.
  shape.filled = !fill.isEmpty() && fill != QLatin1String("none");
  if (shape.filled) shape.fillColour = QColor(fill);
}

// "translate(x y) rotate(-90)", the only transform the writer uses.
bool ReadUpright(const QString& transform, QPointF& at) {
  // Static so the pattern is compiled once; anchored at both ends, so any extra transform, or
  // another angle, fails to match.
  static const QRegularExpression kUpright(
      QStringLiteral(R"(^translate\(([-0-9.]+) ([-0-9.]+)\) rotate\(-90\)$)"));
  const QRegularExpressionMatch match = kUpright.match(transform);
  if (!match.hasMatch()) return false;
  // For "translate(10 20) rotate(-90)" the anchor becomes (10, 20), replacing the x and y
  // attributes the caller read.
  at = QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
  return true;
}

}  // namespace

std::vector<Shape> ShapesOfSvg(const QByteArray& svg, QString* error) {
  std::vector<Shape> shapes;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    // Only opening tags start a shape; end tags, character data and comments fall through, and the
    // loop ends at the document end or at the first parse error.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    // The root carries no shape; its children are read at any depth because the reader walks every
    // element in turn.
    if (name == QLatin1String("svg")) continue;
    const QXmlStreamAttributes a = xml.attributes();
    Shape shape;
    ReadStroke(a, shape);
    if (name == QLatin1String("line")) {
      shape.kind = Shape::Kind::Line;
      // The order of points is x1,y1 then x2,y2, matching Shape's convention for lines.
      shape.points << QPointF(Number(a, "x1"), Number(a, "y1"))
                   << QPointF(Number(a, "x2"), Number(a, "y2"));
    } else if (name == QLatin1String("polyline")) {
      shape.kind = Shape::Kind::Polyline;
      const QString points = a.value(QLatin1String("points")).toString();
      // "0,0 10,5" yields (0,0) and (10,5); a pair without a comma gets y 0, because value(1) of a
      // one-item list is empty.
      for (const QString& pair : points.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        shape.points << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
      }
    } else if (name == QLatin1String("rect")) {
      shape.kind = Shape::Kind::Rect;
      const QPointF topLeft(Number(a, "x"), Number(a, "y"));
      // x 2, y 3, width 4, height 5 gives (2,3) and (6,8), the two corners Shape expects for
      // rects.
      shape.points << topLeft << topLeft + QPointF(Number(a, "width"), Number(a, "height"));
    } else if (name == QLatin1String("circle")) {
      shape.kind = Shape::Kind::Circle;
      shape.points << QPointF(Number(a, "cx"), Number(a, "cy"));
      shape.radius = Number(a, "r");
    } else if (name == QLatin1String("text")) {
      shape.kind = shape.stroked ? Shape::Kind::OutlinedText : Shape::Kind::Text;
      QPointF at(Number(a, "x"), Number(a, "y"));
      const QString transform = a.value(QLatin1String("transform")).toString();
      // The assignment both records whether the text is upright and tests it; a text with no
      // transform keeps upright false and is accepted.
      if (!transform.isEmpty() && !(shape.upright = ReadUpright(transform, at))) {
        if (error) *error = QStringLiteral("unexpected transform ") + transform;
        return {};
      }
      shape.points << at;
      shape.fontSize = Number(a, "font-size");
      shape.bold = a.value(QLatin1String("font-weight")) == QLatin1String("bold");
      shape.anchor = a.value(QLatin1String("text-anchor")).toString();
      // Reads the text content and consumes the element's end tag, so the loop resumes after the
      // text element.
      shape.text = xml.readElementText();
    } else {
      if (error) *error = QStringLiteral("unexpected element ") + name;
      return {};
    }
    shapes.push_back(shape);
  }
  // A truncated or malformed document ends the loop early with an error set; the shapes gathered
  // before it are dropped.
  if (xml.hasError()) {
    if (error) *error = xml.errorString();
    return {};
  }
  return shapes;
}

}  // namespace plottest
