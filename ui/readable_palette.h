// Text that reads against its ground: the contrast of two colours (relative luminance, as the
// accessibility guidelines define it) and a palette whose text roles all reach 4.5:1.
#pragma once

#include <QColor>
#include <QPalette>

namespace vistra {

// The least contrast of any text against its ground.
inline constexpr double kLeastTextContrast = 4.5;

// Relative luminance of a colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The text roles and the grounds they are drawn on.
struct TextRolePair {
  QPalette::ColorRole text;
  QPalette::ColorRole ground;
};
inline constexpr TextRolePair kTextRolePairs[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::Text, QPalette::AlternateBase},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
    {QPalette::Link, QPalette::Window},
    {QPalette::Link, QPalette::Base},
    {QPalette::LinkVisited, QPalette::Base},
    {QPalette::PlaceholderText, QPalette::Base},
};

// The palette with every text role of its active and inactive groups moved towards black or
// white, and its ground after it where the text alone cannot get there, until each pair reaches
// the least contrast; pairs that already do are left alone. Disabled text stays as it is: a
// control that takes no input is not read.
QPalette ReadablePalette(QPalette palette);

}  // namespace vistra
