// Panel tables of the word family: word search, classify texts, sentences, drag texts and tags.
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "book/Book.h"
#include "editor/PageEditor.h"
#include "editor/PageHistory.h"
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

constexpr int kFirstClueSlot = 18;
constexpr int kClueCount = 8;

struct WordSearchParts : PanelParts {
    QCheckBox* withImages = nullptr;
    std::array<QLineEdit*, kClueCount> clues{};
    std::array<PictureBox*, kClueCount> pictures{};
    // The clues share slots 18..25: pictures with "With images" ticked, texts without. Only the kind
    // the page uses is shown, so nothing can be typed or dropped where it would not be kept.
    void showClueKind(bool withPictures) const {
        for (int k = 0; k < kClueCount; ++k) {
            // A clue edit sits beside its caption, a picture in its box with its name and buttons.
            clues[k]->parentWidget()->setVisible(!withPictures);
            pictures[k]->parentWidget()->setVisible(withPictures);
        }
    }
    // How many clues of the kind shown the page holds now.
    int cluesShown(const Book& b, int page) const {
        int n = 0;
        for (int k = 0; k < kClueCount; ++k)
            n += withImages->isChecked() ? !b.at(page, kFirstClueSlot + k).empty()
                                         : !clues[k]->text().isEmpty();
        return n;
    }
};

// The author ticked or unticked "With images": the clues of the other kind go, after a question when
// there are any, and the switch is one step of the undo history. The slots never hold clues of the
// kind the page does not show.
void switchClueKind(TypePanel& p, bool withPictures) {
    auto& parts = p.parts<WordSearchParts>();
    const int page = p.currentPage();
    // Back as it was until the author agrees (the box shows the clues of its state again).
    parts.withImages->setChecked(!withPictures);
    if (page < 1) return;
    if (const int held = parts.cluesShown(p.book(), page); held > 0) {
        const QString question = programText(withPictures ? "clues_to_pictures" : "clues_to_texts").arg(held);
        if (p.editor().dialogs().message(&p, QMessageBox::Question, programTitle(), question,
                                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    PageHistory::run(&p.editor().window(), "undo", [&p, page, withPictures] {
        Book& b = p.book();
        // Everything typed is in the page before the slots change; the panel then shows the page anew.
        p.storePage(b, page);
        b.at(page, 26) = withPictures ? "2" : "1";
        for (int k = 0; k < kClueCount; ++k)
            b.at(page, kFirstClueSlot + k).clear();
        p.loadPage(b, page);
    });
}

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
    for (int k = 0; k < kClueCount; ++k) {
        s.rows.push_back(txt(1 + k, words[k], "70"));
        // The clue edits load and store by the clue kind of the page (hooks below).
        s.rows.push_back(txt(kFirstClueSlot + k, clues[k], "69", SameLine | LoadOnly | StoreOnly));
    }
    s.rows.push_back(flag(9, "enuncia", "72"));
    s.rows.push_back(flag(10, "colorea", "73"));
    s.rows.push_back(flag(11, "cadro", "74"));
    s.rows.push_back(txt(28, "fondosopa", "40"));
    // Each picture says whose clue it is.
    static const char* pictureCaptions[] = {"{70} 1", "{70} 2", "{70} 3", "{70} 4",
                                            "{70} 5", "{70} 6", "{70} 7", "{70} 8"};
    for (int k = 0; k < kClueCount; ++k)
        s.rows.push_back(img(kFirstClueSlot + k, pictures[k], pictureCaptions[k], StoreOnly));
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<WordSearchParts>();
        parts.withImages = p.find<QCheckBox>("CheckBox1");
        for (int k = 0; k < kClueCount; ++k) {
            parts.clues[k] = p.find<QLineEdit>(clues[k]);
            parts.pictures[k] = p.find<PictureBox>(pictures[k]);
        }
        QObject::connect(parts.withImages, &QCheckBox::toggled, &p,
                         [&parts](bool on) { parts.showClueKind(on); });
        QObject::connect(parts.withImages, &QCheckBox::clicked, &p, [&p](bool on) { switchClueKind(p, on); });
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        const bool pictureClues = b.at(page, 26) == "2";
        const auto& parts = p.parts<WordSearchParts>();
        parts.showClueKind(pictureClues);
        for (int k = 0; k < kClueCount; ++k) {
            parts.clues[k]->clear();
            if (!pictureClues)
                parts.clues[k]->setText(QString::fromStdString(b.at(page, kFirstClueSlot + k)));
        }
        for (const BoundRow& row : p.boundRows()) {
            if (row.row->kind != BindingKind::Image) continue;
            if (pictureClues)
                p.showMedia(row);
            else
                p.clearMedia(row);
        }
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        // With picture clues the slots keep the pictures' paths; a new page has text clues.
        if (b.at(page, 26) == "2") return;
        const auto& parts = p.parts<WordSearchParts>();
        for (int k = 0; k < kClueCount; ++k)
            b.at(page, kFirstClueSlot + k) = parts.clues[k]->text().toStdString();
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
