// Panel tables of the text family: image and text, links, menu and external activity.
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
#include "editor/PanelTables.h"
#include "editor/PictureBox.h"
#include "resources/ResourceSelection.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
        flag(21, "shtml", "HTML", nullptr, StoreOnly),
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

// ---- type 15: menu ----

namespace {

constexpr int kMarkerTops[] = {134, 181, 228, 275, 322, 370};

struct MenuParts : PanelParts {
    HtmlView* viewer = nullptr;
    QWidget* marker = nullptr;
    PictureBox* picture = nullptr;
    QLineEdit* pictureName = nullptr;
    ColorSwatch* buttonColour = nullptr;
    ColorSwatch* textColour = nullptr;
    std::array<QLineEdit*, 6> captions{};
    // The menu button whose content the viewer shows (1..6); 0 before the first load.
    int selected = 0;
};

// Colours of the caption edits: the button colour behind, the text colour in front.
void paintCaptions(const MenuParts& parts) {
    const QString style = QStringLiteral("QLineEdit { background: %1; color: %2; }")
                              .arg(parts.buttonColour->colour().name(), parts.textColour->colour().name());
    for (QLineEdit* caption : parts.captions)
        caption->setStyleSheet(style);
}

// Selects menu button k: the content shown so far goes back into its text first.
void selectMenuButton(TypePanel& p, int k, bool keepShown) {
    Book& b = p.book();
    const int page = p.currentPage();
    auto& parts = p.parts<MenuParts>();
    const int old = parts.selected;
    if (keepShown && old >= 1 && old <= 6 && page > 0)
        b.text(page, old - 1) = parts.viewer->htmlSource().toStdU16String();
    parts.selected = k;
    parts.marker->move(2, kMarkerTops[k - 1]);
    if (page < 1) return;
    parts.viewer->setHtmlSource(QString::fromStdU16String(b.text(page, k - 1)));
    quitarim(parts.picture, parts.pictureName, b, page, 21 + k, 1);
}

} // namespace

PanelTable menuPanel() {
    PanelTable s;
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
    s.rows.back().part = 5; // the picture of the selected button: slots 22..27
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
        // The shown content as HTML in the plain editor.
        p.top()->addWidget(plainEditorButton(&p, "SpeedButton98", viewer), 0, Qt::AlignRight);
        auto* picture = new PictureBox(QStringLiteral("imxmenu"), &p);
        picture->setFixedSize(120, 90);
        p.top()->addWidget(picture, 0, Qt::AlignLeft);
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<MenuParts>();
        parts.viewer = p.find<HtmlView>("navmenu");
        parts.marker = p.find("marcamenu");
        parts.picture = p.find<PictureBox>("imxmenu");
        parts.pictureName = p.find<QLineEdit>("imxmenutxt");
        parts.buttonColour = p.find<ColorSwatch>("cboton");
        parts.textColour = p.find<ColorSwatch>("cbtexto");
        for (int k = 0; k < 6; ++k)
            parts.captions[k] = p.find<QLineEdit>(QStringLiteral("txtmenu%1").arg(k + 1));
    };
    s.mediaSlot = [](TypePanel& p, const PageRow&) {
        return 21 + std::clamp(p.parts<MenuParts>().selected, 1, 6);
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        auto& parts = p.parts<MenuParts>();
        paintCaptions(parts);
        parts.selected = 0;
        selectMenuButton(p, 1, false);
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        const auto& parts = p.parts<MenuParts>();
        if (parts.selected >= 1 && parts.selected <= 6)
            b.text(page, parts.selected - 1) = parts.viewer->htmlSource().toStdU16String();
    };
    return s;
}

// ---- type 16: external activity ----

namespace {

struct ExternalParts : PanelParts {
    QWidget* icon = nullptr;
};

} // namespace

PanelTable externalActivityPanel() {
    PanelTable s;
    s.type = 16;
    s.rows = {
        file(1, "txtext", "95"),
        txt(2, "Edit53", "53"),
        txt(3, "Edit54", "99"),
        txt(17, "dimxexterna", "188"),
        txt(6, "dimyexterna", "135", SameLine),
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
        // Without a mouse drag: the file dialog on the resources folder, any kind of file (an activity
        // is mostly a web page, but may be any file the player can frame).
        auto* choose = new QToolButton(&p);
        choose->setObjectName(QStringLiteral("elixir_txtext"));
        choose->setIcon(programIcon(ProgramIcon::Open));
        setCaption(choose, QStringLiteral("{0}"), CaptionPart::Hint);
        choose->setAutoRaise(true);
        line->addWidget(choose);
        p.top()->addLayout(line);
        const auto name = [&p, e, icon](const QString& path) {
            p.book().at(p.currentPage(), 1) = path.toStdString();
            e->setReference(path);
            icon->setVisible(true);
        };
        QObject::connect(choose, &QToolButton::clicked, &p, [&p, name] {
            if (p.currentPage() < 1) return;
            const QString path = p.editor().chooseResourceFile(&p, interfaceText(95).trimmed(),
                                                               QStringLiteral("HTML|*.html;*.htm|*.*|*.*"));
            if (!path.isEmpty()) name(path);
        });
        // Any picked file or a typed address names the activity.
        e->canDrop = [&p] { return p.currentPage() > 0 && p.editor().selection().hasFileName(); };
        e->dropped = [&p, name] { name(p.editor().selection().SelectedResource); };
        QObject::connect(e, &QLineEdit::textEdited, &p, [&p, icon](const QString& typed) {
            if (p.currentPage() < 1) return;
            p.book().at(p.currentPage(), 1) = typed.toStdString();
            icon->setVisible(!typed.isEmpty());
        });
    };
    s.resolve = [](TypePanel& p) { p.makeParts<ExternalParts>().icon = p.find("Image42"); };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        p.parts<ExternalParts>().icon->setVisible(!b.at(page, 1).empty());
    };
    return s;
}

} // namespace tabrix
