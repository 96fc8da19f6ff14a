// Panel tables of the image family placed on a preview area: X rays and move images.
#include "book/Book.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PanelTables.h"
#include "shared/CaptionPatterns.h"
#include "shared/ColorSwatch.h"
#include "shared/DialogProvider.h"
#include "shared/PageRowHelpers.h"
#include "shared/PictureBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace tabrix {

using namespace rows;

// ---- type 5: X rays ----

namespace {

// Pointers filled by resolve from object names created in build; each stays null before that.
struct XRaysParts : PanelParts {
    QFrame* lens = nullptr;
    QLineEdit* size = nullptr;
    ColorSwatch* colour = nullptr;
    QPlainTextEdit* text = nullptr;
    QWidget* textPanel = nullptr;
};

} // namespace

// The two position rows and the slot-6 picture row all name "Image17", so the movable background
// created in build carries both the picture and its stored position.
PanelTable xRaysPanel() {
    PanelTable s;
    s.type = 5;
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
    // Every object name set here is what the rows or resolve look up later ("Image17", "cbura",
    // "raitext", "Panel41", "raicol"); renaming one on either side leaves that lookup without its
    // widget.
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview5", 600, 360);
        // The background starts at 40 by 40 at the area's corner and is made movable, so dragging
        // it changes what the two position rows read.
        auto* back = new PictureBox(QStringLiteral("Image17"), area);
        back->setNaturalSize(true);
        back->setGeometry(0, 0, 40, 40);
        makeMovable(back);
        // Radius 25 on a 50-pixel frame makes it a circle; afterLoad keeps the same rule with size
        // / 2.
        auto* lens =
            previewFrame(area, "cbura", QStringLiteral("border: 2px solid #202020; border-radius: 25px;"));
        lens->setGeometry(20, 20, 50, 50);
        // The lens lets mouse events through, so a press over it still reaches the movable
        // background beneath.
        lens->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The panel holding the lens text; afterLoad hides it when the text is empty, and the
        // button below shows it again.
        auto* lensTextArea = new QWidget(&p);
        lensTextArea->setObjectName(QStringLiteral("Panel41"));
        new QVBoxLayout(lensTextArea);
        lensTextArea->layout()->setContentsMargins(0, 0, 0, 0);
        p.top()->addWidget(lensTextArea);
        auto* lensText = new QPlainTextEdit(lensTextArea);
        lensText->setObjectName(QStringLiteral("raitext"));
        lensText->setMaximumHeight(100);
        lensTextArea->layout()->addWidget(lensText);
        auto* open = new QToolButton(&p);
        open->setObjectName(QStringLiteral("btPanel41"));
        setCaption(open, QStringLiteral("{47}"));
        // The button only shows the panel; afterLoad is what hides it.
        QObject::connect(open, &QToolButton::clicked, lensTextArea, &QWidget::show);
        p.top()->addWidget(open, 0, Qt::AlignLeft);
        // The lens colour reaches the page as soon as it is chosen.
        auto* lensColour = new ColorSwatch(QStringLiteral("raicol"), &p);
        // The picked colour goes into slot 29 at once when a page is open; with no page
        // (currentPage 0) only the swatch changes.
        QObject::connect(lensColour, &ColorSwatch::pickRequested, &p, [&p](ColorSwatch* sw) {
            // The dialog result is empty on cancel, and then nothing changes.
            if (auto c = p.editor().dialogs().colour(&p, sw->colour())) {
                sw->setHex(ColorSwatch::toHex(*c));
                if (p.currentPage() > 0) p.book().at(p.currentPage(), 29) = sw->hex().toStdString();
            }
        });
        auto* line = new QHBoxLayout;
        line->addWidget(captionLabel(QStringLiteral("{43}"), &p));
        line->addWidget(lensColour);
        line->addStretch(1);
        p.top()->addLayout(line);
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<XRaysParts>();
        parts.lens = p.find<QFrame>("cbura");
        parts.size = p.find<QLineEdit>("raibur");
        parts.colour = p.find<ColorSwatch>("raicol");
        parts.text = p.find<QPlainTextEdit>("raitext");
        parts.textPanel = p.find("Panel41");
    };
    // The lens size comes from the "raibur" edit: "80" gives an 80 by 80 frame with radius 40,
    // while "abc", "0" or "-5" fall back to 50 with radius 25.
    s.afterLoad = [](TypePanel& p, Book&, int) {
        const auto& parts = p.parts<XRaysParts>();
        bool ok = false;
        int size = parts.size->text().toInt(&ok);
        if (!ok || size <= 0) size = 50;
        parts.lens->resize(size, size);
        // The object-name selector keeps the style on the lens frame alone; it replaces the
        // build-time style with the swatch's current colour.
        parts.lens->setStyleSheet(
            QStringLiteral("QFrame#cbura { border: 2px solid %1; border-radius: %2px; }")
                .arg(parts.colour->colour().name())
                .arg(size / 2));
        // Raising keeps the lens drawn above the background picture in the preview area.
        parts.lens->raise();
        // The text panel is shown only when the lens text has something in it.
        parts.textPanel->setVisible(!parts.text->toPlainText().isEmpty());
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        b.at(page, 18) = p.parts<XRaysParts>().colour->hex().toStdString();
    };
    return s;
}

// ---- type 23: move images ----

namespace {

struct MoveImagesParts : PanelParts {
    QLineEdit* name = nullptr;
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QWidget* targets = nullptr;
    // Value-initialised to six null pointers until resolve fills them.
    std::array<PictureBox*, 6> pictures{};
    // The picture last pressed (1..6), the one the remove button takes off; 0 for none.
    int pressed = 0;

    // Writes a point into the two coordinate edits, as whole numbers.
    void showPosition(QPoint at) const {
        x->setText(QString::number(at.x()));
        y->setText(QString::number(at.y()));
    }
    // k counts from 1, so callers pass 1 to 6; the box gets blankSquare(k) and is reset to 40 by
    // 40, while its position stays where it was.
    void blank(int k) const {
        pictures[k - 1]->setPicture(blankSquare(k));
        pictures[k - 1]->resize(40, 40);
    }
};

} // namespace

PanelTable moveImagesPanel() {
    PanelTable s;
    s.type = 23;
    // These arrays are static because the build and resolve lambdas use them without capturing
    // them and run after this function has returned.
    static const char* tops[] = {"50", "100", "150", "200", "250", "300"};
    static const char* pictures[] = {"imxmov1", "imxmov2", "imxmov3", "imxmov4", "imxmov5", "imxmov6"};
    // Every picture row shares the one read-only name edit "etiqimx".
    static const char* rowsNames[] = {"imxmov1|etiqimx", "imxmov2|etiqimx", "imxmov3|etiqimx",
                                      "imxmov4|etiqimx", "imxmov5|etiqimx", "imxmov6|etiqimx"};
    s.rows.push_back(choice(26, "movimxver|senorde|libre", "1|2|3", nullptr, "0", "112|113|155"));
    // For picture k the picture goes to slot 1+k, its left to 7+k with default 400, and its top to
    // 19+k with default tops[k]: k 0 gives slots 1, 7 and 19 with top 50, and k 5 gives 6, 12 and
    // 24 with top 300.
    for (int k = 0; k < 6; ++k) {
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
        coords->addWidget(coordinateEdit(&p, "movimxcorx"));
        coords->addWidget(coordinateEdit(&p, "movimxcory"));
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
            // The start position, x 400 and y 50 × (k+1), equals the default values of the two
            // position rows for that picture.
            picture->setGeometry(400, 50 * (k + 1), 40, 40);
            // A drag reports the new point to the coordinate edits; parts are looked up only when
            // the callback runs, which is after resolve.
            makeMovable(picture, [&p](QPoint at) { p.parts<MoveImagesParts>().showPosition(at); });
            // A press records the 1-based number of the picture that the remove button acts on and
            // shows where it stands.
            QObject::connect(picture, &PictureBox::pressed, &p, [&p, picture, k] {
                auto& parts = p.parts<MoveImagesParts>();
                parts.pressed = k + 1;
                parts.showPosition(picture->pos());
            });
        }
        QObject::connect(remove, &QPushButton::clicked, &p, [&p] {
            const auto& parts = p.parts<MoveImagesParts>();
            const int k = parts.pressed;
            // Nothing happens before any picture was pressed or with no page open.
            if (k < 1 || k > 6 || p.currentPage() < 1) return;
            showOrClearPicture(parts.pictures[k - 1], parts.name, p.book(), p.currentPage(), k, 0);
            parts.blank(k);
        });
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<MoveImagesParts>();
        parts.name = p.find<QLineEdit>("etiqimx");
        parts.x = p.find<QLineEdit>("movimxcorx");
        parts.y = p.find<QLineEdit>("movimxcory");
        parts.targets = p.find("puntosimxno");
        for (int k = 0; k < 6; ++k)
            parts.pictures[k] = p.find<PictureBox>(pictures[k]);
    };
    // The name and coordinate edits are emptied and the target widget hidden before the rows fill
    // the page.
    s.beforeLoad = [](TypePanel& p, Book&, int) {
        const auto& parts = p.parts<MoveImagesParts>();
        for (QLineEdit* e : {parts.name, parts.x, parts.y})
            e->clear();
        parts.targets->hide();
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        auto& parts = p.parts<MoveImagesParts>();
        for (int k = 1; k <= 6; ++k) {
            // Only empty picture slots are handled; a filled slot keeps its stored position.
            if (!b.at(page, k).empty()) continue;
            // pressed ends on the last empty slot, or stays unchanged when all six are filled.
            parts.pressed = k;
            parts.blank(k);
            // An empty place still has its position, so the player finds it where the editor shows it.
            const QWidget* picture = parts.pictures[k - 1];
            // Picture k's left goes to slot 6+k and its top to 18+k, the same slots as 7+(k-1) and
            // 19+(k-1) in the rows: k 1 gives slots 7 and 19.
            b.at(page, 6 + k) = std::to_string(picture->x());
            b.at(page, 18 + k) = std::to_string(picture->y());
        }
        parts.name->clear();
        // All six pictures are raised so they sit above the background in the preview.
        for (PictureBox* picture : parts.pictures)
            picture->raise();
    };
    // After a media change in slots 1 to 6, that picture becomes the pressed one, and a slot left
    // empty turns its box back into a blank square.
    s.afterMedia = [](TypePanel& p, const BindingRow& row) {
        if (row.slot >= 1 && row.slot <= 6) {
            auto& parts = p.parts<MoveImagesParts>();
            parts.pressed = row.slot;
            if (p.book().at(p.currentPage(), row.slot).empty()) parts.blank(row.slot);
        }
    };
    return s;
}

} // namespace tabrix
