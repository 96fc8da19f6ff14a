#pragma once
#include "editor/Binding.h"
#include "publish/ExportFields.h"
#include "publish/UrlOpener.h"

#include <QList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tabrix {

class AttachmentList;
class Book;
class MainWindow;

// The export sheet (TabSheet5): the publishing options of the book, the publish and preview buttons,
// the progress of a run. The fields mirror publish::ExportFields; the core applies their rules and does
// the export. The attachments and the licence are book settings, bound as the properties sheet binds
// its own.
class ExportSheet : public QWidget {
    Q_OBJECT
  public:
    explicit ExportSheet(MainWindow& window, QWidget* parent = nullptr);

    // The rows tying the book's attachment list and licence to their controls.
    static const std::vector<Binding<Book>>& bindings();

    // The sheet was opened: its defaults from the book, the progress bar at 0.
    void TabSheet5Show();
    // The sheet was left: the attachments and licence go back into the book, HtmlExported is cleared.
    void leave();
    // A new book: the names and folders are emptied, web page on, packing off.
    void reset();

    // The fields as the sheet shows them.
    publish::ExportFields fields();
    bool htmlExported() const { return htmlExported_; }
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    // The buttons' actions.
    void SpeedButton83Click();  // publish
    void SpeedButton164Click(); // preview of the last export

  private:
    QWidget* buildTargetGroup();
    QWidget* buildHtmlGroup();
    QWidget* buildPackGroup();
    QWidget* buildAttachmentGroup();
    QWidget* buildRunGroup();
    QLineEdit* edit(const char* name);
    // An edit with a "..." button beside it.
    QWidget* withButton(QLineEdit* edit, const char* buttonName, const std::function<void()>& action);

    void showFields(const publish::ExportFields& f);
    // Panel2 and pltempa cover their options while the switch that enables them is off.
    void updateCovers();
    // The title bar shows a caption pattern (see CaptionPatterns.h), or `text` as it stands when the
    // pattern is empty.
    void setTitular(const QString& pattern, const QString& detail = {}, const QString& text = {});

    void nlibroExit();
    void txthtmlExit();
    void txtempaExit();
    void empaClick();
    void sihtmlClick();

    MainWindow& window_;
    UrlOpener opener_ = desktopOpener();
    void ensureBuilt();

    bool built_ = false;
    bool htmlExported_ = false;
    BoundBindings<Book> bound_;
    QLabel* titular_ = nullptr;
    QList<QWidget*> shared_; // the page header and footer, hidden while the sheet shows

    QLineEdit* donde_ = nullptr;
    QLineEdit* nlibro_ = nullptr;
    QLineEdit* nalmacen_ = nullptr;
    QCheckBox* sihtml_ = nullptr;
    QLineEdit* txthtml_ = nullptr;
    QCheckBox* empa_ = nullptr;
    QLineEdit* txtempa_ = nullptr;
    QCheckBox* chscorm_ = nullptr;
    QLineEdit* edlomes_ = nullptr;
    QLineEdit* txplant_ = nullptr;
    QLineEdit* txtlicencia_ = nullptr;
    QLineEdit* txdimx_ = nullptr;
    QLineEdit* txdimy_ = nullptr;
    QLineEdit* dirax_ = nullptr;
    AttachmentList* adxuntos_ = nullptr;
    QWidget* panel2_ = nullptr;
    QWidget* pltempa_ = nullptr;
    QPushButton* publish_ = nullptr;
    QPushButton* preview_ = nullptr;
    QProgressBar* progresoexporta_ = nullptr;
    QLabel* imaxebenexporta_ = nullptr;
};

} // namespace tabrix
