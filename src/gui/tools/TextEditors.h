#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tabrix {

class HtmlView;
class VisualTextEditor;
class PlainTextEditor;

// The two text editor windows of a main window and the two values they share: the pane being edited
// and its HTML. Each opening copies the pane's source and makes it current; each confirmation puts the
// new HTML into the pane, from which the page editor stores it. Closing without confirming changes
// nothing. The windows are made when first opened and live as long as the main window.
class TextEditors : public QObject {
    Q_OBJECT
  public:
    // The editors of the window that holds w (made on first use).
    static TextEditors& of(QWidget* w);

    // A click on a pane: the visual editor on it.
    void openVisualEditor(HtmlView* pane);
    // The HTML buttons of the page editors: the plain editor on a pane.
    void openPlainEditor(HtmlView* pane);

    HtmlView* currentPane() const;
    const QString& currentHtml() const { return html_; }
    // The author confirmed: the HTML becomes current and goes into the pane.
    void confirm(const QString& html);

    // The windows, made on first call.
    VisualTextEditor& visualEditor();
    PlainTextEditor& plainEditor();

  private:
    explicit TextEditors(QWidget* window);
    void makeCurrent(HtmlView* pane);

    QWidget* window_;
    QPointer<HtmlView> pane_;
    QString html_;
    VisualTextEditor* visual_ = nullptr;
    PlainTextEditor* plain_ = nullptr;
};

} // namespace tabrix
