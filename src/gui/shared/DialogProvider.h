#pragma once
#include <QColor>
#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

namespace tabrix {

// Every dialog the windows ask a person goes through this interface, so that tests answer them from a
// script. Filters are given in the program's own notation ("KIB|*.kibe;*.kib|*.*|*.*"). An empty
// string or no value means the person cancelled.
class DialogProvider {
  public:
    virtual ~DialogProvider() = default;

    // `start`: the folder the dialog opens on (empty: the dialog's own choice).
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& start = {}) = 0;
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& fileName,
                             const QString& filter) = 0;
    virtual QString folder(QWidget* parent, const QString& title, const QString& start) = 0;
    virtual std::optional<QColor> colour(QWidget* parent, const QColor& initial) = 0;
    // A message box; returns the button pressed. `detail` is shown folded away when not empty.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                const QString& detail = {}) = 0;
};

// The desktop's own dialogs.
class QtDialogProvider : public DialogProvider {
  public:
    QString openFile(QWidget* parent, const QString& title, const QString& filter,
                     const QString& start = {}) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& fileName,
                     const QString& filter) override;
    QString folder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& initial) override;
    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        const QString& detail = {}) override;
};

// "Name|masks|Name|masks" (masks separated by ";") to Qt's "Name (m1 m2);;Name (m)".
QString qtFileFilter(const QString& filter);

} // namespace tabrix
