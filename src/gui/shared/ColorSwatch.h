#pragma once
#include <QPushButton>

namespace tabrix {

// A colour picker button: shows its colour and keeps it as the six hexadecimal digits the book stores.
// The text is kept exactly as loaded (letter case included) until the person picks another colour,
// so a book read and saved again keeps its bytes. A click asks for a new colour (pickRequested); the
// owner runs the colour dialog and calls setHex.
class ColorSwatch : public QPushButton {
    Q_OBJECT
  public:
    explicit ColorSwatch(const QString& name, QWidget* parent = nullptr);

    QString hex() const { return hex_; }
    void setHex(const QString& hex);
    // The colour shown; black for a text that is not a colour.
    QColor colour() const;

    // Upper-case RRGGBB of a colour, as a picked colour is stored.
    static QString toHex(const QColor& c);

  signals:
    void pickRequested(tabrix::ColorSwatch* swatch);
    void changed();

  protected:
    // Drawn by hand: a style sheet per colour would be parsed again at every change of it.
    void paintEvent(QPaintEvent* event) override;

  private:
    QString hex_;
};

} // namespace tabrix
