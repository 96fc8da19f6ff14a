/*
 * Draws each program icon as vector shapes on a 24-unit grid and wraps it in a QIcon whose engine
 * paints at any requested size. programIcon makes a ShapeIconEngine for one ProgramIcon. When Qt
 * asks for a pixmap, scaledPixmap looks it up in the shared QPixmapCache by icon, pixel size and
 * disabled state, and only on a miss paints it through paint. paint centres the largest square
 * that fits the target, scales the grid onto it and calls draw with the normal or the grey
 * disabled Palette. draw switches on the icon and builds it from the Pen helpers.
 */
#include "shared/ProgramIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

namespace tabrix {

namespace {

// Every icon is drawn on a 24 x 24 grid and scaled to the size asked for.
constexpr qreal kGrid = 24.0;

// The colours of the icons; a disabled icon draws every part in one grey.
struct Palette {
    // The colours of a normal icon: a default-constructed Palette is the normal one, which paint
    // uses for every mode except Disabled.
    QColor ink{0x37, 0x47, 0x4f};
    QColor paper{Qt::white};
    QColor teal{0x00, 0x80, 0x80};
    QColor green{0x2e, 0x9d, 0x4f};
    QColor blue{0x1e, 0x6f, 0xd9};
    QColor lightBlue{0xdf, 0xe9, 0xf7};
    QColor red{0xd8, 0x43, 0x43};
    QColor folder{0xf6, 0xc3, 0x44};
    QColor folderBack{0xe0, 0xa5, 0x26};
    QColor metal{0xcf, 0xd8, 0xdc};

    // Builds the disabled palette from the normal one. The six strong colours become one mid grey,
    // the three light fills one pale grey and the paper a near-white, so an icon keeps its light
    // and dark areas but loses its hues.
    static Palette disabled() {
        Palette p;
        const QColor grey(0xb4, 0xb4, 0xb4);
        for (QColor* c : {&p.ink, &p.teal, &p.green, &p.blue, &p.red, &p.folderBack})
            *c = grey;
        for (QColor* c : {&p.lightBlue, &p.folder, &p.metal})
            *c = QColor(0xe6, 0xe6, 0xe6);
        p.paper = QColor(0xf4, 0xf4, 0xf4);
        return p;
    }
};

// Drawing helpers over one painter and one palette, both held by reference, so both must outlive
// the Pen; draw makes one on the stack per icon. Each style call (stroke, fill, solid) sets the
// pen and the brush together, so a shape never inherits the brush or pen of an earlier shape.
class Pen {
  public:
    Pen(QPainter& p, const Palette& c) : p_(p), c_(c) {}

    // Outline only, with round caps and joins. The brush is cleared, so a closed shape drawn next
    // stays hollow.
    void stroke(const QColor& colour, qreal width = 1.4) {
        QPen pen(colour, width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    // A filled shape with an outline; width 1.2 is thinner than the default stroke of 1.4.
    void fill(const QColor& colour, const QColor& outline, qreal width = 1.2) {
        stroke(outline, width);
        p_.setBrush(colour);
    }
    // Filled with no pen, so the shape covers exactly its geometry with no outline width added.
    void solid(const QColor& colour) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(colour);
    }
    // The initializer_list's elements are contiguous, so begin() serves as the point array
    // QPainter expects.
    void polygon(std::initializer_list<QPointF> points) {
        p_.drawPolygon(points.begin(), int(points.size()));
    }
    void polyline(std::initializer_list<QPointF> points) {
        p_.drawPolyline(points.begin(), int(points.size()));
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void circle(qreal cx, qreal cy, qreal r) { p_.drawEllipse(QPointF(cx, cy), r, r); }
    // A round of 0 or less draws square corners.
    void rect(qreal x, qreal y, qreal w, qreal h, qreal round = 0) {
        if (round > 0)
            p_.drawRoundedRect(QRectF(x, y, w, h), round, round);
        else
            p_.drawRect(QRectF(x, y, w, h));
    }
    void path(const QPainterPath& path) { p_.drawPath(path); }

    // A sheet of paper with a folded corner, its lines optional.
    void page(qreal x, qreal y, qreal w, qreal h, bool lines) {
        // With NewPage's page(4, 2, 14, 19), fold is 4.9: the body cuts the corner from (13.1, 2)
        // to (18, 6.9), the second polyline traces the flap, and the ruled lines fall at y 9.9,
        // 12.9, 15.9 and 18.9, stopping before y + h − 2 = 19.
        const qreal fold = w * 0.35;
        fill(c_.paper, c_.ink);
        polygon({{x, y}, {x + w - fold, y}, {x + w, y + fold}, {x + w, y + h}, {x, y + h}});
        stroke(c_.ink, 1.0);
        polyline({{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}});
        if (lines)
            for (qreal ly = y + fold + 3; ly < y + h - 2; ly += 3)
                line(x + 2.5, ly, x + w - 2.5, ly);
    }
    // A folder seen from the front, closed.
    void folder(qreal top) {
        // The back with its tab is drawn first and the front panel over it. The front runs from
        // top + 4.5 down to the fixed bottom 21, so folder(4) gets a front 12.5 high and Import's
        // folder(9) one 7.5 high, leaving room above for the arrow.
        fill(c_.folderBack, c_.folderBack.darker(125));
        polygon({{2, top}, {9, top}, {11, top + 2.5}, {22, top + 2.5}, {22, 21}, {2, 21}});
        fill(c_.folder, c_.folderBack.darker(125));
        rect(2, top + 4.5, 20, 21 - top - 4.5, 1);
    }
    // A "+" in a green disc: something new.
    void plusBadge(qreal cx, qreal cy) {
        // The paper-coloured outline separates the radius-5 badge from the shape it overlaps; the
        // arms reach 2.6 from the centre.
        fill(c_.green, c_.paper, 1.2);
        circle(cx, cy, 5);
        stroke(c_.paper, 1.8);
        line(cx - 2.6, cy, cx + 2.6, cy);
        line(cx, cy - 2.6, cx, cy + 2.6);
    }
    // A disc of radius 10 at the grid centre, the base of Publish, Help and PageProperties.
    void disc(const QColor& colour) {
        solid(colour);
        circle(12, 12, 10);
    }
    // Both diagonals of the square from (from, from) to (to, to).
    void cross(const QColor& colour, qreal from, qreal to, qreal width) {
        stroke(colour, width);
        line(from, from, to, to);
        line(to, from, from, to);
    }

  private:
    QPainter& p_;
    const Palette& c_;
};

// Coordinates are grid units, since paint has already scaled the painter; (12, 12) is the centre
// of the icon's square.
void draw(ProgramIcon which, QPainter& painter, const Palette& c) {
    Pen d(painter, c);
    switch (which) {
    case ProgramIcon::NewBook: {
        // A closed book, its spine to the left.
        d.fill(c.teal, c.teal.darker(140));
        d.rect(4, 2.5, 14, 19, 1.5);
        d.solid(c.paper);
        d.rect(7.5, 6, 8, 2.2);
        d.stroke(c.teal.darker(140), 1.0);
        d.line(6.5, 3, 6.5, 21);
        d.plusBadge(17.5, 17.5);
        break;
    }
    case ProgramIcon::Open: {
        d.fill(c.folderBack, c.folderBack.darker(125));
        d.polygon({{2, 4}, {9, 4}, {11, 6.5}, {20, 6.5}, {20, 10}, {2, 10}});
        d.rect(2, 6, 18, 14);
        d.fill(c.folder, c.folderBack.darker(125));
        d.polygon({{2, 20.5}, {6, 10}, {23, 10}, {19, 20.5}});
        break;
    }
    case ProgramIcon::Preferences: {
        // Three sliders.
        const qreal knobs[] = {8, 16, 11};
        for (int i = 0; i < 3; ++i) {
            const qreal y = 5.5 + i * 6.5;
            d.stroke(c.ink, 1.6);
            d.line(3, y, 21, y);
            d.fill(c.teal, c.paper, 1.2);
            d.circle(knobs[i], y, 2.8);
        }
        break;
    }
    case ProgramIcon::Save: {
        d.fill(c.blue, c.blue.darker(130));
        d.polygon({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}});
        d.solid(c.lightBlue);
        d.rect(7, 3.6, 9, 6);
        d.solid(c.blue);
        d.rect(12.5, 4.6, 2, 4);
        d.solid(c.paper);
        d.rect(6, 13, 12, 8);
        d.stroke(c.metal.darker(140), 0.8);
        d.line(8, 16, 16, 16);
        d.line(8, 18.5, 16, 18.5);
        break;
    }
    case ProgramIcon::Publish: {
        d.disc(c.green);
        d.solid(c.paper);
        d.polygon({{5.5, 10.5}, {12.5, 10.5}, {12.5, 6}, {19, 12}, {12.5, 18}, {12.5, 13.5}, {5.5, 13.5}});
        break;
    }
    case ProgramIcon::Pages: {
        for (int i = 0; i < 4; ++i) {
            // i = 0..3 gives the squares at (3, 3), (13, 3), (3, 13) and (13, 13); only the first,
            // top-left, is teal.
            const qreal x = 3 + (i % 2) * 10, y = 3 + (i / 2) * 10;
            if (i == 0)
                d.fill(c.teal, c.teal.darker(140));
            else
                d.fill(c.paper, c.ink);
            d.rect(x, y, 8, 8, 1);
        }
        break;
    }
    case ProgramIcon::Import: {
        d.folder(9);
        d.solid(c.green);
        d.rect(10.5, 1.5, 3, 8);
        d.polygon({{6.5, 8.5}, {17.5, 8.5}, {12, 15}});
        break;
    }
    case ProgramIcon::Help: {
        d.disc(c.blue);
        QPainterPath q;
        q.moveTo(8.6, 8.6);
        // The hook of the question mark. A line first joins (8.6, 8.6) to the arc's start at the
        // left of the 6.8 x 7 rectangle, a −270-degree sweep turns three quarters round, and the
        // stem then drops to (12, 13.6). The dot sits below at y 17.4.
        q.arcTo(QRectF(8.6, 5, 6.8, 7), 180, -270);
        q.lineTo(12, 13.6);
        d.stroke(c.paper, 2.3);
        d.path(q);
        d.solid(c.paper);
        d.circle(12, 17.4, 1.5);
        break;
    }
    case ProgramIcon::Close:
        d.cross(c.ink, 6, 18, 2.2);
        break;
    case ProgramIcon::PageList: {
        for (int i = 0; i < 4; ++i) {
            const qreal y = 5 + i * 4.7;
            d.solid(c.teal);
            d.circle(5, y, 1.6);
            d.stroke(c.ink, 1.6);
            d.line(9, y, 21, y);
        }
        break;
    }
    case ProgramIcon::Clone:
        d.page(9, 2, 12, 15, false);
        d.page(3, 7, 12, 15, true);
        break;
    case ProgramIcon::NewPage:
        d.page(4, 2, 14, 19, true);
        d.plusBadge(17.5, 17.5);
        break;
    case ProgramIcon::First:
    case ProgramIcon::Last:
    case ProgramIcon::Back:
    case ProgramIcon::Forward: {
        // First is the back arrow with a bar and Last is the forward one with a bar; Back and
        // Forward have no bar.
        const bool forward = which == ProgramIcon::Forward || which == ProgramIcon::Last;
        const bool bar = which == ProgramIcon::First || which == ProgramIcon::Last;
        // Drawn pointing back, mirrored for forward.
        painter.save();
        if (forward) {
            // The flip maps x to 24 − x, so the back triangle's tip at x 6.5 lands at 17.5. save
            // and restore keep the flip to this icon.
            painter.translate(kGrid, 0);
            painter.scale(-1, 1);
        }
        d.solid(c.teal);
        if (bar) {
            d.rect(5, 5.5, 2.6, 13, 0.8);
            d.polygon({{19, 5.5}, {19, 18.5}, {9, 12}});
        } else {
            d.polygon({{16.5, 5}, {16.5, 19}, {6.5, 12}});
        }
        painter.restore();
        break;
    }
    case ProgramIcon::Delete: {
        d.stroke(c.ink, 1.6);
        d.line(4, 6, 20, 6);
        d.stroke(c.ink, 1.3);
        d.rect(9.5, 3, 5, 3);
        d.fill(c.metal, c.ink);
        d.polygon({{6, 7.5}, {18, 7.5}, {17, 21}, {7, 21}});
        d.stroke(c.ink, 1.0);
        // Three ribs down the can's body.
        for (qreal x : {9.5, 12.0, 14.5})
            d.line(x, 10, x, 18.5);
        break;
    }
    case ProgramIcon::Play:
        d.fill(c.green, c.green.darker(130));
        d.polygon({{7, 4.5}, {7, 19.5}, {19.5, 12}});
        break;
    case ProgramIcon::Stop:
        d.fill(c.ink, c.ink);
        d.rect(6.5, 6.5, 11, 11, 1.5);
        break;
    case ProgramIcon::Refresh: {
        QPainterPath arc;
        // arcMoveTo places the start at 60 degrees without drawing, so the path has no line from
        // the origin. The 280-degree sweep leaves an 80-degree gap at the upper right, where the
        // arrow head sits.
        arc.arcMoveTo(QRectF(4.5, 4.5, 15, 15), 60);
        arc.arcTo(QRectF(4.5, 4.5, 15, 15), 60, 280);
        d.stroke(c.teal, 2.4);
        d.path(arc);
        // The arrow head at the start of the arc, pointing along it.
        d.solid(c.teal);
        d.polygon({{12.2, 2.6}, {18.8, 3.6}, {15.6, 9.4}});
        break;
    }
    case ProgramIcon::Remove:
        d.cross(c.red, 7.5, 16.5, 2.0);
        break;
    case ProgramIcon::PageProperties: {
        d.disc(c.blue);
        d.solid(c.paper);
        d.circle(12, 7, 1.6);
        d.stroke(c.paper, 2.5);
        d.line(12, 10.6, 12, 17.5);
        break;
    }
    case ProgramIcon::PassOn:
        d.solid(c.teal);
        d.polygon({{3.5, 6}, {3.5, 18}, {12, 12}});
        d.polygon({{12, 6}, {12, 18}, {20.5, 12}});
        break;
    case ProgramIcon::Warning: {
        d.fill(c.folder, c.folderBack.darker(130));
        d.polygon({{12, 2.5}, {22, 20.5}, {2, 20.5}});
        d.stroke(c.ink, 2.2);
        d.line(12, 8.5, 12, 14);
        d.solid(c.ink);
        d.circle(12, 17.3, 1.3);
        break;
    }
    case ProgramIcon::Apply:
        d.stroke(c.green, 3.2);
        d.polyline({{4, 12.5}, {9.5, 18}, {20, 6}});
        break;
    case ProgramIcon::Browser: {
        d.fill(c.lightBlue, c.blue, 1.4);
        d.circle(12, 12, 9.5);
        d.stroke(c.blue, 1.1);
        // Drawn on the painter directly because Pen::circle only makes circles: a meridian 4 wide
        // and 9.5 tall.
        painter.drawEllipse(QPointF(12, 12), 4, 9.5);
        d.line(2.5, 12, 21.5, 12);
        d.line(4.2, 7.5, 19.8, 7.5);
        d.line(4.2, 16.5, 19.8, 16.5);
        break;
    }
    case ProgramIcon::File:
        d.page(5, 2, 14, 20, true);
        break;
    case ProgramIcon::Folder:
        d.folder(4);
        break;
    case ProgramIcon::ResizePicture: // a landscape photo with a corner being pulled
        d.fill(c.lightBlue, c.ink, 1.2);
        d.rect(2.5, 4.5, 15, 12);
        d.solid(c.green);
        d.polygon({{3.1, 15.9}, {8, 9.5}, {11.5, 13.5}, {13.5, 11.5}, {16.9, 15.9}});
        d.solid(c.folder);
        d.circle(13.5, 8, 1.7);
        d.stroke(c.blue, 1.8);
        d.line(15.5, 14.5, 21.5, 20.5);
        d.polyline({{21.5, 16}, {21.5, 20.5}, {17, 20.5}});
        break;
    }
}

// The engine behind every program icon. It holds only the icon's id, so clone and the cache key
// need nothing else.
class ShapeIconEngine : public QIconEngine {
  public:
    explicit ShapeIconEngine(ProgramIcon which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Example: for a 32 x 24 target, side is 24, the origin moves to (4, 0) and the scale is
        // 1; for 48 x 48 the scale is 2.
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / kGrid, side / kGrid);
        // Both palettes are built at the first paint and shared by every engine.
        static const Palette normal;
        static const Palette disabled = Palette::disabled();
        draw(which_, *painter, mode == QIcon::Disabled ? disabled : normal);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // Example: a 16 x 16 request at scale 2 is painted on 32 x 32 pixels.
        const QSize pixels = size * scale;
        // Modes other than Disabled share one key, because paint draws them alike.
        const QString key = QStringLiteral("tabrix-icon-%1-%2x%3-%4")
                                .arg(int(which_))
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(mode == QIcon::Disabled ? 1 : 0);
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        pm = QPixmap(pixels);
        // A new pixmap's content is undefined, so it is cleared to transparent and the parts
        // outside the shapes stay see-through.
        pm.fill(Qt::transparent);
        {
            // The painter is scoped so that it ends before the pixmap is cached.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), pixels), mode, state);
        }
        // With the ratio set, a 32-pixel pixmap made at scale 2 is laid out as 16 units.
        pm.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pm);
        return pm;
    }

    // The shapes draw at any size, so the requested size is returned unchanged.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new ShapeIconEngine(which_); }
    QString key() const override { return QStringLiteral("tabrix-shapes"); }

  private:
    ProgramIcon which_;
};

} // namespace

// The QIcon takes ownership of the engine.
QIcon programIcon(ProgramIcon which) {
    return QIcon(new ShapeIconEngine(which));
}

} // namespace tabrix
