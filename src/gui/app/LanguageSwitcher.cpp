#include "app/LanguageSwitcher.h"

#include "app/CaptionPatterns.h"
#include "app/InterfaceCaptions.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/QtTranslations.h"
#include "app/Version.h"
#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

namespace tabrix {

namespace {

// The captions of the menu items; the menu spells Brazilian Portuguese with an underscore where the
// list has a hyphen.
constexpr const char* kMenuCaptions[kLanguageCount] = {
    "Español",  "Galego",   "Català",    "Euskara", "Português",        "English",
    "Français", "Italiano", "Asturianu", "Deutsch", "Português_Brasil", "Valencià",
};

const char* const kSheetStamp = "tabrixCaptionGeneration";

} // namespace

LanguageSwitcher::LanguageSwitcher(MainWindow& window, const QString& configFolder)
    : QObject(&window), window_(window), configFolder_(configFolder) {
    popm_ = new QMenu(&window);
    popm_->setObjectName(QStringLiteral("popm"));
    items_ = new QActionGroup(popm_);
    items_->setExclusive(true);
    for (int i = 0; i < kLanguageCount; ++i) {
        QAction* item = popm_->addAction(QString::fromUtf8(kMenuCaptions[i]));
        item->setObjectName(QString::fromLatin1(languageInfo(i).menuItem.data(),
                                                static_cast<int>(languageInfo(i).menuItem.size())));
        item->setCheckable(true);
        items_->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { SetLanguage(i); });
    }
    popm_->addSeparator();
    QAction* version = popm_->addAction(QString::fromUtf8(kVersionText));
    version->setObjectName(QStringLiteral("Tabrixv270"));
    connect(version, &QAction::triggered, &window, &MainWindow::showStartSheet);

    for (const char* name : {"ToolBar2", "titular"}) {
        QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) continue;
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, popm_,
                [this, w](const QPoint& at) { popm_->popup(w->mapToGlobal(at)); });
    }
    connect(&window, &MainWindow::sheetChanged, this, [this](int, int to) { sheetShown(to); });
}

void LanguageSwitcher::crearbotonesmenu() {
    combo_ = window_.findChild<QComboBox*>(QStringLiteral("comboidiomas"));
    if (combo_) {
        combo_->setUpdatesEnabled(false);
        combo_->clear();
        for (int i = 0; i < kLanguageCount; ++i) {
            const std::string_view name = languageName(i);
            combo_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
        }
        combo_->setUpdatesEnabled(true);
        combo_->setCurrentIndex(0);
        // Only the user's pick saves a choice; setting the list from code does not.
        connect(combo_, &QComboBox::activated, this, [this](int index) { SetLanguage(index); });
    }
    cambiacomboidiomas(interfaceLanguage().languageIndex());
    cambiartextos();
}

void LanguageSwitcher::SetLanguage(int index) {
    if (!isBuiltInLanguage(index)) return;
    // A configuration that cannot be written only loses the choice at the next start; the language
    // changes all the same.
    (void)interfaceLanguage().SetLanguage(configFolder_.toStdString(), index);
    cambiacomboidiomas(index);
    cambiartextos();
}

void LanguageSwitcher::ApplyLanguage(int index) {
    cambiacomboidiomas(index);
    interfaceLanguage().ApplyLanguage(index);
    cambiartextos();
}

void LanguageSwitcher::cambiacomboidiomas(int index) {
    if (!isBuiltInLanguage(index)) return;
    if (combo_) combo_->setCurrentIndex(index);
    items_->actions().at(index)->setChecked(true);
}

void LanguageSwitcher::cambiartextos() {
    // The first time is the window's own start: its components were just made in this language.
    const bool change = generation_ > 0;
    ++generation_;
    followInterfaceLanguage(interfaceLanguage().languageIndex());
    emit window_.languageChanged();
    // Captions the components keep as patterns (page panels, the shared page controls, the title bar),
    // then the table, whose texts win where both name a component.
    if (change) reapplyCaptions(&window_);
    applyCaptions(&window_);
    for (int i = 0; i < sheet::Count; ++i)
        if (QWidget* s = window_.sheetWidget(i)) s->setProperty(kSheetStamp, generation_);
}

void LanguageSwitcher::sheetShown(int sheet) {
    // A page panel made after the last change of language was built with the current texts but not
    // with the table's paddings and combinations.
    QWidget* s = window_.sheetWidget(sheet);
    if (!s || s->property(kSheetStamp).toInt() == generation_) return;
    applyCaptions(s);
    s->setProperty(kSheetStamp, generation_);
}

} // namespace tabrix
