#include "ui/readable_palette.h"

#include <algorithm>
#include <cmath>

namespace vistra {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Towards(const QColor& from, const QColor& to, double share) {
  auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()), from.alpha());
}

// The first step from colour towards the end that reaches the least contrast against fixed;
// the end itself when none does.
QColor MovedUntilReadable(const QColor& colour, const QColor& fixed, const QColor& end) {
  for (int step = 1; step <= 20; ++step) {
    const QColor moved = Towards(colour, end, step / 20.0);
    if (ContrastRatio(moved, fixed) >= kLeastTextContrast) return moved;
  }
  return end;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette ReadablePalette(QPalette palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const TextRolePair& pair : kTextRolePairs) {
      QColor text = palette.color(group, pair.text);
      QColor ground = palette.color(group, pair.ground);
      if (ContrastRatio(text, ground) >= kLeastTextContrast) continue;
      // Text goes the way that leaves its ground behind: darker on a light ground, lighter on
      // a dark one.
      const bool lightGround = RelativeLuminance(ground) > RelativeLuminance(text);
      const QColor textEnd = lightGround ? QColor(Qt::black) : QColor(Qt::white);
      text = MovedUntilReadable(text, ground, textEnd);
      if (ContrastRatio(text, ground) < kLeastTextContrast) {
        ground =
            MovedUntilReadable(ground, text, lightGround ? QColor(Qt::white) : QColor(Qt::black));
      }
      palette.setColor(group, pair.text, text);
      palette.setColor(group, pair.ground, ground);
    }
  }
  return palette;
}

}  // namespace vistra
