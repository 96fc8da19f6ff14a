/*
 * Looks up each page type's binding table and supplies parts that several panels share: a preview
 * area that grows, frames painted in a swatch's colour, and numbered blank squares. typeSpec
 * builds the tables once, on its first call, and from then on returns pointers into that one
 * static array. Each preview area gets an AreaFitter, an event filter on the area and on its child
 * widgets. It refits the area after a child moves, resizes, shows, hides or is removed.
 */
#include "editor/PageTypes.h"

#include "editor/ColorSwatch.h"
#include "pages/PageCatalogue.h"

#include <QChildEvent>
#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace tabrix {

const TypeSpec* typeSpec(int type) {
    // Each maker runs once, and its spec lands at the index of its own type, not at its place in
    // the list, so index 0 and any type without a maker stay null.
    static const auto specs = [] {
        std::array<std::unique_ptr<TypeSpec>, kPageTypeCount + 1> all;
        for (TypeSpec (*make)() :
             {multipleAnswerSpec, imageTextSpec,      puzzleSpec,         wordSearchSpec,
              xRaysSpec,          classifyTextsSpec,  classifyImagesSpec, sentencesSpec,
              linksSpec,          questionsSpec,      identifyImagesSpec, imageGallerySpec,
              dragTextsSpec,      dragImagesSpec,     menuSpec,           externalActivitySpec,
              pairsSpec,          completeSpec,       secretWordSpec,     tagsSpec,
              soundGallerySpec,   identifySoundsSpec, moveImagesSpec,     chooseSpec,
              clockSpec,          operationsSpec,     panelSpec,          links2Spec,
              textSpec,           tags2Spec,          measureSpec,        seriesSpec,
              operations2Spec,    sortTextsSpec,      sortImagesSpec,     symmetrySpec,
              pyramidSpec,        templateSpec,       pairs2Spec,         fractionsSpec,
              fractions2Spec,     schemeSpec,         orthographySpec,    identifyImages2Spec,
              dictationSpec,      relationsSpec,      classifySpec,       sentences2Spec,
              formulaeSpec,       lettersSpec,        memorySpec}) {
            auto spec = std::make_unique<TypeSpec>(make());
            const int t = spec->type;
            all[t] = std::move(spec);
        }
        return all;
    }();
    // A type outside 1..kPageTypeCount gives nullptr without touching the array.
    return type >= 1 && type <= kPageTypeCount ? specs[type].get() : nullptr;
}

namespace {

// Keeps a preview area big enough for everything placed on it: a frame loaded at a far position, or
// dragged past the edge, makes the area grow (the sheet scrolls to it) instead of being cut off. The
// area never gets smaller than its designed size.
class AreaFitter : public QObject {
  public:
    // Parented to the area, so the fitter is deleted with it.
    AreaFitter(QWidget* area, QSize designed) : QObject(area), area_(area), designed_(designed) {
        area->setFixedSize(designed);
        area->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == area_) {
            // A new child widget gets this filter too, so its later moves, resizes and shows reach
            // fit; adding the child does not fit by itself.
            if (event->type() == QEvent::ChildAdded)
                if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                    w->installEventFilter(this);
            if (event->type() == QEvent::ChildRemoved) fit();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                   event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            fit();
        }
        return false;
    }

  private:
    // Room beyond the farthest item, so that it can be dragged further.
    static constexpr int kMargin = 40;

    // Example: designed 400 x 300 with a visible child at (380, 100) of 40 x 40 gives 380+40+40 =
    // 460 wide and 100+40+40 = 180 high, so the area becomes 460 x 300.
    void fit() {
        QSize size = designed_;
        for (QObject* child : area_->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isHidden()) continue;
            size = size.expandedTo(QSize(w->x() + w->width() + kMargin, w->y() + w->height() + kMargin));
        }
        // Only a changed size is set; the Resize the area then gets falls in the first branch of
        // eventFilter, which ignores it, so fitting does not repeat itself.
        if (size != area_->size()) area_->setFixedSize(size);
    }

    QWidget* area_;
    QSize designed_;
};

} // namespace

QWidget* previewArea(TypePanel& panel, const char* name, int width, int height) {
    auto* area = new QFrame(&panel);
    area->setObjectName(QString::fromLatin1(name));
    new AreaFitter(area, QSize(width, height));
    area->setFrameShape(QFrame::StyledPanel);
    // The selector names this frame alone, so the grey background does not pass to the widgets
    // placed on it.
    area->setStyleSheet(QStringLiteral("QFrame#%1 { background: #f4f4f4; }").arg(QString::fromLatin1(name)));
    panel.top()->addWidget(area, 0, Qt::AlignLeft);
    return area;
}

void paintFrames(TypePanel& p, const char* swatch, std::initializer_list<const char*> pictures) {
    auto* s = p.control<ColorSwatch>(QString::fromLatin1(swatch));
    // Without the swatch nothing is painted; a missing picture is skipped.
    if (!s) return;
    for (const char* name : pictures)
        if (auto* w = p.control<QWidget>(QString::fromLatin1(name)))
            w->setStyleSheet(QStringLiteral("background: %1; border: 2px solid %1;").arg(s->colour().name()));
}

QPixmap blankSquare(int number) {
    QPixmap p(40, 40);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QColor(0x80, 0x80, 0x80));
    // The grey outline covers pixels 0 to 39, the whole 40-pixel edge.
    g.drawRect(0, 0, 39, 39);
    g.setPen(Qt::black);
    g.drawText(QRect(10, 10, 20, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
    return p;
}

} // namespace tabrix
