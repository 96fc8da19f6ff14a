#include "app/StartSheet.h"

#include "shared/InterfaceTexts.h"
#include "shared/Version.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace tabrix {

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kDeepTeal(0x00, 0x5a, 0x70);
const QColor kOrange(0xf0, 0x8c, 0x28);

// Every text on the card goes through here: centred, wrapped, sized in pixels and coloured through
// the palette.
QLabel* label(QWidget* parent, const char* name, const QString& text, int pixelSize, const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// One page of the open book: a sheet whose outer edge curls up a little, with a few lines of text.
void drawPage(QPainter& p, const QRectF& r, bool left) {
    QPainterPath page;
    const qreal spine = left ? r.right() : r.left();
    const qreal outer = left ? r.left() : r.right();
    page.moveTo(spine, r.top() + r.height() * 0.08);
    page.cubicTo(spine + (outer - spine) * 0.35, r.top() - r.height() * 0.02, outer - (outer - spine) * 0.15,
                 r.top(), outer, r.top() + r.height() * 0.04);
    page.lineTo(outer, r.bottom() - r.height() * 0.04);
    page.cubicTo(outer - (outer - spine) * 0.15, r.bottom() - r.height() * 0.08,
                 spine + (outer - spine) * 0.35, r.bottom() - r.height() * 0.06, spine, r.bottom());
    page.closeSubpath();
    p.setPen(QPen(kDeepTeal, r.width() * 0.025));
    p.setBrush(Qt::white);
    p.drawPath(page);

    // Four grey rules sit at 30, 44, 58 and 72 percent of the height, running from 18% to 82% of
    // the way out from the spine. The last stops at 55%, like the end of a paragraph.
    p.setPen(QPen(QColor(0xa8, 0xc8, 0xcc), r.height() * 0.035, Qt::SolidLine, Qt::RoundCap));
    const qreal from = spine + (outer - spine) * 0.18, to = spine + (outer - spine) * 0.82;
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + r.height() * (0.30 + 0.14 * i);
        const qreal end = i == 3 ? spine + (outer - spine) * 0.55 : to;
        p.drawLine(QPointF(from, y), QPointF(end, y));
    }
}

// The picture of the start sheet: an open book, drawn when it shows, sharp on any screen.
class StartPicture : public QWidget {
  public:
    explicit StartPicture(int width, QWidget* parent) : QWidget(parent) {
        // The height is three quarters of the width, by integer division: a width of 150 gives 150
        // by 112.
        setFixedSize(width, width * 3 / 4);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, width(), height());
    }

  private:
    static void draw(QPainter& p, int width, int height);
};

// The pages rectangle is the cover narrowed by 5% of the width on each side, raised 8% of the
// height above the cover's top and ending 7% above its bottom, so the pages stand up out of the
// cover. mid splits it into the two halves.
void StartPicture::draw(QPainter& p, int width, int height) {
    // The cover behind the pages.
    const QRectF cover(width * 0.04, height * 0.14, width * 0.92, height * 0.74);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawRoundedRect(cover, width * 0.05, width * 0.05);

    const QRectF pages = cover.adjusted(width * 0.05, -height * 0.08, -width * 0.05, -height * 0.07);
    const qreal mid = pages.center().x();
    drawPage(p, QRectF(pages.left(), pages.top(), mid - pages.left(), pages.height()), true);
    drawPage(p, QRectF(mid, pages.top(), pages.right() - mid, pages.height()), false);

    // A bookmark ribbon hanging out of the book.
    QPainterPath ribbon;
    // The ribbon starts 10% of the height inside the pages and hangs 25% down, with a V notch cut
    // 5% back. For a height of 112 its points reach about 107.
    const qreal rw = width * 0.07, top = pages.bottom() - height * 0.10;
    ribbon.moveTo(mid + width * 0.10, top);
    ribbon.lineTo(mid + width * 0.10 + rw, top);
    ribbon.lineTo(mid + width * 0.10 + rw, top + height * 0.25);
    ribbon.lineTo(mid + width * 0.10 + rw / 2, top + height * 0.20);
    ribbon.lineTo(mid + width * 0.10, top + height * 0.25);
    ribbon.closeSubpath();
    p.setBrush(kOrange);
    p.drawPath(ribbon);
}

// The white card the start sheet's contents sit on.
class StartCard : public QFrame {
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xcf, 0xdf, 0xe2));
        p.setBrush(Qt::white);
        // The half-pixel inset lets the one-pixel antialiased border land on pixel centres instead
        // of being clipped at the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

} // namespace

QWidget* makeStartSheet() {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("startSheet"));
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(24, 24, 24, 24);
    // Stretches of 2 above and 3 below split the spare height two to three, so the card sits above
    // the centre.
    outer->addStretch(2);

    auto* card = new StartCard(sheet);
    card->setObjectName(QStringLiteral("startcard"));
    card->setMinimumWidth(420);
    card->setMaximumWidth(560);
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(36, 24, 36, 20);
    v->setSpacing(6);

    // At 150 wide this paints a 150 by 112 picture.
    auto* picture = new StartPicture(150, card);
    // Not "Image2": a page editor has a picture of that name.
    picture->setObjectName(QStringLiteral("startPicture"));
    v->addWidget(picture, 0, Qt::AlignHCenter);

    auto* name = label(card, "programName", QStringLiteral("Tabrix"), 44, kTeal);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    name->setFont(nameFont);
    v->addWidget(name);
    v->addWidget(
        label(card, "programDescription", interfaceText(entries::ProgramDescription), 19, kDeepTeal));
    v->addSpacing(14);

    // The interface language, centred under the title.
    auto* languages = new QComboBox(card);
    languages->setObjectName(QStringLiteral("languageList"));
    // Wide enough for the longest language name; measuring the items instead would build the
    // drop-down list at start-up.
    languages->setMinimumWidth(200);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(languages);
    row->addStretch(1);
    v->addLayout(row);
    v->addSpacing(14);

    const QColor grey(0x55, 0x60, 0x66);
    v->addWidget(label(card, "versionLabel", QString::fromUtf8(kVersionText), 12, grey));
    v->addWidget(label(card, "copyright", QStringLiteral("\u00a9 The Tabrix authors"), 12, grey));
    v->addWidget(label(card, "translationCredit", interfaceText(entries::TranslationCredit), 12, grey));

    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    // A stretch of 3 against 1 on each side asks for three fifths of the row, held between the 420
    // and 560 width limits.
    centre->addWidget(card, 3);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(3);
    return sheet;
}

} // namespace tabrix
