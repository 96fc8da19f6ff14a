// Panels of the later information and text pages: panel, links 2, text, template and scheme.
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/PageRowHelpers.h"
#include "editor/PanelTables.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tabrix {

using namespace rows;

namespace {

// A page with its own background keeps its colour in slot 18 only while slot 30 says so; otherwise the
// panel shows (and the page gets) the book's background colour, as the image-and-text page does.
void ownBackgroundBeforeLoad(Book& b, int page) {
    if (b.at(page, 18).empty() || b.at(page, 30) != "1") b.at(page, 18) = b.settings.corfondo;
}

// What the own-background hooks keep: the box saying the page has its own background.
struct OwnBackgroundParts : PanelParts {
    QAbstractButton* own = nullptr;
};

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
        if (auto* h = qobject_cast<HtmlView*>(pane)) {
            h->setColours(back->colour(), front->colour());
            return;
        }
        QPalette palette = pane->palette();
        palette.setColor(QPalette::Base, back->colour());
        palette.setColor(QPalette::Text, front->colour());
        pane->setPalette(palette);
    };
    QObject::connect(back, &ColorSwatch::changed, pane, paint);
    QObject::connect(front, &ColorSwatch::changed, pane, paint);
    paint();
}

} // namespace

// ---- type 27: panel ----

PanelTable panelPanel() {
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
        p.makeParts<OwnBackgroundParts>().own = p.find<QAbstractButton>("sfdicta");
        paintWithSwatches(p, p.find<QPlainTextEdit>("txdicta"), "Panel48", "Panel56");
    };
    s.beforeLoad = [](TypePanel&, Book& b, int page) { ownBackgroundBeforeLoad(b, page); };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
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
        auto* viewer = new HtmlView(QStringLiteral("navplantilla"), &p);
        row->addWidget(viewer, 1);
        row->addWidget(plainEditorButton(&p, "SpeedButton104", viewer), 0, Qt::AlignTop);
        p.top()->addLayout(row);
    };
    s.resolve = [](TypePanel& p) {
        p.makeParts<OwnBackgroundParts>().own = p.find<QAbstractButton>("scorfondoplan");
        auto* viewer = p.find<HtmlView>("navplantilla");
        viewer->setFrameShape(QFrame::StyledPanel);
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
    s.resolve = [](TypePanel& p) { p.find<QPlainTextEdit>("textoesq")->setMaximumHeight(QWIDGETSIZE_MAX); };
    // Older books kept the nodes in one line separated by bars; the first showing turns them into lines
    // for good, and slot 10 remembers that it was done.
    s.beforeLoad = [](TypePanel&, Book& b, int page) {
        if (b.at(page, 10) == "1") return;
        for (char16_t& c : b.text(page, 0))
            if (c == u'|') c = u'\n';
        b.at(page, 10) = "1";
    };
    return s;
}

} // namespace tabrix
