// Panel tables of the text family: image and text, and links.
#include "app/CaptionPatterns.h"
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/PageRowHelpers.h"
#include "editor/PanelTables.h"
#include "editor/PictureBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace tabrix {

using namespace rows;

namespace {

void showPosition(QLineEdit* x, QLineEdit* y, QPoint at) {
    x->setText(QString::number(at.x()));
    y->setText(QString::number(at.y()));
}

// A picture frame takes its picture's size, 40 x 40 when the picture is narrower or lower than 10 pixels.
void fitToPicture(QWidget* frame, const PictureBox* picture) {
    QSize size = picture->pictureSize();
    if (size.width() < 10 || size.height() < 10) size = QSize(40, 40);
    frame->resize(size);
}

} // namespace

// ---- type 2: image and text ----

namespace {

struct ImageTextParts : PanelParts {
    QFrame* pictureFrame = nullptr;
    QFrame* textFrame = nullptr;
    PictureBox* picture = nullptr;
    HtmlView* viewer = nullptr;
    ColorSwatch* background = nullptr;
    ColorSwatch* text = nullptr;
    QCheckBox* ownBackground = nullptr;
    std::array<QLineEdit*, 4> coordinates{}; // picture x, y; text x, y
};

} // namespace

PanelTable imageTextPanel() {
    PanelTable s;
    s.type = 2;
    s.rows = {
        geo(28, "bimax", K::Left, "0", WriteDefault),
        geo(29, "bimax", K::Top, "0", WriteDefault),
        geo(8, "basetext", K::Left, "50", WriteDefault),
        geo(9, "basetext", K::Top, "50", WriteDefault),
        geo(10, "basetext", K::Height),
        geo(11, "basetext", K::Width),
        wide(0, "navtexto"),
        flag(15, "autoimx", "@auto_size"),
        flag(30, "snfd", "40"),
        colour(18, "ctfondo", "@corfondo", "44"),
        colour(19, "cttexto", "@cortexto", "47"),
        flag(21, "shtml", "HTML"),
        txt(33, "altimtx", "Alt"),
        img(14, "Image3|txtimtxt", "126"),
    };
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview2", 600, 380);
        QFrame* bimax = previewFrame(area, "bimax", QStringLiteral("border: 1px dashed #808080;"));
        bimax->setGeometry(0, 0, 40, 40);
        auto* image = new PictureBox(QStringLiteral("Image3"), bimax);
        image->setNaturalSize(true);
        image->setStyleSheet(QString());
        image->setFrameShape(QFrame::NoFrame);
        image->move(0, 0);
        QFrame* basetext =
            previewFrame(area, "basetext", QStringLiteral("border: 1px solid #4080c0; background: white;"));
        basetext->setGeometry(50, 50, 300, 200);
        auto* viewer = new HtmlView(QStringLiteral("navtexto"), basetext);
        viewer->move(6, 6);
        auto* coords = new QHBoxLayout;
        coords->addWidget(captionLabel(QStringLiteral("{128}"), &p));
        QLineEdit* ix = coordinateEdit(&p, "imtextox");
        QLineEdit* iy = coordinateEdit(&p, "imtextoy");
        QLineEdit* tx = coordinateEdit(&p, "textx");
        QLineEdit* ty = coordinateEdit(&p, "texty");
        coords->addWidget(ix);
        coords->addWidget(iy);
        coords->addSpacing(20);
        coords->addWidget(captionLabel(QStringLiteral("{129}"), &p));
        coords->addWidget(tx);
        coords->addWidget(ty);
        coords->addSpacing(20);
        // The text as HTML in the plain editor (a click on the pane opens the visual one).
        coords->addWidget(plainEditorButton(&p, "editar", viewer));
        coords->addStretch(1);
        p.top()->addLayout(coords);
        makeMovable(bimax, [ix, iy](QPoint at) { showPosition(ix, iy, at); });
        makeMovable(basetext, [tx, ty](QPoint at) { showPosition(tx, ty, at); });
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<ImageTextParts>();
        parts.pictureFrame = p.find<QFrame>("bimax");
        parts.textFrame = p.find<QFrame>("basetext");
        parts.picture = p.find<PictureBox>("Image3");
        parts.viewer = p.find<HtmlView>("navtexto");
        parts.background = p.find<ColorSwatch>("ctfondo");
        parts.text = p.find<ColorSwatch>("cttexto");
        parts.ownBackground = p.find<QCheckBox>("snfd");
        const char* names[] = {"imtextox", "imtextoy", "textx", "texty"};
        for (int k = 0; k < 4; ++k)
            parts.coordinates[k] = p.find<QLineEdit>(names[k]);
    };
    s.beforeLoad = [](TypePanel&, Book& b, int page) {
        // A text frame lower or narrower than 30 pixels could not be seen: it gets 60.
        for (int slot : {10, 11}) {
            int v = 0;
            if (parseInt(b.at(page, slot), v) && v < 30) b.at(page, slot) = "60";
        }
        if (b.at(page, 18).empty() || b.at(page, 30) != "1") b.at(page, 18) = b.settings.corfondo;
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        const auto& parts = p.parts<ImageTextParts>();
        fitToPicture(parts.pictureFrame, parts.picture);
        QFrame* basetext = parts.textFrame;
        parts.viewer->resize(std::max(1, basetext->width() - 12), std::max(1, basetext->height() - 12));
        parts.viewer->setColours(parts.background->colour(), parts.text->colour());
        showPosition(parts.coordinates[0], parts.coordinates[1], parts.pictureFrame->pos());
        showPosition(parts.coordinates[2], parts.coordinates[3], basetext->pos());
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        if (p.parts<ImageTextParts>().ownBackground->isChecked()) {
            b.at(page, 30) = "1";
        } else {
            b.at(page, 30) = "0";
            b.at(page, 18).clear();
        }
    };
    s.afterMedia = [](TypePanel& p, const PageRow&) {
        const auto& parts = p.parts<ImageTextParts>();
        fitToPicture(parts.pictureFrame, parts.picture);
    };
    return s;
}

// ---- type 9: links ----

namespace {

struct LinksParts : PanelParts {
    std::array<QLabel*, 3> captions{};
    std::array<QLineEdit*, 3> texts{};
    QPlainTextEdit* text = nullptr;
    QWidget* textPanel = nullptr;
};

} // namespace

PanelTable linksPanel() {
    PanelTable s;
    s.type = 9;
    s.rows = {
        txt(2, "txtliga1", "149"),
        txt(5, "txtenla1", "87", SameLine),
        txt(3, "txtliga2", "149"),
        txt(6, "txtenla2", "87", SameLine),
        txt(4, "txtliga4", "149"),
        txt(7, "txtenla4", "87", SameLine),
        geo(9, "Panel42", K::Left, "50"),
        geo(10, "Panel43", K::Left, "225"),
        geo(11, "Panel44", K::Left, "400"),
        geo(19, "Panel42", K::Top, "300"),
        geo(20, "Panel43", K::Top, "300"),
        geo(21, "Panel44", K::Top, "300"),
        wide(0, "rtliga", "47"),
        img(14, "Image35|txtimliga", "126"),
        img(8, "Image25"),
    };
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview9", 600, 360);
        int x = 50;
        for (const char* name : {"Panel42", "Panel43", "Panel44"}) {
            QFrame* f =
                previewFrame(area, name, QStringLiteral("background: #81e1fe; border: 1px solid #306080;"));
            f->setGeometry(x, 300, 150, 28);
            auto* caption = new QLabel(f);
            caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("_caption"));
            caption->setGeometry(4, 4, 142, 20);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            makeMovable(f);
            x += 175;
        }
        auto* panel45 = new QWidget(&p);
        panel45->setObjectName(QStringLiteral("Panel45"));
        auto* v = new QVBoxLayout(panel45);
        v->setContentsMargins(0, 0, 0, 0);
        auto* rt = new QPlainTextEdit(panel45);
        rt->setObjectName(QStringLiteral("rtliga"));
        v->addWidget(rt);
        p.top()->addWidget(panel45);
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<LinksParts>();
        const char* panels[] = {"Panel42_caption", "Panel43_caption", "Panel44_caption"};
        const char* texts[] = {"txtliga1", "txtliga2", "txtliga4"};
        for (int k = 0; k < 3; ++k) {
            parts.captions[k] = p.find<QLabel>(panels[k]);
            parts.texts[k] = p.find<QLineEdit>(texts[k]);
        }
        parts.text = p.find<QPlainTextEdit>("rtliga");
        parts.textPanel = p.find("Panel45");
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        const auto& parts = p.parts<LinksParts>();
        for (int k = 0; k < 3; ++k)
            parts.captions[k]->setText(parts.texts[k]->text());
        parts.textPanel->setFixedHeight(parts.text->toPlainText().isEmpty() ? 60 : 260);
    };
    return s;
}

} // namespace tabrix
