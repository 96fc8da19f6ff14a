/*
 * Carries out DialogProvider with Qt's standard file, folder, colour and message dialogs. File
 * filters in the program's pipe notation pass through qtFileFilter before they reach a file
 * dialog. When a discard choice is offered, the message box takes its save, discard and cancel
 * captions from the interface texts.
 */
#include "shared/DialogProvider.h"

#include "shared/InterfaceTexts.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace tabrix {

QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Names and masks come in pairs, and a trailing name without masks is dropped.
    // "KIB|*.kibe;*.kib|*.*|*.*" gives "KIB (*.kibe *.kib);;*.* (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" in the program's notation means every file, also those without a dot.
        if (masks.trimmed() == QLatin1String("*.*")) masks = QStringLiteral("*");
        out << QStringLiteral("%1 (%2)").arg(parts[i], masks);
    }
    return out.join(QStringLiteral(";;"));
}

QString QtDialogProvider::openFile(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& start) {
    return QFileDialog::getOpenFileName(parent, title, start, qtFileFilter(filter));
}

QString QtDialogProvider::saveFile(QWidget* parent, const QString& title, const QString& fileName,
                                   const QString& filter) {
    // No automatic extension and no overwrite question of Qt's own: the caller adds ".kibe" itself.
    return QFileDialog::getSaveFileName(parent, title, fileName, qtFileFilter(filter));
}

QString QtDialogProvider::folder(QWidget* parent, const QString& title, const QString& start) {
    // The file and folder dialogs give an empty string when the person cancels, as the interface
    // expects.
    return QFileDialog::getExistingDirectory(parent, title, start);
}

std::optional<QColor> QtDialogProvider::colour(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    // The colour dialog reports a cancel as an invalid colour, which becomes no value here.
    if (!c.isValid()) return std::nullopt;
    return c;
}

QMessageBox::StandardButton QtDialogProvider::message(QWidget* parent, QMessageBox::Icon icon,
                                                      const QString& title, const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      const QString& detail) {
    QMessageBox box(icon, title, text, buttons, parent);
    if (!detail.isEmpty()) box.setDetailedText(detail);
    // Qt's own captions would stay English: the unsaved-changes question speaks the author's language.
    if (buttons.testFlag(QMessageBox::Discard)) {
        if (auto* b = box.button(QMessageBox::Save)) b->setText(interfaceText(entries::Save).trimmed());
        if (auto* b = box.button(QMessageBox::Discard)) b->setText(programText("dont_save"));
        if (auto* b = box.button(QMessageBox::Cancel)) b->setText(interfaceText(entries::Cancel).trimmed());
    }
    // exec returns the pressed standard button as an int, so it is cast back to the enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace tabrix
