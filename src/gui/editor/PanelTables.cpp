#include "editor/PanelTables.h"

#include "pages/PageCatalogue.h"
#include "shared/ColorSwatch.h"
#include "shared/HtmlView.h"
#include "tools/TextEditors.h"

#include <QChildEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace tabrix {

const PanelTable* typePanel(int type) {
    static const auto tables = [] {
        std::array<std::unique_ptr<PanelTable>, kPageTypeCount + 1> all;
        for (PanelTable (*make)() :
             {multipleAnswerPanel, imageTextPanel,      puzzlePanel,         wordSearchPanel,
              xRaysPanel,          classifyTextsPanel,  classifyImagesPanel, sentencesPanel,
              linksPanel,          questionsPanel,      identifyImagesPanel, imageGalleryPanel,
              dragTextsPanel,      dragImagesPanel,     menuPanel,           externalActivityPanel,
              pairsPanel,          completePanel,       secretWordPanel,     tagsPanel,
              soundGalleryPanel,   identifySoundsPanel, moveImagesPanel,     choosePanel,
              clockPanel,          operationsPanel,     panelPanel,          links2Panel,
              textPanel,           tags2Panel,          measurePanel,        seriesPanel,
              operations2Panel,    sortTextsPanel,      sortImagesPanel,     symmetryPanel,
              pyramidPanel,        templatePanel,       pairs2Panel,         fractionsPanel,
              fractions2Panel,     schemePanel,         orthographyPanel,    identifyImages2Panel,
              dictationPanel,      relationsPanel,      classifyPanel,       sentences2Panel,
              formulaePanel,       lettersPanel,        memoryPanel}) {
            auto table = std::make_unique<PanelTable>(make());
            const int t = table->type;
            all[t] = std::move(table);
        }
        return all;
    }();
    return type >= 1 && type <= kPageTypeCount ? tables[type].get() : nullptr;
}

void FramedParts::paint() const {
    const QString style =
        QStringLiteral("background: %1; border: 2px solid %1;").arg(swatch->colour().name());
    for (QWidget* w : frames)
        w->setStyleSheet(style);
}

void paintFramesOnLoad(PanelTable& table, const char* swatch, std::initializer_list<const char*> pictures) {
    std::vector<const char*> names(pictures);
    table.resolve = [swatch, names](TypePanel& p) {
        auto& parts = p.makeParts<FramedParts>();
        parts.swatch = p.find<ColorSwatch>(swatch);
        for (const char* name : names)
            parts.frames.push_back(p.find(name));
    };
    table.afterLoad = [](TypePanel& p, Book&, int) { p.parts<FramedParts>().paint(); };
}

namespace {

// Keeps a preview area big enough for everything placed on it: a frame loaded at a far position, or
// dragged past the edge, makes the area grow (the sheet scrolls to it) instead of being cut off. The
// area never gets smaller than its designed size.
class AreaFitter : public QObject {
  public:
    AreaFitter(QWidget* area, QSize designed) : QObject(area), area_(area), designed_(designed) {
        area->setFixedSize(designed);
        area->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == area_) {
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

    void fit() {
        QSize size = designed_;
        for (QObject* child : area_->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isHidden()) continue;
            size = size.expandedTo(QSize(w->x() + w->width() + kMargin, w->y() + w->height() + kMargin));
        }
        if (size != area_->size()) area_->setFixedSize(size);
    }

    QWidget* area_;
    QSize designed_;
};

// Shows a preview area at its own size where the page area has the room, and lets it scroll inside
// its frame where it has not: the area keeps the player's positions one to one, so it cannot shrink,
// but it must not make the whole sheet wider than the window at its smallest size.
class AreaView : public QScrollArea {
  public:
    explicit AreaView(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(false);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void show(QWidget* area) {
        setWidget(area);
        area->installEventFilter(this);
    }

    QSize sizeHint() const override {
        const QSize area = widget() ? widget()->size() : QSize();
        return {area.width(), area.height() + scrollRoom()};
    }
    // Narrow enough for the page area of the smallest window beside the widest field column.
    QSize minimumSizeHint() const override { return {kNarrowest, sizeHint().height()}; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::Resize) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

  private:
    static constexpr int kNarrowest = 240;

    // The bar's room is kept whether it shows or not, so that the fields below do not jump when the
    // window is resized.
    int scrollRoom() const { return horizontalScrollBar()->sizeHint().height(); }
};

} // namespace

QWidget* previewArea(TypePanel& panel, const char* name, int width, int height) {
    auto* area = new QFrame(&panel);
    area->setObjectName(QString::fromLatin1(name));
    new AreaFitter(area, QSize(width, height));
    area->setFrameShape(QFrame::StyledPanel);
    area->setStyleSheet(QStringLiteral("QFrame#%1 { background: #f4f4f4; }").arg(QString::fromLatin1(name)));
    auto* view = new AreaView(&panel);
    view->setObjectName(QString::fromLatin1(name) + QStringLiteral("_view"));
    view->show(area);
    panel.top()->addWidget(view, 0, Qt::AlignLeft);
    return area;
}

QFrame* previewFrame(QWidget* parent, const char* name, const QString& style) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QString::fromLatin1(name), style));
    return f;
}

QLineEdit* coordinateEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFixedWidth(52);
    return e;
}

HtmlView* textPane(const QString& name, QWidget* parent) {
    auto* pane = new HtmlView(name, parent);
    QObject::connect(pane, &HtmlView::clicked, pane,
                     [pane] { TextEditors::of(pane).openVisualEditor(pane); });
    return pane;
}

QToolButton* plainEditorButton(QWidget* parent, const char* name, HtmlView* pane) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("HTML"));
    QObject::connect(b, &QToolButton::clicked, pane, [pane] { TextEditors::of(pane).openPlainEditor(pane); });
    return b;
}

QPixmap blankSquare(int number) {
    QPixmap p(40, 40);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QColor(0x80, 0x80, 0x80));
    g.drawRect(0, 0, 39, 39);
    g.setPen(Qt::black);
    g.drawText(QRect(10, 10, 20, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
    return p;
}

} // namespace tabrix
