#include "app/LanguageSwitcher.h"

#include "app/MainWindow.h"
#include "app/QtTranslations.h"
#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
#include "shared/CaptionPatterns.h"
#include "shared/InterfaceCaptions.h"
#include "shared/InterfaceTexts.h"
#include "shared/Version.h"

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

LanguageSwitcher::LanguageSwitcher(MainWindow& window, const QString& configFolder, QComboBox* languageList,
                                   const QList<QWidget*>& menuHolders)
    : QObject(&window), window_(window), configFolder_(configFolder), combo_(languageList) {
    languageMenu_ = new QMenu(&window);
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    items_ = new QActionGroup(languageMenu_);
    items_->setExclusive(true);
    for (int i = 0; i < kLanguageCount; ++i) {
        QAction* item = languageMenu_->addAction(QString::fromUtf8(kMenuCaptions[i]));
        item->setObjectName(QString::fromLatin1(languageInfo(i).menuItem.data(),
                                                static_cast<int>(languageInfo(i).menuItem.size())));
        item->setCheckable(true);
        items_->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { setLanguage(i); });
    }
    languageMenu_->addSeparator();
    QAction* version = languageMenu_->addAction(QString::fromUtf8(kVersionText));
    version->setObjectName(QStringLiteral("versionItem"));
    connect(version, &QAction::triggered, &window, &MainWindow::showStartSheet);

    for (QWidget* w : menuHolders) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, languageMenu_,
                [this, w](const QPoint& at) { languageMenu_->popup(w->mapToGlobal(at)); });
    }
    connect(&window, &MainWindow::sheetChanged, this, [this](int, int to) { sheetShown(to); });
}

void LanguageSwitcher::buildLanguageChoices() {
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
        connect(combo_, &QComboBox::activated, this, [this](int index) { setLanguage(index); });
    }
    showLanguageChosen(interfaceLanguage().languageIndex());
    retranslate();
}

void LanguageSwitcher::setLanguage(int index) {
    if (!isBuiltInLanguage(index)) return;
    // A configuration that cannot be written only loses the choice at the next start; the language
    // changes all the same.
    (void)interfaceLanguage().SetLanguage(configFolder_.toStdString(), index);
    showLanguageChosen(index);
    retranslate();
}

void LanguageSwitcher::applyLanguage(int index) {
    showLanguageChosen(index);
    interfaceLanguage().ApplyLanguage(index);
    retranslate();
}

void LanguageSwitcher::showLanguageChosen(int index) {
    if (!isBuiltInLanguage(index)) return;
    if (combo_) combo_->setCurrentIndex(index);
    items_->actions().at(index)->setChecked(true);
}

void LanguageSwitcher::retranslate() {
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
