#pragma once
#include <QTextBrowser>

namespace tabrix {

// An HTML preview pane: shows an HTML text and hands back exactly the source it was given, which the
// rendered document would not (the toolkit rewrites the markup it parses).
class HtmlView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HtmlView(const QString& name, QWidget* parent = nullptr);

    void setHtmlSource(const QString& html);
    QString htmlSource() const { return source_; }
    // Background and default text colour of the pane.
    void setColours(const QColor& background, const QColor& text);

  signals:
    // A click (not a drag to select) on the pane: the page editor opens the visual editor on it.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString source_;
    QPoint pressedAt_{-1, -1};
};

} // namespace tabrix
