// Page types with rules beyond their table: puzzle, word search, menu and external activity.
#include "app/CaptionPatterns.h"
#include "app/InterfaceTexts.h"
#include "app/ProgramIcons.h"
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/DropNameEdit.h"
#include "editor/HtmlView.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PageRowHelpers.h"
#include "editor/PageTypes.h"
#include "editor/PictureBox.h"
#include "resources/ResourceSelection.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace tabrix {

using namespace rows;

// ---- type 3: puzzle ----

TypeSpec puzzleSpec() {
    TypeSpec s;
    s.type = 3;
    // Slots 9 and 10 hold the row and column counts, each defaulting to "1". Slot 8 is a two-way
    // choice stored as "0" or "1".
    s.rows = {
        txt(9, "filas", "65", 0, "1"),
        txt(10, "colum", "66", SameLine, "1"),
        flag(4, "reixa", "67"),
        txt(2, "tranpuz", "68"),
        txt(3, "tranpfondo", "68", SameLine, "100"),
        choice(8, "chpuzzle1|chpuzzle2", "0|1", "0", "1", "8 1|8 2"),
        img(14, "Image1|impuzle", "126"),
        img(6, "Image15|impfondo", "64"),
    };
    // Draws the cutting grid over a copy of the picture.
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        // The grid the puzzle will cut the picture along, drawn over it.
        auto* picture = p.control<PictureBox>(QStringLiteral("Image1"));
        // Skips the grid when there is no picture control, when the picture is 1 pixel wide or
        // less, or when only a placeholder is showing.
        if (!picture || picture->pictureSize().width() <= 1 || picture->isPlaceholder()) return;
        // A text that is not a number gives 0, which the max raises to 1.
        const int rows = std::max(1, QString::fromStdString(b.at(page, 9)).toInt());
        const int columns = std::max(1, QString::fromStdString(b.at(page, 10)).toInt());
        QPixmap lined = picture->pixmap();
        QPainter g(&lined);
        g.setPen(QPen(QColor(0xff, 0x80, 0x40), 1));
        // Multiplying before dividing keeps the integer lines spread evenly: a height of 300 with
        // 3 rows gives lines at 100 and 200.
        for (int r = 1; r < rows; ++r)
            g.drawLine(0, lined.height() * r / rows, lined.width(), lined.height() * r / rows);
        for (int c = 1; c < columns; ++c)
            g.drawLine(lined.width() * c / columns, 0, lined.width() * c / columns, lined.height());
        // Painting is finished before the pixmap goes to the label.
        g.end();
        // The qualified call uses QLabel's own setPixmap and not any PictureBox override.
        picture->QLabel::setPixmap(lined);
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        for (auto [name, slot] : {std::pair{"filas", 9}, std::pair{"colum", 10}}) {
            auto* e = p.control<QLineEdit>(QString::fromLatin1(name));
            // An empty count becomes "1" both in the box and in the book.
            if (e->text().isEmpty()) e->setText(QStringLiteral("1"));
            b.at(page, slot) = e->text().toStdString();
        }
    };
    return s;
}

// ---- type 4: word search ----

TypeSpec wordSearchSpec() {
    TypeSpec s;
    s.type = 4;
    static const char* words[] = {"sopa1", "sopa2", "sopa3", "sopa4", "sopa5", "sopa6", "sopa7", "sopa8"};
    static const char* clues[] = {"sopae1", "sopae2", "sopae3", "sopae4",
                                  "sopae5", "sopae6", "sopae7", "sopae8"};
    static const char* pictures_[] = {"Image31", "Image32", "Image33", "Image34",
                                      "Image27", "Image28", "Image29", "Image30"};
    // Slot 26 is "2" when ticked and "1" when not. The hooks below test those exact values.
    s.rows.push_back(flag(26, "CheckBox1", "71", "2|1"));
    // The clues share slots 18..25: pictures with "With images" ticked, texts without. The kind the
    // page does not use is disabled and says why, so nothing typed or dropped there is lost unseen.
    static const auto showClueKind = [](TypePanel& p, bool pictures) {
        // The trimmed caption of text 71 goes into the tooltip of every disabled control.
        const QString caption = interfaceText(71).trimmed();
        for (int k = 0; k < 8; ++k) {
            // For each k, the picture control is enabled for picture clues and the clue edit for
            // text clues. A control that cannot be found is skipped.
            for (auto [name, used] : {std::pair{pictures_[k], pictures}, {clues[k], !pictures}}) {
                auto* w = p.control<QWidget>(QString::fromLatin1(name));
                if (!w) continue;
                w->setEnabled(used);
                w->setToolTip(
                    used ? QString()
                         : programText(pictures ? "only_without_images" : "only_with_images").arg(caption));
            }
        }
    };
    for (int k = 0; k < 8; ++k) {
        // Words go in slots 1 to 8. Each clue sits on the same line as its word and uses slot
        // 18+k.
        s.rows.push_back(txt(1 + k, words[k], "70"));
        // The clue edits load and store by the clue kind of the page (hooks below).
        s.rows.push_back(txt(18 + k, clues[k], "69", SameLine | LoadOnly | StoreOnly));
    }
    s.rows.push_back(flag(9, "enuncia", "72"));
    s.rows.push_back(flag(10, "colorea", "73"));
    s.rows.push_back(flag(11, "cadro", "74"));
    s.rows.push_back(txt(28, "fondosopa", "40"));
    for (int k = 0; k < 8; ++k)
        s.rows.push_back(img(18 + k, pictures_[k], nullptr, StoreOnly));
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        // The rows exist from the first load on: the switch follows the author's clicks from then.
        if (!p.property("clueKindFollowed").toBool())
            if (auto* box = p.control<QCheckBox>(QStringLiteral("CheckBox1"))) {
                QObject::connect(box, &QCheckBox::toggled, &p, [&p](bool on) { showClueKind(p, on); });
                p.setProperty("clueKindFollowed", true);
            }
        // The page's stored clue kind decides what shows, whatever state the checkbox was left in.
        const bool pictureClues = b.at(page, 26) == "2";
        showClueKind(p, pictureClues);
        for (int k = 0; k < 8; ++k) {
            auto* e = p.control<QLineEdit>(QString::fromLatin1(clues[k]));
            // Every clue edit is cleared first, so text-clue pages do not show paths left over
            // from picture pages.
            e->clear();
            if (!pictureClues) e->setText(QString::fromStdString(b.at(page, 18 + k)));
        }
        // Walks type 4's own rows and touches only image rows, showing or clearing each picture.
        for (const PageRow& row : typeSpec(4)->rows) {
            if (row.kind != BindingKind::Image) continue;
            if (pictureClues)
                p.showMedia(row);
            else
                p.rowPicture(row)->clearPicture();
        }
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // With picture clues the slots keep the pictures' paths.
        if (b.at(page, 26) != "1") return;
        for (int k = 0; k < 8; ++k)
            b.at(page, 18 + k) = p.control<QLineEdit>(QString::fromLatin1(clues[k]))->text().toStdString();
    };
    return s;
}

// ---- type 15: menu ----

namespace {

// The tops of the six button lines. The marker, button k and caption k all use entry k-1, and the
// captions sit 2 pixels lower.
constexpr int kMarkerTops[] = {134, 181, 228, 275, 322, 370};

// The selected button, 1 to 6, or 0 when none has been selected.
int selectedButton(const TypePanel& p) {
    return p.property("menuButton").toInt();
}

// Colours of the caption edits: the button colour behind, the text colour in front.
void paintCaptions(TypePanel& p) {
    // Applies the current button and text colours to all six caption edits.
    const QColor back = p.control<ColorSwatch>(QStringLiteral("cboton"))->colour();
    const QColor text = p.control<ColorSwatch>(QStringLiteral("cbtexto"))->colour();
    for (int k = 1; k <= 6; ++k)
        p.control<QLineEdit>(QStringLiteral("txtmenu%1").arg(k))
            ->setStyleSheet(
                QStringLiteral("QLineEdit { background: %1; color: %2; }").arg(back.name(), text.name()));
}

// Selects menu button k: the content shown so far goes back into its text first.
void selectMenuButton(TypePanel& p, int k, bool keepShown) {
    // k must be 1 to 6, because it indexes kMarkerTops. For k = 3 the marker moves to top 228, the
    // viewer shows text 2 and the picture comes from slot 24.
    Book& b = p.book();
    const int page = p.currentPage();
    auto* viewer = p.control<HtmlView>(QStringLiteral("navmenu"));
    const int old = selectedButton(p);
    // The old content is saved only when asked, when an old button was selected and a page is
    // loaded. Otherwise the viewer's content is dropped.
    if (keepShown && old >= 1 && old <= 6 && page > 0)
        b.text(page, old - 1) = viewer->htmlSource().toStdU16String();
    p.setProperty("menuButton", k);
    p.control<QWidget>(QStringLiteral("marcamenu"))->move(2, kMarkerTops[k - 1]);
    // Without a page, only the marker moves.
    if (page < 1) return;
    viewer->setHtmlSource(QString::fromStdU16String(b.text(page, k - 1)));
    quitarim(p.control<PictureBox>(QStringLiteral("imxmenu")),
             p.control<QLineEdit>(QStringLiteral("imxmenutxt")), b, page, 21 + k, 1);
}

} // namespace

TypeSpec menuSpec() {
    TypeSpec s;
    s.type = 15;
    // The six contents T0..T5 share one viewer; the hooks load and store the selected one.
    s.rows = {
        txt(7, "txtmenu1"),
        txt(8, "txtmenu2"),
        txt(9, "txtmenu3"),
        txt(10, "txtmenu4"),
        txt(11, "txtmenu5"),
        txt(12, "txtmenu6"),
        colour(18, "cboton", "@swatch", "93"),
        colour(19, "cbtexto", "@swatch", "47"),
        inv(21, "mhtml", "HTML", "1|0"),
        img(22, "imxmenu|imxmenutxt", "126"),
    };
    s.build = [](TypePanel& p) {
        auto* row = new QHBoxLayout;
        auto* buttons = new QWidget(&p);
        buttons->setObjectName(QStringLiteral("panelmenu"));
        buttons->setFixedSize(250, 410);
        auto* marker = new QLabel(QStringLiteral("\u25b6"), buttons);
        marker->setObjectName(QStringLiteral("marcamenu"));
        marker->setGeometry(2, kMarkerTops[0], 16, 30);
        for (int k = 1; k <= 6; ++k) {
            auto* b = new QPushButton(QString::number(k), buttons);
            b->setObjectName(QStringLiteral("boton%1").arg(k));
            b->setGeometry(20, kMarkerTops[k - 1], 34, 30);
            auto* caption = new QLineEdit(buttons);
            caption->setObjectName(QStringLiteral("txtmenu%1").arg(k));
            caption->setGeometry(58, kMarkerTops[k - 1] + 2, 186, 26);
            QObject::connect(b, &QPushButton::clicked, &p, [&p, k] { selectMenuButton(p, k, true); });
        }
        auto* title = captionLabel(QStringLiteral("{94}"), buttons);
        title->setGeometry(20, 100, 220, 24);
        row->addWidget(buttons);
        auto* viewer = new HtmlView(QStringLiteral("navmenu"), &p);
        viewer->setMinimumSize(300, 300);
        viewer->setFrameShape(QFrame::StyledPanel);
        row->addWidget(viewer, 1);
        p.top()->addLayout(row);
        auto* picture = new PictureBox(QStringLiteral("imxmenu"), &p);
        picture->setFixedSize(120, 90);
        p.top()->addWidget(picture, 0, Qt::AlignLeft);
    };
    // The picture slot follows the selected button: button 4 gives slot 25. The clamp sends 0
    // (none selected) to slot 22.
    s.mediaSlot = [](TypePanel& p, const PageRow&) { return 21 + std::clamp(selectedButton(p), 1, 6); };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        paintCaptions(p);
        // Forgets the previous page's button. Together with keepShown set to false, this stops the
        // viewer's old content from being written into the new page.
        p.setProperty("menuButton", 0);
        selectMenuButton(p, 1, false);
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // Only the selected content is stored. The others were saved when their buttons were left.
        const int k = selectedButton(p);
        if (k >= 1 && k <= 6)
            b.text(page, k - 1) =
                p.control<HtmlView>(QStringLiteral("navmenu"))->htmlSource().toStdU16String();
    };
    return s;
}

// ---- type 16: external activity ----

TypeSpec externalActivitySpec() {
    TypeSpec s;
    s.type = 16;
    // Slot 1 holds the activity's file or address. Slots 17 and 6 hold its two sizes.
    s.rows = {
        file(1, "txtext", "95"),
        txt(2, "Edit53", "53"),
        txt(3, "Edit54", "99"),
        txt(17, "dimxexterna", "188"),
        txt(6, "dimyexterna", nullptr, SameLine),
        txt(18, "txexterna", "47", Multiline),
        txt(33, "altimxexterna", "Alt"),
    };
    s.build = [](TypePanel& p) {
        auto* line = new QHBoxLayout;
        line->addWidget(captionLabel(QStringLiteral("{95}"), &p));
        auto* icon = new QLabel(&p);
        icon->setObjectName(QStringLiteral("Image42"));
        icon->setPixmap(programIcon(ProgramIcon::File).pixmap(20, 20));
        line->addWidget(icon);
        auto* e = new DropNameEdit(QStringLiteral("txtext"), &p);
        e->setTypingAllowed(true);
        line->addWidget(e, 1);
        p.top()->addLayout(line);
        // Any picked file or a typed address names the activity.
        e->canDrop = [&p] { return p.currentPage() > 0 && p.editor().selection().hasFileName(); };
        e->dropped = [&p, e, icon] {
            const QString path = p.editor().selection().SelectedResource;
            // The selected resource's path goes straight into slot 1 of the current page.
            p.book().at(p.currentPage(), 1) = path.toStdString();
            e->setReference(path);
            icon->setVisible(true);
        };
        // textEdited fires only for the author's typing, not for setText, so loading a page does
        // not write anything back here.
        QObject::connect(e, &QLineEdit::textEdited, &p, [&p, icon](const QString& typed) {
            if (p.currentPage() < 1) return;
            p.book().at(p.currentPage(), 1) = typed.toStdString();
            // The icon hides when the typed text is empty.
            icon->setVisible(!typed.isEmpty());
        });
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        // The icon shows only when the page names an activity.
        p.control<QWidget>(QStringLiteral("Image42"))->setVisible(!b.at(page, 1).empty());
    };
    return s;
}

} // namespace tabrix
