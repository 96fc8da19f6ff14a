#pragma once
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;

namespace tabrix {

class MainWindow;

// The window's side of the interface language: the language menu `popm` (right click on the toolbar and
// on the title bar), the list `comboidiomas` of the start sheet, and writing the interface texts into
// the components. The texts themselves live in interfaceLanguage().
class LanguageSwitcher : public QObject {
    Q_OBJECT
  public:
    // Builds `popm` and ties it to the window's toolbar `ToolBar2` and title bar `titular`.
    LanguageSwitcher(MainWindow& window, const QString& configFolder);

    // Fills `comboidiomas` with the twelve names and shows the language chosen at start-up (the window
    // read the configuration before it made its components) in the list, the menu and every caption.
    void crearbotonesmenu();
    // The user's choice (a menu item, `comboidiomasSelect`): saves it in tabrix.cfg and applies it. An
    // index outside 0..11 changes nothing.
    void SetLanguage(int index);
    // Loads the texts of an index 0..11 (any other index keeps the texts) and writes them into the window.
    void ApplyLanguage(int index);
    // Shows an index 0..11 as chosen in `comboidiomas` and in the menu; other indexes change neither.
    void cambiacomboidiomas(int index);
    // Writes the current texts into the window: first the window's languageChanged() (the page-type
    // chooser rebuilds its buttons), then the captions components keep as patterns (every page panel
    // built so far, the shared page controls, the title bar), then the caption table.
    void cambiartextos();

    QMenu* menu() const { return popm_; }

  private:
    void sheetShown(int sheet);

    MainWindow& window_;
    QString configFolder_;
    QMenu* popm_ = nullptr;
    QActionGroup* items_ = nullptr;
    QComboBox* combo_ = nullptr;
    // Bumped by every cambiartextos; a sheet made later takes the texts when it is first shown.
    int generation_ = 0;
};

} // namespace tabrix
