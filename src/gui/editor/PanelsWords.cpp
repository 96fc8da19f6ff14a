// Panel tables of the word family: word search, classify texts, sentences, drag texts and tags.
#include "app/InterfaceTexts.h"
#include "book/Book.h"
#include "editor/PageRowHelpers.h"
#include "editor/PanelTables.h"
#include "editor/PictureBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tabrix {

using namespace rows;

// ---- type 4: word search ----

namespace {

struct WordSearchParts : PanelParts {
    std::array<QLineEdit*, 8> clues{};
    std::array<QWidget*, 8> pictures{};
    // The clues share slots 18..25: pictures with "With images" ticked, texts without. The kind the
    // page does not use is disabled and says why, so nothing typed or dropped there is lost unseen.
    void showClueKind(bool withPictures) const {
        const QString caption = interfaceText(71).trimmed();
        for (int k = 0; k < 8; ++k)
            for (auto [w, used] : {std::pair<QWidget*, bool>{pictures[k], withPictures}, {clues[k], !withPictures}}) {
                w->setEnabled(used);
                w->setToolTip(used ? QString()
                                   : programText(withPictures ? "only_without_images" : "only_with_images")
                                         .arg(caption));
            }
    }
};

} // namespace

PanelTable wordSearchPanel() {
    PanelTable s;
    s.type = 4;
    static const char* words[] = {"sopa1", "sopa2", "sopa3", "sopa4", "sopa5", "sopa6", "sopa7", "sopa8"};
    static const char* clues[] = {"sopae1", "sopae2", "sopae3", "sopae4",
                                  "sopae5", "sopae6", "sopae7", "sopae8"};
    static const char* pictures[] = {"Image31", "Image32", "Image33", "Image34",
                                     "Image27", "Image28", "Image29", "Image30"};
    s.rows.push_back(flag(26, "CheckBox1", "71", "2|1"));
    for (int k = 0; k < 8; ++k) {
        s.rows.push_back(txt(1 + k, words[k], "70"));
        // The clue edits load and store by the clue kind of the page (hooks below).
        s.rows.push_back(txt(18 + k, clues[k], "69", SameLine | LoadOnly | StoreOnly));
    }
    s.rows.push_back(flag(9, "enuncia", "72"));
    s.rows.push_back(flag(10, "colorea", "73"));
    s.rows.push_back(flag(11, "cadro", "74"));
    s.rows.push_back(txt(28, "fondosopa", "40"));
    for (int k = 0; k < 8; ++k)
        s.rows.push_back(img(18 + k, pictures[k], nullptr, StoreOnly));
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<WordSearchParts>();
        for (int k = 0; k < 8; ++k) {
            parts.clues[k] = p.find<QLineEdit>(clues[k]);
            parts.pictures[k] = p.find(pictures[k]);
        }
        // The switch follows the author's clicks between loads.
        QObject::connect(p.find<QCheckBox>("CheckBox1"), &QCheckBox::toggled, &p,
                         [&parts](bool on) { parts.showClueKind(on); });
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        const bool pictureClues = b.at(page, 26) == "2";
        const auto& parts = p.parts<WordSearchParts>();
        parts.showClueKind(pictureClues);
        for (int k = 0; k < 8; ++k) {
            parts.clues[k]->clear();
            if (!pictureClues) parts.clues[k]->setText(QString::fromStdString(b.at(page, 18 + k)));
        }
        for (const BoundRow& row : p.boundRows()) {
            if (row.row->kind != BindingKind::Image) continue;
            if (pictureClues)
                p.showMedia(row);
            else
                static_cast<PictureBox*>(row.control)->clearPicture();
        }
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // With picture clues the slots keep the pictures' paths.
        if (b.at(page, 26) != "1") return;
        const auto& parts = p.parts<WordSearchParts>();
        for (int k = 0; k < 8; ++k)
            b.at(page, 18 + k) = parts.clues[k]->text().toStdString();
    };
    return s;
}

// ---- type 6: classify texts ----

PanelTable classifyTextsPanel() {
    PanelTable s;
    s.type = 6;
    s.rows = {txt(1, "nomcaixa1", "79"), txt(2, "nomcaixa2", "80")};
    const char* texts[] = {"Edit45", "edit46", "edit47", "edit48", "edit49", "edit50"};
    const char* pairs[] = {"checkbox5|checkbox6",   "checkbox7|checkbox8",   "checkbox9|checkbox10",
                           "checkbox11|checkbox12", "checkbox13|checkbox14", "checkbox15|checkbox16"};
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(3 + k, texts[k], "98"));
        s.rows.push_back(choice(19 + k, pairs[k], "1|2", nullptr, "2", "79|80", SameLine));
    }
    s.rows.push_back(inv(26, "chtxtcla", "112"));
    s.rows.push_back(txt(27, "trp1", "{68} {79}", 0, "100"));
    s.rows.push_back(txt(28, "trp2", "{68} {80}", SameLine, "100"));
    s.rows.push_back(img(9, "caixaimx1", "79"));
    s.rows.push_back(img(10, "caixaimx2", "80"));
    return s;
}

// ---- type 8: sentences ----

PanelTable sentencesPanel() {
    PanelTable s;
    s.type = 8;
    const char* sentences[] = {"Edit5", "Edit6", "Edit9"};
    const char* visible[] = {"Edit1", "Edit3", "Edit8"};
    const char* sounds[] = {"plson2|txtfrson1", "plson3|txtfrson2", "plson4|txtfrson3"};
    for (int k = 0; k < 3; ++k) {
        s.rows.push_back(txt(1 + k, sentences[k], "85"));
        s.rows.push_back(txt(4 + k, visible[k], "100"));
        s.rows.push_back(snd(7 + k, sounds[k], "30"));
    }
    return s;
}

// ---- type 13: drag texts ----

PanelTable dragTextsPanel() {
    PanelTable s;
    s.type = 13;
    const char* dragged[] = {"Edit35", "Edit37", "Edit39", "Edit42", "Edit44"};
    const char* fixed[] = {"Edit38", "Edit36", "Edit40", "Edit41", "Edit43"};
    for (int k = 0; k < 5; ++k) {
        s.rows.push_back(txt(1 + k, dragged[k], "90"));
        s.rows.push_back(txt(6 + k, fixed[k], "89", SameLine));
    }
    return s;
}

// ---- type 20: tags ----

namespace {

struct TagsParts : PanelParts {
    std::array<QWidget*, 6> markers{};
};

} // namespace

PanelTable tagsPanel() {
    PanelTable s;
    s.type = 20;
    static const char* tops[] = {"10", "40", "90", "130", "170", "210"};
    static const char* markers[] = {"punto1", "punto2", "punto3", "punto4", "punto5", "punto6"};
    static const char* tags[] = {"etiq1", "etiq2", "etiq3", "etiq4", "etiq5", "etiq6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(txt(1 + k, tags[k], "172"));
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(geo(7 + k, markers[k], K::Left, "400", WriteDefault));
        s.rows.push_back(geo(19 + k, markers[k], K::Top, tops[k], WriteDefault));
    }
    s.rows.push_back(choice(
        26, "modoetiq1|modoetiq2|modoetiq3|modoetiq4|modoetiq5|modoetiq6|modoetiq7|modoetiq8|modoetiq9",
        "1|2|3|4|5|6|7|8|9", "1", nullptr, "108|158|109|110|111|47|170|87|214", EmptyDefault));
    s.rows.push_back(img(14, "Imxetiq|nomimxetiq", "126"));
    s.build = [](TypePanel& p) {
        QWidget* area = previewArea(p, "preview20", 600, 360);
        auto* picture = new PictureBox(QStringLiteral("Imxetiq"), area);
        picture->setNaturalSize(true);
        picture->setGeometry(0, 0, 40, 40);
        for (int k = 0; k < 6; ++k) {
            QFrame* f = previewFrame(area, markers[k],
                                     QStringLiteral("background: #ffd040; border: 1px solid #806000;"));
            f->setGeometry(400, 10, 22, 22);
            auto* n = new QLabel(QString::number(k + 1), f);
            n->setGeometry(0, 0, 22, 22);
            n->setAlignment(Qt::AlignCenter);
            n->setAttribute(Qt::WA_TransparentForMouseEvents);
            makeMovable(f);
        }
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<TagsParts>();
        for (int k = 0; k < 6; ++k)
            parts.markers[k] = p.find(markers[k]);
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        for (QWidget* marker : p.parts<TagsParts>().markers)
            marker->raise();
    };
    return s;
}

} // namespace tabrix
