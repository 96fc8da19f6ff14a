// Panel tables of the text family: image and text, links, panel, links 2, text, template and scheme.
#include "book/Book.h"
#include "editor/PanelTables.h"
#include "shared/CaptionPatterns.h"
#include "shared/ColorSwatch.h"
#include "shared/HtmlView.h"
#include "shared/PageRowHelpers.h"
#include "shared/PictureBox.h"

#include <QAbstractButton>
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

// Writes a point into two edits as plain decimal integers, x into the first and y into the second.
void showPosition(QLineEdit* x, QLineEdit* y, QPoint at) {
    x->setText(QString::number(at.x()));
    y->setText(QString::number(at.y()));
}

// A picture frame takes its picture's size, 40 x 40 when the picture is narrower or lower than 10 pixels.
void fitToPicture(QWidget* frame, const PictureBox* picture) {
    // For example, a 300 x 8 picture gives a 40 x 40 frame, because its height is under 10.
    QSize size = picture->pictureSize();
    if (size.width() < 10 || size.height() < 10) size = QSize(40, 40);
    frame->resize(size);
}

} // namespace

// ---- type 2: image and text ----

namespace {

// Widgets found once in resolve. The load, store and media hooks use them without looking them up
// again.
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

// Slots 28 and 29 hold the picture frame's left and top, and slots 8 to 11 the text frame's left,
// top, height and width. The geo rows name the same frames ("bimax", "basetext") that build puts
// in the preview.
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
        colour(18, "backgroundCanvas", "@corfondo", "44"),
        colour(19, "cttexto", "@cortexto", "47"),
        flag(21, "shtml", "HTML"),
        txt(33, "altimtx", "Alt"),
        img(14, "Image3|txtimtxt", "126"),
    };
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview2", 600, 380);
        QFrame* pictureFrame = previewFrame(area, "bimax", QStringLiteral("border: 1px dashed #808080;"));
        // The starting geometry matches the slot 28 and 29 defaults of 0 and the 40 x 40 size
        // fitToPicture falls back to.
        pictureFrame->setGeometry(0, 0, 40, 40);
        auto* image = new PictureBox(QStringLiteral("Image3"), pictureFrame);
        image->setNaturalSize(true);
        image->setStyleSheet(QString());
        image->setFrameShape(QFrame::NoFrame);
        image->move(0, 0);
        QFrame* textFrame =
            previewFrame(area, "basetext", QStringLiteral("border: 1px solid #4080c0; background: white;"));
        // The starting position 50, 50 matches the defaults of slots 8 and 9.
        textFrame->setGeometry(50, 50, 300, 200);
        auto* viewer = textPane(QStringLiteral("navtexto"), textFrame);
        // The viewer is inset 6 pixels. afterLoad takes 12 from the frame size so that a 6-pixel
        // margin shows on each side.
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
        // Dragging either frame writes its new top-left corner into that frame's pair of
        // coordinate edits.
        makeMovable(pictureFrame, [ix, iy](QPoint at) { showPosition(ix, iy, at); });
        makeMovable(textFrame, [tx, ty](QPoint at) { showPosition(tx, ty, at); });
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<ImageTextParts>();
        parts.pictureFrame = p.find<QFrame>("bimax");
        parts.textFrame = p.find<QFrame>("basetext");
        parts.picture = p.find<PictureBox>("Image3");
        parts.viewer = p.find<HtmlView>("navtexto");
        parts.background = p.find<ColorSwatch>("backgroundCanvas");
        parts.text = p.find<ColorSwatch>("cttexto");
        parts.ownBackground = p.find<QCheckBox>("snfd");
        const char* names[] = {"imtextox", "imtextoy", "textx", "texty"};
        for (int k = 0; k < 4; ++k)
            parts.coordinates[k] = p.find<QLineEdit>(names[k]);
    };
    // Runs before the rows read the page, so the corrected values are the ones loaded into the
    // widgets and geometry.
    s.beforeLoad = [](TypePanel&, Book& b, int page) {
        // A text frame lower or narrower than 30 pixels could not be seen: it gets 60.
        for (int slot : {10, 11}) {
            int v = 0;
            // Only values that parse as numbers are changed. A height of "12" becomes "60", while
            // "30" and a non-number such as "abc" stay as they are.
            if (parseInt(b.at(page, slot), v) && v < 30) b.at(page, slot) = "60";
        }
        // The page's own colour survives only while slot 30 is "1". Otherwise the book's
        // background colour is put in slot 18, so the swatch shows it.
        if (b.at(page, 18).empty() || b.at(page, 30) != "1") b.at(page, 18) = b.settings.corfondo;
    };
    // Runs after the rows have set the frames' geometry and the swatches. Because of that, the
    // sizes, positions and colours read here are the page's own.
    s.afterLoad = [](TypePanel& p, Book&, int) {
        const auto& parts = p.parts<ImageTextParts>();
        fitToPicture(parts.pictureFrame, parts.picture);
        QFrame* textFrame = parts.textFrame;
        // For a 300 x 200 text frame the viewer becomes 288 x 188. The value is held at no less
        // than 1 in case a frame is 12 pixels or smaller.
        parts.viewer->resize(std::max(1, textFrame->width() - 12), std::max(1, textFrame->height() - 12));
        parts.viewer->setColours(parts.background->colour(), parts.text->colour());
        showPosition(parts.coordinates[0], parts.coordinates[1], parts.pictureFrame->pos());
        showPosition(parts.coordinates[2], parts.coordinates[3], textFrame->pos());
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // Unticked, slot 18 is emptied so that no colour is kept for the page. The next beforeLoad
        // then fills in the book's colour again.
        if (p.parts<ImageTextParts>().ownBackground->isChecked()) {
            b.at(page, 30) = "1";
        } else {
            b.at(page, 30) = "0";
            b.at(page, 18).clear();
        }
    };
    // A new or removed picture resizes its frame straight away, without waiting for the next load.
    s.afterMedia = [](TypePanel& p, const BindingRow&) {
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

// Three link texts (slots 2 to 4) with their targets (slots 5 to 7). The preview buttons keep
// their left edges in slots 9 to 11 and their tops in slots 19 to 21.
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
        // The buttons start 175 pixels apart at x = 50, 225 and 400, with top 300. These are the
        // same values as the geo defaults of the rows above.
        for (const char* name : {"Panel42", "Panel43", "Panel44"}) {
            QFrame* f =
                previewFrame(area, name, QStringLiteral("background: #81e1fe; border: 1px solid #306080;"));
            f->setGeometry(x, 300, 150, 28);
            auto* caption = new QLabel(f);
            // The object name is the frame's name plus "_caption", so resolve can look the caption
            // up.
            caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("_caption"));
            caption->setGeometry(4, 4, 142, 20);
            // Mouse events pass through the caption to the frame, so a drag on the text still
            // moves the frame.
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            makeMovable(f);
            x += 175;
        }
        auto* linkArea = new QWidget(&p);
        linkArea->setObjectName(QStringLiteral("Panel45"));
        auto* v = new QVBoxLayout(linkArea);
        v->setContentsMargins(0, 0, 0, 0);
        // The editor carries the object name of the wide(0, "rtliga") row. This is how the row
        // finds the widget built here.
        auto* rt = new QPlainTextEdit(linkArea);
        rt->setObjectName(QStringLiteral("rtliga"));
        v->addWidget(rt);
        p.top()->addWidget(linkArea);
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
        // The text area's height is chosen once per load: 60 pixels when the text is empty, 260
        // when it has any text.
        parts.textPanel->setFixedHeight(parts.text->toPlainText().isEmpty() ? 60 : 260);
    };
    return s;
}

namespace {

// A page with its own background keeps its colour in slot 18 only while slot 30 says so; otherwise the
// panel shows (and the page gets) the book's background colour, as the image-and-text page does.
void ownBackgroundBeforeLoad(Book& b, int page) {
    // For example, slot 30 "0" with a colour in slot 18 still loads the book's background colour.
    if (b.at(page, 18).empty() || b.at(page, 30) != "1") b.at(page, 18) = b.settings.corfondo;
}

// What the own-background hooks keep: the box saying the page has its own background.
struct OwnBackgroundParts : PanelParts {
    QAbstractButton* own = nullptr;
};

// The panel's resolve must have made OwnBackgroundParts with own set, as the text and template
// panels do.
void ownBackgroundAfterStore(TypePanel& p, Book& b, int page) {
    if (p.parts<OwnBackgroundParts>().own->isChecked()) {
        b.at(page, 30) = "1";
    } else {
        b.at(page, 30) = "0";
        b.at(page, 18).clear();
    }
}

// A text pane takes the page's background and text colours, again whenever a swatch changes.
void paintWithSwatches(TypePanel& p, QWidget* pane, const char* background, const char* text) {
    auto* back = p.find<ColorSwatch>(background);
    auto* front = p.find<ColorSwatch>(text);
    auto paint = [pane, back, front] {
        // An HtmlView takes the colours through its own setter. Any other pane gets them as its
        // palette's Base and Text roles.
        if (auto* h = qobject_cast<HtmlView*>(pane)) {
            h->setColours(back->colour(), front->colour());
            return;
        }
        QPalette palette = pane->palette();
        palette.setColor(QPalette::Base, back->colour());
        palette.setColor(QPalette::Text, front->colour());
        pane->setPalette(palette);
    };
    // Both connections use the pane as context, so they end when the pane is destroyed.
    QObject::connect(back, &ColorSwatch::changed, pane, paint);
    QObject::connect(front, &ColorSwatch::changed, pane, paint);
    // Painting once now gives the pane the swatches' current colours before any change signal
    // arrives.
    paint();
}

} // namespace

// ---- type 27: panel ----

PanelTable panelPanel() {
    // Eight pictures in slots 1 to 8, numbered #1 to #8, plus a background picture in slot 14.
    PanelTable s;
    s.type = 27;
    const char* pictures[] = {"Image36|impanel1", "Image37|impanel2", "Image38|impanel3", "Image39|impanel4",
                              "Image40|impanel5", "Image41|impanel6", "Image43|impanel7", "Image47|impanel8"};
    const char* numbers[] = {"#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8"};
    for (int k = 0; k < 8; ++k)
        s.rows.push_back(img(1 + k, pictures[k], numbers[k]));
    s.rows.push_back(img(14, "Image71|imxfondopalneltx", "64"));
    return s;
}

// ---- type 28: links 2 ----

PanelTable links2Panel() {
    PanelTable s;
    s.type = 28;
    static const char* texts[] = {"Edit4",  "Edit7",  "Edit11", "Edit13", "Edit15",
                                  "Edit32", "Edit31", "Edit30", "Edit29", "Edit17"};
    static const char* links[] = {"Edit2",  "Edit10", "Edit12", "Edit14", "Edit16",
                                  "Edit28", "Edit27", "Edit26", "Edit25", "Edit24"};
    // Each row pairs a text in slot 20 + r with its link in slot 3 + r. The last row (r = 9) uses
    // slots 29 and 12.
    for (int r = 0; r < 10; ++r) {
        s.rows.push_back(txt(20 + r, texts[r], "36"));
        s.rows.push_back(txt(3 + r, links[r], "87", SameLine));
    }
    s.rows.push_back(img(14, "imxboton|nomimxboton", "148"));
    return s;
}

// ---- type 29: text ----

PanelTable textPanel() {
    PanelTable s;
    s.type = 29;
    s.rows = {
        wide(0, "txdicta", "47"),
        txt(8, "tamtextos", "@font_size", 0, "16"),
        flag(30, "sfdicta", "40"),
        colour(18, "Panel48", "@corfondo", "44"),
        colour(19, "Panel56", "@cortexto", "47"),
        choice(26, "moddicta1|moddicta2|moddicta3", "0|1|2", "0", nullptr, "154|158|107", NumberChoice),
        img(14, "Image3|txtimtxt", "126"),
    };
    s.resolve = [](TypePanel& p) {
        // This sets the box that ownBackgroundAfterStore reads when deciding slots 30 and 18.
        p.makeParts<OwnBackgroundParts>().own = p.find<QAbstractButton>("sfdicta");
        paintWithSwatches(p, p.find<QPlainTextEdit>("txdicta"), "Panel48", "Panel56");
    };
    s.beforeLoad = [](TypePanel&, Book& b, int page) { ownBackgroundBeforeLoad(b, page); };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // An emptied font size is stored as "16", the same value as the row's default.
        if (b.at(page, 8).empty()) b.at(page, 8) = "16";
        ownBackgroundAfterStore(p, b, page);
    };
    return s;
}

// ---- type 38: template ----

PanelTable templatePanel() {
    PanelTable s;
    s.type = 38;
    s.rows = {
        wide(0, "navplantilla", nullptr, Html),
        flag(30, "scorfondoplan", "40"),
        colour(18, "corfondoplan", "@corfondo", "44"),
        colour(19, "cortexplan", "@cortexto", "47"),
        txt(2, "resplan", "76"),
        txt(20, "botonplantillatx", "213"),
        txt(3, "botonplantillair", "87", SameLine),
        choice(8, "opplan1|opplan2|opplan3|opplan4", "0|1|2|3", nullptr, nullptr,
               "{127} 1|{127} 2|{127} 3|{127} 4"),
        txt(33, "altimxplantilla", "Alt"),
        img(14, "planimx|txplanimx", "126"),
    };
    s.build = [](TypePanel& p) {
        // The template pane, with the button that opens its HTML in the plain editor (a click on the
        // pane opens the visual one).
        auto* row = new QHBoxLayout;
        auto* viewer = textPane(QStringLiteral("navplantilla"), &p);
        row->addWidget(viewer, 1);
        // The button is aligned to the top, so it stays level with the pane's first line however
        // tall the pane grows.
        row->addWidget(plainEditorButton(&p, "SpeedButton104", viewer), 0, Qt::AlignTop);
        p.top()->addLayout(row);
    };
    s.resolve = [](TypePanel& p) {
        p.makeParts<OwnBackgroundParts>().own = p.find<QAbstractButton>("scorfondoplan");
        auto* viewer = p.find<HtmlView>("navplantilla");
        viewer->setFrameShape(QFrame::StyledPanel);
        // The pane keeps at least 180 pixels of height while its own row stretches across the
        // panel.
        viewer->setMinimumHeight(180);
        paintWithSwatches(p, viewer, "corfondoplan", "cortexplan");
    };
    s.beforeLoad = [](TypePanel&, Book& b, int page) { ownBackgroundBeforeLoad(b, page); };
    s.afterStore = [](TypePanel& p, Book& b, int page) { ownBackgroundAfterStore(p, b, page); };
    return s;
}

// ---- type 42: scheme ----

PanelTable schemePanel() {
    PanelTable s;
    s.type = 42;
    s.rows = {
        wide(0, "textoesq", "194"),
        choice(8, "rbesq1|rbesq2|rbesq3", "0|1|2", "0", nullptr, "{127} 1|{127} 2|{127} 3", NumberChoice),
    };
    // Lifts any height cap on the editor so it can grow with the panel.
    s.resolve = [](TypePanel& p) { p.find<QPlainTextEdit>("textoesq")->setMaximumHeight(QWIDGETSIZE_MAX); };
    // Older books kept the nodes in one line separated by bars; the first showing turns them into lines
    // for good, and slot 10 remembers that it was done.
    s.beforeLoad = [](TypePanel&, Book& b, int page) {
        if (b.at(page, 10) == "1") return;
        // Changes the slot 0 text in place through the reference, so "a|b|c" becomes three lines:
        // "a", "b" and "c".
        for (char16_t& c : b.text(page, 0))
            if (c == u'|') c = u'\n';
        // With slot 10 set, a bar typed later is kept as it is and not turned into a new line on
        // the next load.
        b.at(page, 10) = "1";
    };
    return s;
}

} // namespace tabrix
