#pragma once
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QWidget;

namespace tabrix {

class MainWindow;

// The window's side of the interface language: the language menu (right click on the toolbar and on
// the title bar), the language list of the start sheet, and writing the interface texts into the
// components. The texts themselves live in interfaceLanguage().
class LanguageSwitcher : public QObject {
    Q_OBJECT
  public:
    // Builds the language menu and ties it to `menuHolders` (the window's toolbar and title bar);
    // `languageList` is the start sheet's list of languages.
    LanguageSwitcher(MainWindow& window, const QString& configFolder, QComboBox* languageList,
                     const QList<QWidget*>& menuHolders);

    // Fills the language list with the twelve names and shows the language chosen at start-up (the window
    // read the configuration before it made its components) in the list, the menu and every caption.
    void buildLanguageChoices();
    // The user's choice (a menu item, an item of the list): saves it in tabrix.cfg and applies it. An
    // index outside 0..11 changes nothing.
    void setLanguage(int index);
    // Loads the texts of an index 0..11 (any other index keeps the texts) and writes them into the window.
    void applyLanguage(int index);
    // Shows an index 0..11 as chosen in the language list and in the menu; other indexes change neither.
    void showLanguageChosen(int index);
    // Writes the current texts into the window: first the window's languageChanged() (the page-type
    // chooser rebuilds its buttons), then the captions components keep as patterns (every page panel
    // built so far, the shared page controls, the title bar), then the caption table.
    void retranslate();

    QMenu* menu() const { return languageMenu_; }

  private:
    void sheetShown(int sheet);

    MainWindow& window_;
    QString configFolder_;
    QMenu* languageMenu_ = nullptr;
    QActionGroup* items_ = nullptr;
    QComboBox* combo_ = nullptr;
    // Bumped by every retranslate; a sheet made later takes the texts when it is first shown.
    int generation_ = 0;
};

} // namespace tabrix
