#include "ui/about_box.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

#include "players/dialog_support.h"
#include "ui/link_panel.h"
#include "ui/pictures.h"
#include "ui/readable_palette.h"

namespace vistra {

namespace {

constexpr QSize kClientSize{482, 163};
constexpr int kRightMargin = 8;
// The title, the largest type, keeps a wider margin so that it stands clear of the edge.
constexpr int kTitleRightMargin = 14;
// Between the letters and their outline.
constexpr double kEngravingContrast = 7.0;

// The largest serif font whose character cell (ascent + descent) is at most cellHeight pixels.
QFont CellFont(int cellHeight, int weight, int stretch = QFont::Unstretched) {
  QFont font("serif");
  font.setStyleHint(QFont::Serif);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setStretch(stretch);
  int size = cellHeight;
  for (; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= cellHeight) break;
  }
  return font;
}

// Text whose character cell has its top-left corner at origin, drawn in the highlight colour
// inside a one-pixel outline of the shadow colour and over a drop shadow (two pixels deep for
// large type): the outline keeps the light letters' shape on a light face, the highlight keeps
// them apart from a dark one.
void DrawEngraved(QPainter& p, const QFont& font, QPointF origin, const QString& text, qreal xScale,
                  const QColor& highlight, const QColor& shadow) {
  const QFontMetricsF metrics(font);
  const int depth = metrics.height() > 40 ? 2 : 1;
  p.save();
  // The outline may reach a pixel left of the text's cell, no further.
  p.setClipRect(QRectF(origin.x() - 1, 0, p.device()->width(), p.device()->height()),
                Qt::IntersectClip);
  p.setFont(font);
  p.translate(origin.x(), origin.y() + metrics.ascent());
  p.scale(xScale, 1.0);
  p.setPen(shadow);
  for (int d = depth; d >= 2; --d) p.drawText(QPointF(d / xScale, d), text);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx != 0 || dy != 0) p.drawText(QPointF(dx / xScale, dy), text);
    }
  }
  p.setPen(highlight);
  p.drawText(QPointF(0, 0), text);
  p.restore();
}

// The text's highlight and outline: the palette's light and shadow colours, the light one made
// lighter and then the shadow darker until the letters stand out from their outline (a dark
// palette's light colour can be a dim grey, a light palette's shadow a middle one).
struct Engraving {
  QColor highlight;
  QColor shadow;
};

Engraving EngravingColours(const QPalette& palette) {
  auto towards = [](const QColor& c, int end) {
    return QColor((c.red() * 3 + end) / 4, (c.green() * 3 + end) / 4, (c.blue() * 3 + end) / 4);
  };
  Engraving e{palette.color(QPalette::Light), palette.color(QPalette::Shadow)};
  for (int step = 0; step < 20 && ContrastRatio(e.highlight, e.shadow) < kEngravingContrast;
       ++step) {
    e.highlight = towards(e.highlight, 255);
  }
  for (int step = 0; step < 20 && ContrastRatio(e.highlight, e.shadow) < kEngravingContrast;
       ++step) {
    e.shadow = towards(e.shadow, 0);
  }
  return e;
}

}  // namespace

// The box's texts; in Russian they stand in English as the box always had them.
QString TForm3::Title() { return tr("Vistra Game"); }
//: The About box's version line, misspelt in Russian as the box always had it; correct it here.
QString TForm3::Version() { return tr("Vesion 1.0"); }
QStringList TForm3::Credits() {
  return {tr("Code and art © 2026 the Vistra authors"), tr("Built with C++ and Qt 6")};
}

void TForm3::Retranslate() {
  setWindowTitle(tr("About"));
  setAccessibleName(windowTitle());
  const QStringList credits = Credits();
  setAccessibleDescription(
      QString("%1. %2. %3. %4.").arg(Title(), Version(), credits[0], credits[1]));
  Panel1->SetCaption(tr("News on web page"));
  Panel2->SetCaption(tr("Mail to me"));
  update();
}

void TForm3::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  // The box takes the keys itself: it has no control that could.
  setFocusPolicy(Qt::StrongFocus);

  QFont panelFont = font();
  panelFont.setPixelSize(11);
  panelFont.setUnderline(true);

  Panel1 = new TLinkPanel(QString(), kWebPageUrl, this);
  Panel1->setObjectName("Panel1");
  Panel1->setFont(panelFont);
  Panel1->setGeometry(224, 144, 105, 17);
  Panel2 = new TLinkPanel(QString(), kMailUrl, this);
  Panel2->setObjectName("Panel2");
  Panel2->setFont(panelFont);
  Panel2->setGeometry(352, 144, 105, 17);
  Retranslate();
  connect(Panel1, &TLinkPanel::Clicked, this, [this] { Panel1Click(); });
  connect(Panel2, &TLinkPanel::Clicked, this, [this] { Panel2Click(); });

  opener_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  // Centred at every showing; Enter and Escape close it like any other key (keyPressEvent).
  FixedDialogRules rules;
  rules.client = kClientSize;
  rules.enter = DialogKey::Dialog;
  rules.escape = DialogKey::Dialog;
  MakeFixedDialog(this, std::move(rules));
}

TForm3::~TForm3() = default;

void TForm3::SetLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }

// Whether the system could open the link is not the box's business.
void TForm3::Panel1Click() { opener_(kWebPageUrl); }
void TForm3::Panel2Click() { opener_(kMailUrl); }

void TForm3::paintEvent(QPaintEvent* /*event*/) {
  const QColor face = palette().color(QPalette::Window);
  const QColor shadow = palette().color(QPalette::Dark);
  const Engraving engraving = EngravingColours(palette());
  const QColor highlight = engraving.highlight;
  const QColor textShadow = engraving.shadow;

  QPainter p(this);
  p.fillRect(rect(), face);
  DrawPicture(p, kLogoPicture, QPoint(1, 1));

  // The engraved rules: 1-pixel lines whose end points are not drawn.
  p.fillRect(QRect(QPoint(191, 1), QPoint(191, 159)), shadow);
  p.fillRect(QRect(QPoint(192, 1), QPoint(192, 159)), highlight);
  p.fillRect(QRect(QPoint(240, 85), QPoint(449, 85)), shadow);
  p.fillRect(QRect(QPoint(240, 86), QPoint(449, 86)), highlight);

  p.setRenderHint(QPainter::TextAntialiasing);
  const int right = kClientSize.width() - kRightMargin;

  QFont creditFont = CellFont(13, QFont::Normal);
  const QFontMetricsF creditMetrics(creditFont);
  qreal y = 4;
  for (const QString& text : Credits()) {
    const qreal x = right - creditMetrics.horizontalAdvance(text);
    DrawEngraved(p, creditFont, QPointF(x, y), text, 1.0, highlight, textShadow);
    y += creditMetrics.height();
  }

  // The title's cell is 56 pixels high and its characters 25 wide on average, narrowed further
  // when that would run past the box's right edge; a condensed face narrows it best.
  const QFont titleFont = CellFont(56, QFont::Black, QFont::Condensed);
  const QFontMetricsF titleMetrics(titleFont);
  const QPointF titleOrigin(220, 35);
  qreal xScale = 25.0 / titleMetrics.averageCharWidth();
  const qreal room = kClientSize.width() - kTitleRightMargin - titleOrigin.x();
  const QString title = Title();
  const qreal width = titleMetrics.horizontalAdvance(title) * xScale;
  if (width > room) xScale *= room / width;
  DrawEngraved(p, titleFont, titleOrigin, title, xScale, highlight, textShadow);

  QFont versionFont = CellFont(24, QFont::Light);
  versionFont.setUnderline(true);
  DrawEngraved(p, versionFont, QPointF(295, 95), Version(), 1.0, highlight, textShadow);
}

bool TForm3::event(QEvent* event) {
  // Any key closes the box, so no key may be taken as a shortcut before it arrives.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  event->accept();
  accept();
}

}  // namespace vistra
