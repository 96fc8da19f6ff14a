// The main window's behaviour: sheet changes, command routes, keyboard rule, book commands, closing.
#include "app/AutoSave.h"
#include "app/BookPropertiesSheet.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/UnsavedChanges.h"
#include "app/Version.h"
#include "book/BookReader.h"
#include "book/BookWriter.h"
#include "i18n/LanguageSetting.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUrl>

#include <memory>

namespace tabrix {

namespace {

const QString kSaveFilter = QStringLiteral("KIB|*.kibe;*.kib;*.xml|*.*|*.*");
const QString kOpenFilter = QStringLiteral("Libros KIB|*.kibe;*.xml;*.kib");

bool hasExtension(const QString& path) {
    return !QFileInfo(path).suffix().isEmpty();
}

} // namespace

// ---- sheets ----

QWidget* MainWindow::ensureSheet(int index) {
    if (sheets_[index]) return sheets_[index];
    QWidget* made = registry_.create(index, tipaxinas_);
    if (!made) return sheets_[sheet::Transit];
    sheets_[index] = made;
    tipaxinas_->addWidget(made);
    return made;
}

void MainWindow::leaveSheet(int index) {
    if (index == sheet::Properties) {
        properties_->store(book_);
    } else if (index >= sheet::FirstPageType && book_.CurrentPage > 0) {
        if (auto* panel = qobject_cast<PagePanel*>(sheets_[index]))
            panel->storePage(book_, book_.CurrentPage);
    }
}

void MainWindow::enterSheet(int index) {
    if (index == sheet::Properties) {
        currentPageType_ = 0;
        properties_->load(book_);
    } else if (index >= sheet::FirstPageType) {
        currentPageType_ = static_cast<uint8_t>(index - sheet::FirstPageType + 1);
        if (book_.CurrentPage > 0)
            if (auto* panel = qobject_cast<PagePanel*>(sheets_[index]))
                panel->loadPage(book_, book_.CurrentPage);
    }
}

void MainWindow::showSheet(int index) {
    if (index < 0 || index >= sheet::Count) return;
    const int from = currentSheet_;
    if (from >= 0) {
        leaveSheet(from);
        // Stored and about to be hidden (a store of the shown sheet alone keeps it whole).
        if (auto* panel = qobject_cast<PagePanel*>(sheets_[from])) panel->releasePage();
    }
    QWidget* shown = ensureSheet(index);
    currentSheet_ = index;
    // Only the shown sheet counts for the page control's size, so a small sheet needs no scroll bars
    // because a large one exists.
    for (int i = 0; i < tipaxinas_->count(); ++i) {
        QWidget* w = tipaxinas_->widget(i);
        w->setSizePolicy(w == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                         w == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    tipaxinas_->setCurrentWidget(shown);
    tipaxinas_->adjustSize();
    enterSheet(index);
    emit sheetChanged(from, index);
}

// ---- commands and keys ----

void MainWindow::setCommandHandler(Command command, std::function<void()> handler) {
    handlers_[command] = std::move(handler);
}

void MainWindow::runCommand(Command command) {
    // Whatever the command did to the book shows in the title a moment later.
    if (changes_) changes_->schedule();
    if (auto it = handlers_.find(command); it != handlers_.end() && it->second) {
        it->second();
        return;
    }
    switch (command) {
    case Command::Help:
        help();
        break;
    case Command::NewBook:
        newBook();
        break;
    case Command::Open:
        openBook();
        break;
    case Command::Save:
        saveAs();
        break;
    case Command::QuickSave:
        quickSave();
        break;
    case Command::Preferences:
        showSheet(sheet::Properties);
        break;
    case Command::Pages:
        showSheet(sheet::PageOrder);
        break;
    case Command::Import:
        showSheet(sheet::Import);
        break;
    case Command::Close:
        close();
        break;
    case Command::Export:
        if (book_.CurrentPage == 0) break;
        panelsonavega_->hide();
        showSheet(sheet::Export);
        break;
    case Command::NewPage:
        if (book_.PageCount < 100) showSheet(sheet::Chooser);
        break;
    // The page list operations register their own handlers.
    case Command::Clone:
    case Command::DeletePage:
    case Command::PageList:
    case Command::First:
    case Command::Back:
    case Command::Forward:
    case Command::Last:
        break;
    }
}

bool MainWindow::formKeyDown(int key) {
    struct Route {
        int key;
        Command command;
        bool onlyWithNavigation;
    };
    static constexpr Route routes[] = {
        {Qt::Key_F1, Command::Help, false},       {Qt::Key_F2, Command::NewBook, false},
        {Qt::Key_F3, Command::Open, false},       {Qt::Key_F4, Command::Save, false},
        {Qt::Key_F5, Command::Export, false},     {Qt::Key_F6, Command::Preferences, false},
        {Qt::Key_F7, Command::Pages, false},      {Qt::Key_F8, Command::NewPage, false},
        {Qt::Key_PageUp, Command::Forward, true}, {Qt::Key_PageDown, Command::Back, true},
        {Qt::Key_End, Command::Last, true},       {Qt::Key_Home, Command::First, true},
        {Qt::Key_F9, Command::Clone, true},       {Qt::Key_F10, Command::DeletePage, true},
        {Qt::Key_F11, Command::PageList, true},
    };
    for (const Route& r : routes) {
        if (r.key != key) continue;
        if (r.onlyWithNavigation && panelsonavega_->isHidden()) return false;
        runCommand(r.command);
        return true;
    }
    return false;
}

bool MainWindow::isPageKey(int key) {
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

bool MainWindow::editsTextOrList(const QWidget* widget) {
    // A cell editor is a line edit inside the table, so the control and every parent count.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
            qobject_cast<const QAbstractSlider*>(w))
            return true;
        // Every other control that takes typed text says so (the character grids); text views that
        // only show text (the HTML preview panes) do not, and have nothing to move in.
        if (w->testAttribute(Qt::WA_InputMethodEnabled)) return true;
        if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return false;
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panelsonavega_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitNavigation();
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key travels from the focused control up to its parents; act on its first delivery only.
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        QWidget* first = focus && focus->window() == this ? focus : this;
        if (target != first) return QWidget::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The page keys belong to the control while it edits text or a list: the cursor moves there and
        // the typing stays on this page.
        if (isPageKey(key->key()) && editsTextOrList(focus && focus->window() == this ? focus : nullptr))
            return QWidget::eventFilter(watched, event);
        // A command that ran has used the key: were it passed on, a parent would see it again, and
        // when the command moved the focus (a page deleted, a dialog closed) that parent may be the new
        // focus, so the command would run a second time.
        if (formKeyDown(key->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool unsaved = false;
    bool go = keepChanges(&unsaved);
    // With nothing unsaved the window asks its usual question.
    if (go && !unsaved)
        go = dialogs_->message(this, QMessageBox::NoIcon, programTitle(), interfaceText(195),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    if (go)
        event->accept();
    else
        event->ignore();
}

void MainWindow::help() {
    // Beside the program first (the build copies them there); an installed program keeps its help
    // pages in its share folder.
    const QString installed = folders_.ProgramFolder + QStringLiteral("../share/tabrix/help/");
    for (const QString& folder : {folders_.ProgramFolder, installed}) {
        const QString stem = folder + interfaceText(220);
        for (const char* ext : {".htm", ".pdf"}) {
            const QString file = stem + QString::fromLatin1(ext);
            if (QFileInfo::exists(file)) {
                QDesktopServices::openUrl(QUrl::fromLocalFile(file));
                return;
            }
        }
    }
    if (dialogs_->message(this, QMessageBox::Warning, programTitle(), interfaceText(159),
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite)));
}

// ---- book commands ----

void MainWindow::storeShownEditor() {
    if (currentSheet_ >= 0) leaveSheet(currentSheet_);
}

bool MainWindow::keepChanges(bool* unsaved) {
    const bool modified = changes_->isModified();
    if (unsaved) *unsaved = modified;
    if (!modified) return true;
    switch (dialogs_->message(this, QMessageBox::Warning, programTitle(), programText("unsaved_question"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return quickSave();
    case QMessageBox::Discard:
        autoSave_->discard();
        return true;
    default:
        return false;
    }
}

bool MainWindow::confirmDiscard() {
    // Unsaved changes get the three-way question; otherwise the question of a book with pages.
    bool unsaved = false;
    if (!keepChanges(&unsaved)) return false;
    if (unsaved) return true;
    if (book_.CurrentPage == 0) return true;
    return dialogs_->message(this, QMessageBox::Warning, programTitle(), interfaceText(116),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::inicializar() {
    book_.inicializar(interfaceLanguage().playerLanguage());
    if (fullOpen_) saveFileName_.clear();
    emit bookReset();
}

void MainWindow::enableBookCommands() {
    for (const char* name : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
        findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(true);
}

void MainWindow::newBook() {
    if (!confirmDiscard()) return;
    // Leave the shown sheet while the old book is still there: its panel stores into the old book.
    showSheet(sheet::Transit);
    fullOpen_ = true;
    currentPageType_ = 0;
    inicializar();
    panelsonavega_->hide();
    enableBookCommands();
    showSheet(sheet::Properties);
    changes_->markSaved();
}

void MainWindow::openBook() {
    if (!confirmDiscard()) return;
    const QString path = dialogs_->openFile(this, interfaceText(0), kOpenFilter);
    if (path.isEmpty()) return;
    openBookFile(path);
}

void MainWindow::openBookFile(const QString& path) {
    // The file is read before anything of the open book is touched: a file that is no book leaves the
    // book, the shown sheet and the save name as they were.
    auto fresh = std::make_unique<Book>();
    fresh->DefaultResourceFolder = book_.DefaultResourceFolder;
    const ReadResult result = cargar(*fresh, path.toStdString(), interfaceLanguage().playerLanguage());
    if (!result.ok) {
        // The parser's own message is not for the author; the "not correct" message says what matters.
        dialogs_->message(this, QMessageBox::Critical, programTitle(), bookNotCorrectText(path),
                          QMessageBox::Ok, QString::fromStdString(result.detail));
        emit bookOpened(false);
        return;
    }
    showSheet(sheet::Transit);
    fullOpen_ = true;
    currentPageType_ = 0;
    enableBookCommands();
    saveFileName_.clear();
    book_ = std::move(*fresh);
    fresh.reset();
    emit bookReset();
    panelsonavega_->hide();
    showSheet(sheet::Properties);
    changes_->markSaved();
    if (!result.missingMedia.empty()) {
        QStringList missing;
        for (const std::string& m : result.missingMedia)
            missing << QString::fromStdString(m);
        dialogs_->message(this, QMessageBox::Warning, programTitle(),
                          programText("open_media_missing") + QLatin1Char('\n') +
                              missing.join(QLatin1Char('\n')),
                          QMessageBox::Ok);
    }
    emit bookOpened(true);
}

bool MainWindow::writeBook(const QString& path) {
    // A book records the player language of the interface it was saved in.
    book_.settings.idioma = interfaceLanguage().playerLanguage();
    const SaveResult result = gardalocal(book_, path.toStdString());
    if (result.ok()) {
        // From now on the book lives there: the export's default folder and the next save follow it.
        book_.filePath = path.toStdString();
        book_.BookFolder = QFileInfo(path).absolutePath().toStdString() + "/";
        changes_->markSaved();
        autoSave_->discard();
        return true;
    }
    if (result.fault == SaveResult::Fault::Conversion)
        dialogs_->message(this, QMessageBox::Critical, programTitle(), QString::fromStdString(result.reason),
                          QMessageBox::Ok);
    else if (result.fault == SaveResult::Fault::Write)
        dialogs_->message(this, QMessageBox::Critical, programTitle(), interfaceText(123), QMessageBox::Ok,
                          QString::fromStdString(result.reason));
    return false;
}

bool MainWindow::saveAs() {
    const int remembered = currentSheet_;
    showSheet(sheet::Transit); // stores the shown panel into the book
    // After an open the dialog starts on the opened file, so the book is saved back where it came from.
    // The book's name is its file's name: a name typed on the properties sheet is what the dialog offers.
    QString start = !saveFileName_.isEmpty() ? saveFileName_ : QString::fromStdString(book_.filePath);
    const QString bookName = QString::fromStdString(book_.bookName);
    if (!bookName.isEmpty() && QFileInfo(start).completeBaseName() != bookName) {
        const QString folder = !start.isEmpty() ? QFileInfo(start).absolutePath() : folders_.WorkingFolder;
        const QString ext =
            !start.isEmpty() && hasExtension(start) ? QFileInfo(start).suffix() : QStringLiteral("kibe");
        start = QDir(folder).filePath(bookName + QLatin1Char('.') + ext);
    }
    QString name = dialogs_->saveFile(this, interfaceText(2), start, kSaveFilter);
    bool written = false;
    if (!name.isEmpty()) {
        if (!hasExtension(name)) name += QStringLiteral(".kibe");
        saveFileName_ = name;
        written = writeBook(name);
    }
    showSheet(remembered);
    return written;
}

bool MainWindow::quickSave() {
    if (!hasExtension(saveFileName_)) return saveAs();
    const int remembered = currentSheet_;
    showSheet(sheet::Transit);
    const bool written = writeBook(saveFileName_);
    showSheet(remembered);
    return written;
}

} // namespace tabrix
