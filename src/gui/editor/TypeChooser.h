#pragma once
#include <QObject>

#include <array>
#include <vector>

class QWidget;

namespace tabrix {

class PanelButton;

// The page-type chooser inside the chooser area of its sheet: six category buttons and one button per page
// type, in the alphabetical order of the interface language's names.
class TypeChooser : public QObject {
    Q_OBJECT
  public:
    explicit TypeChooser(QWidget* paneltipos);

    // The button of a type 1..51 (nullptr before the first build).
    PanelButton* typeButton(int type) const;
    PanelButton* categoryButton(int category) const;

    bool built() const { return built_ > 0; }
    void ensureBuilt() {
        if (!built()) buildButtons();
    }

  public slots:
    // Builds (or rebuilds, in the current language) every button, all unmarked.
    void buildButtons();
    // Builds the buttons anew in the current language, when they exist.
    void rebuild() {
        if (built()) buildButtons();
    }
    void markCategory(int category);
    void categoryClicked(tabrix::PanelButton* sender);
    void typeClicked(tabrix::PanelButton* sender);

  signals:
    // A type button was clicked.
    void typeChosen(int type);

  private:
    QWidget* panel_;
    std::array<PanelButton*, 6> categories_{};
    std::vector<PanelButton*> types_; // indexed by tag (type - 1)
    int built_ = 0;
};

} // namespace tabrix
