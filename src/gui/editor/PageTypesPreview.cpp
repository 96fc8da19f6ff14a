// Page types whose panel places movable pictures and frames on a preview area: image and text, X rays,
// links, tags and move images.
#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PageRowHelpers.h"
#include "editor/PageTypes.h"
#include "editor/PictureBox.h"
#include "tools/TextEditors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

using namespace rows;

namespace {

// Makes the read-only 52-pixel box that shows one coordinate. Its object name is how showPosition
// later finds it through control<QLineEdit>. Only the drag and press callbacks write to it; the
// author never types in it.
QLineEdit* coordinate(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFixedWidth(52);
    return e;
}

// The selector is scoped to this one frame. For the name "bimax" it becomes "QFrame#bimax { ...
// }", so the border or background does not spread to the picture, viewer or labels placed inside
// the frame.
QFrame* frame(QWidget* parent, const char* name, const QString& style) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QString::fromLatin1(name), style));
    return f;
}

// Looks up both edits by name and writes the point's x and y as decimal text. An edit that cannot
// be found is skipped without any error.
void showPosition(TypePanel& p, const char* x, const char* y, QPoint at) {
    if (auto* e = p.control<QLineEdit>(QString::fromLatin1(x))) e->setText(QString::number(at.x()));
    if (auto* e = p.control<QLineEdit>(QString::fromLatin1(y))) e->setText(QString::number(at.y()));
}

// A picture frame takes its picture's size, 40 x 40 when the picture is narrower or lower than 10 pixels.
void fitToPicture(QWidget* frame, const PictureBox* picture) {
    QSize size = picture->pictureSize();
    // A picture 5 wide and 200 high gives a 40 x 40 frame, not 5 x 200.
    if (size.width() < 10 || size.height() < 10) size = QSize(40, 40);
    frame->resize(size);
}

} // namespace

// ---- type 2: image and text ----

TypeSpec imageTextSpec() {
    TypeSpec s;
    s.type = 2;
    // Slots 28 and 29 hold the picture frame's left and top. Slots 8 to 11 hold the text frame's
    // left, top, height and width. Slot 0 holds the HTML text and slot 14 the picture. Slot 18
    // holds the background colour, which only counts while slot 30 is "1" (see beforeLoad and
    // afterStore).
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
        flag(21, "shtml", "HTML", nullptr, StoreOnly),
        txt(33, "altimtx", "Alt"),
        img(14, "Image3|txtimtxt", "126"),
    };
    // The starting geometries (picture frame at 0,0 and text frame at 50,50) match the default
    // values of the geo rows above.
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview2", 600, 380);
        QFrame* bimax = frame(area, "bimax", QStringLiteral("border: 1px dashed #808080;"));
        bimax->setGeometry(0, 0, 40, 40);
        // The picture sits inside the dashed frame, so dragging the frame carries the picture with
        // it. Its name matches the img row "Image3|txtimtxt".
        auto* image = new PictureBox(QStringLiteral("Image3"), bimax);
        image->setNaturalSize(true);
        // An empty style and no frame shape leave the frame's dashed border as the only outline.
        image->setStyleSheet(QString());
        image->setFrameShape(QFrame::NoFrame);
        image->move(0, 0);
        QFrame* basetext =
            frame(area, "basetext", QStringLiteral("border: 1px solid #4080c0; background: white;"));
        basetext->setGeometry(50, 50, 300, 200);
        // Bound by name to the wide row on slot 0. The 6-pixel offset matches the 12 pixels that
        // afterLoad subtracts from the frame's size, 6 on each side.
        auto* viewer = new HtmlView(QStringLiteral("navtexto"), basetext);
        viewer->move(6, 6);
        // Two pairs of read-only boxes: one for the picture frame's position and one for the text
        // frame's. The move callbacks below keep them current.
        auto* coords = new QHBoxLayout;
        coords->addWidget(captionLabel(QStringLiteral("{128}"), &p));
        coords->addWidget(coordinate(&p, "imtextox"));
        coords->addWidget(coordinate(&p, "imtextoy"));
        coords->addSpacing(20);
        coords->addWidget(captionLabel(QStringLiteral("{129}"), &p));
        coords->addWidget(coordinate(&p, "textx"));
        coords->addWidget(coordinate(&p, "texty"));
        coords->addSpacing(20);
        // The text as HTML in the plain editor (a click on the pane opens the visual one).
        auto* editar = new QToolButton(&p);
        editar->setObjectName(QStringLiteral("editar"));
        editar->setText(QStringLiteral("HTML"));
        // The viewer is the context object, so the connection ends when the viewer is destroyed.
        QObject::connect(editar, &QToolButton::clicked, viewer,
                         [viewer] { TextEditors::of(viewer).abrireditortexto(viewer); });
        coords->addWidget(editar);
        coords->addStretch(1);
        p.top()->addLayout(coords);
        // Each position that makeMovable reports goes into the matching pair of coordinate boxes.
        makeMovable(bimax, [&p](QPoint at) { showPosition(p, "imtextox", "imtextoy", at); });
        makeMovable(basetext, [&p](QPoint at) { showPosition(p, "textx", "texty", at); });
    };
    // Runs on the book before the controls read it, so the corrected values are what get loaded.
    s.beforeLoad = [](TypePanel&, Book& b, int page) {
        // A text frame lower or narrower than 30 pixels could not be seen: it gets 60.
        for (int slot : {10, 11}) {
            int v = 0;
            // A stored height of "12" becomes "60", while "45" stays. A value that parseInt
            // rejects is left as it is.
            if (parseInt(b.at(page, slot), v) && v < 30) b.at(page, slot) = "60";
        }
        // When the own-background flag in slot 30 is not "1", any stored colour is replaced by the
        // book's default. This pairs with afterStore, which empties slot 18 when the box is
        // unticked.
        if (b.at(page, 18).empty() || b.at(page, 30) != "1") b.at(page, 18) = b.settings.corfondo;
    };
    // Applies what needs more than one control at once: frame sizes, viewer colours and the
    // coordinate boxes.
    s.afterLoad = [](TypePanel& p, Book&, int) {
        auto* bimax = p.control<QFrame>(QStringLiteral("bimax"));
        auto* basetext = p.control<QFrame>(QStringLiteral("basetext"));
        fitToPicture(bimax, p.control<PictureBox>(QStringLiteral("Image3")));
        auto* viewer = p.control<HtmlView>(QStringLiteral("navtexto"));
        // A 300 x 200 frame gives a 288 x 188 viewer. The max keeps the size at least 1 when the
        // frame is 12 pixels or smaller.
        viewer->resize(std::max(1, basetext->width() - 12), std::max(1, basetext->height() - 12));
        viewer->setColours(p.control<ColorSwatch>(QStringLiteral("ctfondo"))->colour(),
                           p.control<ColorSwatch>(QStringLiteral("cttexto"))->colour());
        showPosition(p, "imtextox", "imtextoy", bimax->pos());
        showPosition(p, "textx", "texty", basetext->pos());
    };
    // The checkbox decides two slots. Ticked stores "1" in slot 30. Unticked stores "0" and
    // empties slot 18, so no colour stays behind without its flag.
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        if (p.control<QCheckBox>(QStringLiteral("snfd"))->isChecked()) {
            b.at(page, 30) = "1";
        } else {
            b.at(page, 30) = "0";
            b.at(page, 18).clear();
        }
    };
    // A newly chosen picture resizes its frame with the same rule that afterLoad uses.
    s.afterMedia = [](TypePanel& p, const PageRow&) {
        fitToPicture(p.control<QFrame>(QStringLiteral("bimax")),
                     p.control<PictureBox>(QStringLiteral("Image3")));
    };
    return s;
}

// ---- type 5: X rays ----

TypeSpec xRaysSpec() {
    TypeSpec s;
    s.type = 5;
    // Slots 8 and 9 hold the background picture's position. Slot 4 holds the lens size, which is
    // kept even when empty. Slot 29 holds the lens colour and slot 0 the optional text.
    s.rows = {
        geo(8, "Image17", K::Left, "0"),
        geo(9, "Image17", K::Top, "0"),
        txt(2, "rairesp", "76"),
        txt(4, "raibur", "75", KeepWhenEmpty),
        colour(29, "raicol", "@swatch", "43"),
        wide(0, "raitext", "47"),
        img(6, "Image17|raitxtf", "64"),
        img(14, "Image18|raitxt", "126"),
    };
    // The background picture is dragged directly. The round lens frame lets mouse events through,
    // so drags on it reach the picture underneath.
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview5", 600, 360);
        auto* back = new PictureBox(QStringLiteral("Image17"), area);
        back->setNaturalSize(true);
        back->setGeometry(0, 0, 40, 40);
        makeMovable(back);
        auto* lens = frame(area, "cbura", QStringLiteral("border: 2px solid #202020; border-radius: 25px;"));
        lens->setGeometry(20, 20, 50, 50);
        // Without this attribute the lens would take the mouse press, and the picture could not be
        // dragged where the lens covers it.
        lens->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* panel41 = new QWidget(&p);
        panel41->setObjectName(QStringLiteral("Panel41"));
        new QVBoxLayout(panel41);
        panel41->layout()->setContentsMargins(0, 0, 0, 0);
        p.top()->addWidget(panel41);
        auto* raitext = new QPlainTextEdit(panel41);
        raitext->setObjectName(QStringLiteral("raitext"));
        raitext->setMaximumHeight(100);
        panel41->layout()->addWidget(raitext);
        auto* open = new QToolButton(&p);
        open->setObjectName(QStringLiteral("btPanel41"));
        setCaption(open, QStringLiteral("{47}"));
        // The panel with the text is hidden by afterLoad when the text is empty, and this button
        // shows it again.
        QObject::connect(open, &QToolButton::clicked, panel41, &QWidget::show);
        p.top()->addWidget(open, 0, Qt::AlignLeft);
    };
    // Sizes the lens from the size box. A text that is not a number, or a value of 0 or less,
    // gives 50.
    s.afterLoad = [](TypePanel& p, Book&, int) {
        auto* lens = p.control<QFrame>(QStringLiteral("cbura"));
        bool ok = false;
        int size = p.control<QLineEdit>(QStringLiteral("raibur"))->text().toInt(&ok);
        if (!ok || size <= 0) size = 50;
        lens->resize(size, size);
        // A radius of half the size keeps the lens a circle: a size of 80 gives a radius of 40.
        lens->setStyleSheet(QStringLiteral("QFrame#cbura { border: 2px solid %1; border-radius: %2px; }")
                                .arg(p.control<ColorSwatch>(QStringLiteral("raicol"))->colour().name())
                                .arg(size / 2));
        // Raised so the lens is drawn above the background picture.
        lens->raise();
        const bool hasText = !p.control<QPlainTextEdit>(QStringLiteral("raitext"))->toPlainText().isEmpty();
        p.control<QWidget>(QStringLiteral("Panel41"))->setVisible(hasText);
    };
    // Assigned a second time. The lambda keeps a copy of the first build and runs it before adding
    // the colour line, so the colour line comes below the text button.
    s.build = [build = s.build](TypePanel& p) {
        build(p);
        // The lens colour reaches the page as soon as it is chosen.
        auto* raicol = new ColorSwatch(QStringLiteral("raicol"), &p);
        QObject::connect(raicol, &ColorSwatch::pickRequested, &p, [&p](ColorSwatch* sw) {
            // Opens the colour dialog with the swatch's current colour. A cancelled dialog leaves
            // everything unchanged.
            if (auto c = p.editor().dialogs().colour(&p, sw->colour())) {
                sw->setHex(ColorSwatch::toHex(*c));
                // Written into slot 29 at once, but only while a page is loaded (page number above
                // 0).
                if (p.currentPage() > 0) p.book().at(p.currentPage(), 29) = sw->hex().toStdString();
            }
        });
        auto* line = new QHBoxLayout;
        line->addWidget(captionLabel(QStringLiteral("{43}"), &p));
        line->addWidget(raicol);
        line->addStretch(1);
        p.top()->addLayout(line);
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // The lens colour is also copied into slot 18, next to its own row's slot 29.
        b.at(page, 18) = p.control<ColorSwatch>(QStringLiteral("raicol"))->hex().toStdString();
    };
    return s;
}

// ---- type 9: links ----

TypeSpec linksSpec() {
    TypeSpec s;
    s.type = 9;
    // Each link has a caption and a target on one line: slots 2/5, 3/6 and 4/7. Slots 9 to 11 hold
    // the three panels' left edges and slots 19 to 21 their tops. The defaults 50, 225, 400 and
    // 300 match build.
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
        // The panels start at x = 50, 225 and 400, 175 pixels apart, each 150 x 28 at y = 300.
        for (const char* name : {"Panel42", "Panel43", "Panel44"}) {
            QFrame* f = frame(area, name, QStringLiteral("background: #81e1fe; border: 1px solid #306080;"));
            f->setGeometry(x, 300, 150, 28);
            auto* caption = new QLabel(f);
            // The caption is named after its panel, for example "Panel42_caption", which is how
            // afterLoad finds it.
            caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("_caption"));
            caption->setGeometry(4, 4, 142, 20);
            // Lets drags on the caption reach the panel so the panel can be moved.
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
    s.afterLoad = [](TypePanel& p, Book&, int) {
        const char* panels[] = {"Panel42", "Panel43", "Panel44"};
        const char* texts[] = {"txtliga1", "txtliga2", "txtliga4"};
        // Each panel shows its link's caption: txtliga1 goes to Panel42, txtliga2 to Panel43 and
        // txtliga4 to Panel44.
        for (int k = 0; k < 3; ++k)
            p.control<QLabel>(QString::fromLatin1(panels[k]) + QStringLiteral("_caption"))
                ->setText(p.control<QLineEdit>(QString::fromLatin1(texts[k]))->text());
        const bool hasText = !p.control<QPlainTextEdit>(QStringLiteral("rtliga"))->toPlainText().isEmpty();
        // 260 pixels high when there is text and 60 when there is none.
        p.control<QWidget>(QStringLiteral("Panel45"))->setFixedHeight(hasText ? 260 : 60);
    };
    return s;
}

// ---- type 20: tags ----

TypeSpec tagsSpec() {
    TypeSpec s;
    s.type = 20;
    // Static arrays, so the build and afterLoad lambdas can use them without capturing anything.
    static const char* tops[] = {"10", "40", "90", "130", "170", "210"};
    static const char* markers[] = {"punto1", "punto2", "punto3", "punto4", "punto5", "punto6"};
    static const char* tags[] = {"etiq1", "etiq2", "etiq3", "etiq4", "etiq5", "etiq6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(txt(1 + k, tags[k], "172"));
    // Marker k (0-based) uses slot 7+k for left and 19+k for top. For k = 2 that is slot 9
    // (default "400") and slot 21 (default "90").
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(geo(7 + k, markers[k], K::Left, "400", WriteDefault));
        s.rows.push_back(geo(19 + k, markers[k], K::Top, tops[k], WriteDefault));
    }
    // Slot 26 holds the mode, one of nine options stored as "1" to "9", with "1" as the default.
    s.rows.push_back(choice(
        26, "modoetiq1|modoetiq2|modoetiq3|modoetiq4|modoetiq5|modoetiq6|modoetiq7|modoetiq8|modoetiq9",
        "1|2|3|4|5|6|7|8|9", "1", nullptr, "108|158|109|110|111|47|170|87|214"));
    s.rows.push_back(img(14, "Imxetiq|nomimxetiq", "126"));
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview20", 600, 360);
        auto* picture = new PictureBox(QStringLiteral("Imxetiq"), area);
        picture->setNaturalSize(true);
        picture->setGeometry(0, 0, 40, 40);
        for (int k = 0; k < 6; ++k) {
            QFrame* f =
                frame(area, markers[k], QStringLiteral("background: #ffd040; border: 1px solid #806000;"));
            // Every marker is created at 400,10. The rows' loaded or default positions take over
            // from here.
            f->setGeometry(400, 10, 22, 22);
            // Each marker shows its 1-based number. The label lets mouse events through so
            // dragging grabs the marker.
            auto* n = new QLabel(QString::number(k + 1), f);
            n->setGeometry(0, 0, 22, 22);
            n->setAlignment(Qt::AlignCenter);
            n->setAttribute(Qt::WA_TransparentForMouseEvents);
            makeMovable(f);
        }
        // The mode buttons take a grid of three columns: nine side by side would not fit.
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        // Raised so the markers stay above the picture once it has loaded.
        for (int k = 0; k < 6; ++k)
            p.control<QWidget>(QString::fromLatin1(markers[k]))->raise();
    };
    return s;
}

// ---- type 23: move images ----

namespace {

// Returns the 1-based picture last pressed, or 0 while the property has never been set.
int pressedPicture(TypePanel& p) {
    return p.property("pressedPicture").toInt();
}

// Shows picture k as its blank square at 40 x 40. The control for k must exist.
void blankPicture(TypePanel& p, int k) {
    auto* picture = p.control<PictureBox>(QStringLiteral("imxmov%1").arg(k));
    picture->setPicture(blankSquare(k));
    picture->resize(40, 40);
}

} // namespace

TypeSpec moveImagesSpec() {
    TypeSpec s;
    s.type = 23;
    // The tops 50 to 300 match the build positions 50*(k+1).
    static const char* tops[] = {"50", "100", "150", "200", "250", "300"};
    static const char* pictures[] = {"imxmov1", "imxmov2", "imxmov3", "imxmov4", "imxmov5", "imxmov6"};
    static const char* rowsNames[] = {"imxmov1|etiqimx", "imxmov2|etiqimx", "imxmov3|etiqimx",
                                      "imxmov4|etiqimx", "imxmov5|etiqimx", "imxmov6|etiqimx"};
    // Slot 26 holds the mode, with three options stored as "1" to "3".
    s.rows.push_back(choice(26, "movimxver|senorde|libre", "1|2|3", nullptr, "0", "112|113|155"));
    for (int k = 0; k < 6; ++k) {
        // Picture k (1-based) uses slot k for its image, 6+k for left and 18+k for top. All six
        // share the name box etiqimx.
        s.rows.push_back(img(1 + k, rowsNames[k]));
        s.rows.push_back(geo(7 + k, pictures[k], K::Left, "400"));
        s.rows.push_back(geo(19 + k, pictures[k], K::Top, tops[k]));
    }
    s.rows.push_back(img(14, "imxmov|imxmovnom", "64"));
    s.build = [](TypePanel& p) {
        auto* coords = new QHBoxLayout;
        auto* name = new QLineEdit(&p);
        name->setObjectName(QStringLiteral("etiqimx"));
        name->setReadOnly(true);
        coords->addWidget(name);
        coords->addWidget(coordinate(&p, "movimxcorx"));
        coords->addWidget(coordinate(&p, "movimxcory"));
        auto* remove = captioned(new QPushButton(&p), QStringLiteral("{132}"));
        remove->setObjectName(QStringLiteral("borrimx1"));
        coords->addWidget(remove);
        coords->addStretch(1);
        p.top()->addLayout(coords);
        QWidget* area = previewArea(p, "preview23", 600, 400);
        auto* back = new PictureBox(QStringLiteral("imxmov"), area);
        back->setNaturalSize(true);
        back->setGeometry(0, 0, 40, 40);
        auto* points = new QWidget(area);
        points->setObjectName(QStringLiteral("puntosimxno"));
        points->hide();
        for (int k = 0; k < 6; ++k) {
            auto* picture = new PictureBox(QString::fromLatin1(pictures[k]), area);
            picture->setNaturalSize(true);
            picture->setGeometry(400, 50 * (k + 1), 40, 40);
            // Dragging any picture updates the one shared pair of coordinate boxes.
            makeMovable(picture, [&p](QPoint at) { showPosition(p, "movimxcorx", "movimxcory", at); });
            // A press remembers which picture it was (1 to 6), so the remove button acts on it,
            // and shows where it is.
            QObject::connect(picture, &PictureBox::pressed, &p, [&p, picture, k] {
                p.setProperty("pressedPicture", k + 1);
                showPosition(p, "movimxcorx", "movimxcory", picture->pos());
            });
        }
        QObject::connect(remove, &QPushButton::clicked, &p, [&p] {
            const int k = pressedPicture(p);
            // Nothing is removed until a picture has been pressed and a page is loaded.
            if (k < 1 || k > 6 || p.currentPage() < 1) return;
            quitarim(p.control<PictureBox>(QStringLiteral("imxmov%1").arg(k)),
                     p.control<QLineEdit>(QStringLiteral("etiqimx")), p.book(), p.currentPage(), k, 0);
            blankPicture(p, k);
        });
    };
    // Clears the shared name and coordinate boxes so nothing from the previous page shows.
    s.beforeLoad = [](TypePanel& p, Book&, int) {
        for (const char* name : {"etiqimx", "movimxcorx", "movimxcory"})
            p.control<QLineEdit>(QString::fromLatin1(name))->clear();
        p.control<QWidget>(QStringLiteral("puntosimxno"))->hide();
    };
    // For each empty image slot, the picture is blanked and its on-screen position is written
    // back. With k = 3 at (400,150), slot 9 gets "400" and slot 21 gets "150". The pressed
    // property ends at the last empty slot.
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        for (int k = 1; k <= 6; ++k) {
            if (!b.at(page, k).empty()) continue;
            p.setProperty("pressedPicture", k);
            blankPicture(p, k);
            // An empty place still has its position, so the player finds it where the editor shows it.
            QWidget* picture = p.control<QWidget>(QStringLiteral("imxmov%1").arg(k));
            b.at(page, 6 + k) = std::to_string(picture->x());
            b.at(page, 18 + k) = std::to_string(picture->y());
        }
        p.control<QLineEdit>(QStringLiteral("etiqimx"))->clear();
        // Raised so the six pictures stay above the background picture.
        for (int k = 1; k <= 6; ++k)
            p.control<QWidget>(QStringLiteral("imxmov%1").arg(k))->raise();
    };
    s.afterMedia = [](TypePanel& p, const PageRow& row) {
        // Only image slots 1 to 6 count. The background on slot 14 does not change the pressed
        // picture.
        if (row.slot >= 1 && row.slot <= 6) {
            p.setProperty("pressedPicture", row.slot);
            // A slot that stays empty after the change goes back to its blank square.
            if (p.book().at(p.currentPage(), row.slot).empty()) blankPicture(p, row.slot);
        }
    };
    return s;
}

} // namespace tabrix
