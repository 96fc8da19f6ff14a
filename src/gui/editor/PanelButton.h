#pragma once
#include <QLabel>

namespace tabrix {

// Tpanelboton: a panel used as a push button, with a normal, a hover and a marked colour. Marking it
// paints the marked colour and makes that the colour it returns to when the mouse leaves.
class PanelButton : public QLabel {
    Q_OBJECT
  public:
    PanelButton(const QString& caption, QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    QColor normalColor() const { return normal_; }
    void setNormalColor(const QColor& c);
    QColor hoverColor() const { return hover_; }
    void setHoverColor(const QColor& c) { hover_ = c; }
    QColor markedColor() const { return markedColour_; }
    void setMarkedColor(const QColor& c) { markedColour_ = c; }
    bool marked() const { return marked_; }
    void setMarked(bool marked);
    // The colour painted now.
    QColor shownColor() const { return shown_; }

  signals:
    void clicked(tabrix::PanelButton* sender);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void paint(const QColor& c);

    int tag_ = 0;
    QColor normal_, hover_, markedColour_, return_, shown_;
    bool marked_ = false;
};

} // namespace tabrix
