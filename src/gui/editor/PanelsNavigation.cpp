// Panel tables of the pages that lead elsewhere: the menu and the external activity.
#include "book/Book.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PanelTables.h"
#include "shared/CaptionPatterns.h"
#include "shared/ColorSwatch.h"
#include "shared/DropNameEdit.h"
#include "shared/HtmlView.h"
#include "shared/InterfaceTexts.h"
#include "shared/PageRowHelpers.h"
#include "shared/PictureBox.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace tabrix {

using namespace rows;

// ---- type 15: menu ----

namespace {

// The y of each of the six menu rows: button k, its caption (2 pixels lower) and the marker all
// use index k-1.
constexpr int kMarkerTops[] = {134, 181, 228, 275, 322, 370};

struct MenuParts : PanelParts {
    HtmlView* viewer = nullptr;
    QWidget* marker = nullptr;
    PictureBox* picture = nullptr;
    QLineEdit* pictureName = nullptr;
    ColorSwatch* buttonColour = nullptr;
    ColorSwatch* textColour = nullptr;
    // Caption edit k sits at index k-1, found by the name "txtmenu" plus k.
    std::array<QLineEdit*, 6> captions{};
    // The menu button whose content the viewer shows (1..6); 0 before the first load.
    int selected = 0;
};

// Colours of the caption edits: the button colour behind, the text colour in front.
void paintCaptions(const MenuParts& parts) {
    // One stylesheet from the two swatches' current colours is applied to all six captions.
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
    // The viewer is saved into text old-1 only when asked, old is 1 to 6 and a page is open;
    // afterLoad passes false, so a freshly loaded page's text is not overwritten by what the
    // viewer still showed.
    if (keepShown && old >= 1 && old <= 6 && page > 0)
        b.text(page, old - 1) = parts.viewer->htmlSource().toStdU16String();
    parts.selected = k;
    // The marker moves even with no page open, so the selection shows before any content does.
    parts.marker->move(2, kMarkerTops[k - 1]);
    if (page < 1) return;
    parts.viewer->setHtmlSource(QString::fromStdU16String(b.text(page, k - 1)));
    // Button k's picture is in slot 21+k: button 1 uses 22 and button 6 uses 27, the same slot
    // mediaSlot gives.
    showOrClearPicture(parts.picture, parts.pictureName, b, page, 21 + k, 1);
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
        buttons->setObjectName(QStringLiteral("menuPanel"));
        buttons->setFixedSize(250, 410);
        // The marker starts beside button 1; selectMenuButton moves it.
        auto* marker = new QLabel(QStringLiteral("\u25b6"), buttons);
        marker->setObjectName(QStringLiteral("marcamenu"));
        marker->setGeometry(2, kMarkerTops[0], 16, 30);
        for (int k = 1; k <= 6; ++k) {
            // Each button and its caption share the row's top from kMarkerTops.
            auto* b = new QPushButton(QString::number(k), buttons);
            b->setObjectName(QStringLiteral("boton%1").arg(k));
            b->setGeometry(20, kMarkerTops[k - 1], 34, 30);
            auto* caption = new QLineEdit(buttons);
            caption->setObjectName(QStringLiteral("txtmenu%1").arg(k));
            caption->setGeometry(58, kMarkerTops[k - 1] + 2, 186, 26);
            // A click first saves the content shown so far, then shows button k.
            QObject::connect(b, &QPushButton::clicked, &p, [&p, k] { selectMenuButton(p, k, true); });
        }
        auto* title = captionLabel(QStringLiteral("{94}"), buttons);
        title->setGeometry(20, 100, 220, 24);
        row->addWidget(buttons);
        auto* viewer = textPane(QStringLiteral("navmenu"), &p);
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
    // The clamp keeps the slot in 22 to 27, so before the first load (selected 0) media goes to
    // slot 22, not 21.
    s.mediaSlot = [](TypePanel& p, const BindingRow&) {
        return 21 + std::clamp(p.parts<MenuParts>().selected, 1, 6);
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        auto& parts = p.parts<MenuParts>();
        paintCaptions(parts);
        // selected is reset to 0, so selectMenuButton finds no earlier button whose content it
        // could save.
        parts.selected = 0;
        selectMenuButton(p, 1, false);
    };
    // Only the selected button's text is written here; the others were saved each time the
    // selection changed.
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
    // Slot 1 is the file row named "txtext", the same name as the drop edit in build and the slot
    // that edit's handlers write.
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
        // Typing is allowed as well as dropping, so an address can be typed straight in.
        auto* e = new DropNameEdit(QStringLiteral("txtext"), &p);
        e->setTypingAllowed(true);
        line->addWidget(e, 1);
        // Without a mouse drag: the file dialog on the resources folder, any kind of file (an activity
        // is mostly a web page, but may be any file the player can frame).
        auto* choose = new QToolButton(&p);
        choose->setObjectName(QStringLiteral("choose_txtext"));
        choose->setIcon(programIcon(ProgramIcon::Open));
        setCaption(choose, QStringLiteral("{0}"), CaptionPart::Hint);
        choose->setAutoRaise(true);
        line->addWidget(choose);
        p.top()->addLayout(line);
        // The chooser and a drop both name the activity through this lambda: it writes the path to
        // slot 1, sets the edit's reference and shows the icon.
        const auto name = [&p, e, icon](const QString& path) {
            p.book().at(p.currentPage(), 1) = path.toStdString();
            e->setReference(path);
            icon->setVisible(true);
        };
        QObject::connect(choose, &QToolButton::clicked, &p, [&p, name] {
            // With no page open the dialog does not open; an empty path from a cancelled dialog
            // changes nothing.
            if (p.currentPage() < 1) return;
            const QString path =
                p.editor().chooseResourceFile(&p, interfaceText(entries::ExternalActivity).trimmed(),
                                              QStringLiteral("HTML|*.html;*.htm|*.*|*.*"));
            if (!path.isEmpty()) name(path);
        });
        // Any picked file or a typed address names the activity.
        e->canDrop = [&p] { return p.currentPage() > 0 && p.editor().selection().hasFileName(); };
        // A drop uses the resource selected in the editor, which canDrop has already checked holds
        // a file name.
        e->dropped = [&p, name] { name(p.editor().selection().SelectedResource); };
        // Each typed change goes straight into slot 1, and the icon is hidden when the text is
        // emptied.
        QObject::connect(e, &QLineEdit::textEdited, &p, [&p, icon](const QString& typed) {
            if (p.currentPage() < 1) return;
            p.book().at(p.currentPage(), 1) = typed.toStdString();
            icon->setVisible(!typed.isEmpty());
        });
    };
    s.resolve = [](TypePanel& p) { p.makeParts<ExternalParts>().icon = p.find("Image42"); };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        // On load the icon shows only when slot 1 names something.
        p.parts<ExternalParts>().icon->setVisible(!b.at(page, 1).empty());
    };
    return s;
}

} // namespace tabrix
