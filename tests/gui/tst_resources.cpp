// The resource lists: folder rules, the accordion, the published selection, previews, import,
// delete, refresh and the drag that carries a file's path.
#include "GuiTestSupport.h"

#include "app/BookPropertiesSheet.h"
#include "resources/ResourceList.h"
#include "resources/ResourcePanel.h"
#include "resources/SoundPlayer.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Writes the bytes exactly as given, so a file's name and content can disagree on purpose, as with
// "broken.png" holding "not a picture" and sound or video files holding one byte.
void writePicture(const QString& path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path));
}

// A window with a new book whose resources folder `res` holds a few files of every kind.
struct StoreFixture : Fixture {
    QString res;
    StoreFixture() {
        QDir(dir.path()).mkpath(QStringLiteral("res"));
        res = path(QStringLiteral("res/"));
        writePicture(res + QStringLiteral("Photo 1.JPG"), 64, 48);
        writePicture(res + QStringLiteral("b.png"), 10, 20);
        writeFile(res + QStringLiteral("broken.png"), "not a picture");
        writeFile(res + QStringLiteral("song.mp3"), "x");
        writeFile(res + QStringLiteral("clip.webm"), "x");
        writeFile(res + QStringLiteral("page.html"), "<p>x</p>");
        writeFile(res + QStringLiteral("other.doc"), "x");
        w().newBook();
        panel()->applyResourceFolder(res);
    }
    ResourcePanel* panel() { return w().resourcePanel(); }
    ResourceList* list(const char* name) { return find<ResourceList>(name); }
    // Item texts in list order, so each comparison against a QStringList also checks the order the
    // list shows, e.g. "b.png", "broken.png", "Photo 1.JPG".
    QStringList items(const char* name) {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i)
            out << list(name)->item(i)->text();
        return out;
    }
    // Making the item current is what drives the published selection, so tests select through here
    // rather than setting the selection by hand; a missing item fails with its name.
    void select(const char* name, const QString& item) {
        const auto found = list(name)->findItems(item, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(item));
        list(name)->setCurrentItem(found.first());
    }
    // A reference to the window's own selection, so a test can write SelectedResource beforehand
    // and see whether a later step clears it.
    ResourceSelection& selection() { return w().resourceSelection(); }
};

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
  private slots:
    void namesAndStartState();
    void folderRules_data();
    void folderRules();
    void newAndOpenPointTheListsAtTheBooksFolder();
    void folderChooserAndFolderEditApplyTheFolder();
    void listsShowTheirMasks();
    void accordionOpensOneListAtATime();
    void windowHeightSetsTheOpenListsHeight();
    void selectionPublishesKindAndPath();
    void picturePreviewShowsTheSize();
    void importReplacesAFileOfTheSameName();
    void importFailureSaysSo();
    void deleteAsksWithTheFileName();
    void refreshAndActivationPickUpNewFiles();
    void dragCarriesTheFullPath();
    void foldingHidesTheLists();
};

// Without a book the resources area and the fold button stay hidden; the header text keeps its two
// leading spaces, and a list state of 0 means no list is open.
void ResourcesTest::namesAndStartState() {
    Fixture f;
    for (const char* name :
         {"resourcesArea",  "resourcesCaption", "resourceBody",     "importResource",   "refreshResources",
          "deleteResource", "foldButton",       "imagePanel",       "soundPanel",       "animationPanel",
          "textPanel",      "imagesHeader",     "soundsHeader",     "animationsHeader", "textsHeader",
          "imageList",      "soundList",        "animationList",    "textList",         "picturePreview",
          "previewPicture", "pictureInfo",      "playSoundPreview", "stopSoundPreview"})
        QVERIFY2(f.find(name), name);
    QVERIFY(f.find("resourcesArea")->isHidden());
    QVERIFY(f.find("foldButton")->isHidden());
    QCOMPARE(f.find<QAbstractButton>("soundsHeader")->text(), QStringLiteral("  Sounds"));
    QCOMPARE(f.find("picturePreview")->height(), 130);
    QCOMPARE(f.w().resourcePanel()->collapsedHeight(), 23);
    QCOMPARE(f.w().resourcePanel()->expandedHeight(), 350);
    // The lists start on the working folder.
    QCOMPARE(f.find<ResourceList>("imageList")->folder(), f.w().folders().WorkingFolder);
    QCOMPARE(f.w().resourceSelection().ResourceListState, 0);
}

// The three rows cover a plain name joined to the book folder, an absolute folder used as typed,
// and a trailing slash that is added only when missing, never doubled.
void ResourcesTest::folderRules_data() {
    QTest::addColumn<QString>("bookFolder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain name in the book folder") << "/home/u/book/"
                                                   << "media"
                                                   << "/home/u/book/media/";
    QTest::newRow("absolute") << "/home/u/book/"
                              << "/data/media"
                              << "/data/media/";
    QTest::newRow("slash kept") << "/home/u/book/"
                                << "/data/media/"
                                << "/data/media/";
}

void ResourcesTest::folderRules() {
    QFETCH(QString, bookFolder);
    QFETCH(QString, text);
    QFETCH(QString, folder);
    Fixture f;
    f.w().newBook();
    f.w().book().BookFolder = bookFolder.toStdString();
    // The selection is filled first so the test can see that applying a folder resets it to state
    // 0 and an empty path.
    f.w().resourceSelection() = {ResourceSelection::Images, QStringLiteral("/x/a.png")};
    // One apply reaches four places that the checks below read: the panel's folder, the folder
    // edit, the book's `recursos` setting and each list's folder.
    f.w().resourcePanel()->applyResourceFolder(text);
    QCOMPARE(f.w().resourcePanel()->resourceFolder(), folder);
    QCOMPARE(f.find<QLineEdit>("resourceFolder")->text(), folder);
    QCOMPARE(QString::fromStdString(f.w().book().settings.recursos), folder);
    QCOMPARE(f.find<ResourceList>("textList")->folder(), folder);
    QCOMPARE(f.w().resourceSelection().ResourceListState, 0);
    QVERIFY(f.w().resourceSelection().SelectedResource.isEmpty());
    // A folder that does not exist gives empty lists; the panel stays.
    QVERIFY(!f.find("resourcesArea")->isHidden());

    // An empty text changes nothing.
    f.w().resourcePanel()->applyResourceFolder(QString());
    QCOMPARE(f.w().resourcePanel()->resourceFolder(), folder);
    QCOMPARE(f.find<QLineEdit>("resourceFolder")->text(), folder);
}

// The hand-written file names its folder only as "media", so the expected folder is the book's own
// folder plus "media/". The single picture placed there gives a count of 1.
void ResourcesTest::newAndOpenPointTheListsAtTheBooksFolder() {
    Fixture f;
    QDir(f.dir.path()).mkpath(QStringLiteral("book/media"));
    writePicture(f.path(QStringLiteral("book/media/cat.png")), 4, 4);
    // An older book names its resources folder relative to the book.
    writeFile(f.path(QStringLiteral("book/old.kibe")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kib version=\"5.6.3\"><config><recursos>media"
              "</recursos></config><libro></libro></kib>\n");
    f.w().openBookFile(f.path(QStringLiteral("book/old.kibe")));
    const QString media = f.path(QStringLiteral("book/media/"));
    QCOMPARE(f.w().resourcePanel()->resourceFolder(), media);
    QCOMPARE(f.find<QLineEdit>("resourceFolder")->text(), media);
    QVERIFY(!f.find("resourcesArea")->isHidden());
    QCOMPARE(f.find<ResourceList>("imageList")->count(), 1);

    // New goes back to the default folder, which the opened book made its own folder.
    f.w().newBook();
    QCOMPARE(f.w().resourcePanel()->resourceFolder(), f.path(QStringLiteral("book/")));
}

void ResourcesTest::folderChooserAndFolderEditApplyTheFolder() {
    StoreFixture f;
    QDir(f.dir.path()).mkpath(QStringLiteral("other"));
    writePicture(f.path(QStringLiteral("other/x.png")), 2, 2);
    // The scripted dialog answers the folder question with this path; the panel adds the trailing
    // slash, as the comparison with "other/" shows.
    f.dialogs->files.push_back(f.path(QStringLiteral("other")));
    f.find<QAbstractButton>("chooseResourceFolder")->click();
    QCOMPARE(f.dialogs->asked.back().kind, QStringLiteral("folder"));
    QCOMPARE(f.dialogs->asked.back().title, QStringLiteral("Resources folder"));
    QCOMPARE(f.panel()->resourceFolder(), f.path(QStringLiteral("other/")));
    QCOMPARE(f.items("imageList"), QStringList({"x.png"}));

    // Typing a folder and pressing Enter applies it.
    auto* edit = f.find<QLineEdit>("resourceFolder");
    edit->setText(f.res);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.panel()->resourceFolder(), f.res);

    // So does leaving the book-properties sheet.
    edit->setText(f.path(QStringLiteral("other")));
    // Leaving the book-properties sheet applies whatever the folder edit holds and writes it into
    // the book's settings.
    f.w().showSheet(sheet::Start);
    QCOMPARE(f.panel()->resourceFolder(), f.path(QStringLiteral("other/")));
    QCOMPARE(QString::fromStdString(f.w().book().settings.recursos), f.path(QStringLiteral("other/")));
}

void ResourcesTest::listsShowTheirMasks() {
    StoreFixture f;
    // Lists match by file name only, so "broken.png" is listed even though it holds no picture.
    QCOMPARE(f.items("imageList"), QStringList({"b.png", "broken.png", "Photo 1.JPG"}));
    QCOMPARE(f.items("soundList"), QStringList({"song.mp3"}));
    QCOMPARE(f.items("animationList"), QStringList({"clip.webm"}));
    QCOMPARE(f.items("textList"), QStringList({"page.html"}));
    QCOMPARE(f.list("soundList")->mask(), QStringLiteral("*.mp3;*.acc;*.ogg"));
}

void ResourcesTest::accordionOpensOneListAtATime() {
    StoreFixture f;
    ResourcePanel* p = f.panel();
    // Slot 0 is empty so that the indices line up with the list kinds 1 to 4 passed to
    // headerClick.
    const char* panels[] = {nullptr, "imagePanel", "soundPanel", "animationPanel", "textPanel"};
    auto heights = [&] {
        QList<int> h;
        for (int k = 1; k <= 4; ++k)
            h << f.find(panels[k])->maximumHeight();
        return h;
    };
    const int open = p->expandedHeight(), shut = p->collapsedHeight();
    // For each kind, the opened panel gets the expanded height and the other three the collapsed
    // one, the state becomes that kind and the selection is cleared. Only kind 1 shows the picture
    // preview, and only kind 2 shows the sound buttons.
    for (int kind = 1; kind <= 4; ++kind) {
        f.selection().SelectedResource = QStringLiteral("/x/y");
        p->headerClick(kind);
        QList<int> expected = {shut, shut, shut, shut};
        expected[kind - 1] = open;
        QCOMPARE(heights(), expected);
        QCOMPARE(f.selection().ResourceListState, kind);
        QVERIFY(f.selection().SelectedResource.isEmpty());
        QCOMPARE(f.find("picturePreview")->isHidden(), kind != 1);
        QCOMPARE(f.find("playSoundPreview")->isHidden(), kind != 2);
        QCOMPARE(f.find("stopSoundPreview")->isHidden(), kind != 2);
    }
    // Clicking the open list's header closes it and leaves none open.
    f.find<QAbstractButton>("textsHeader")->click();
    QCOMPARE(heights(), QList<int>({shut, shut, shut, shut}));
    QCOMPARE(f.selection().ResourceListState, 0);
    // Closing the sounds list hides its buttons; closing the images list hides the preview.
    f.find<QAbstractButton>("soundsHeader")->click();
    f.find<QAbstractButton>("soundsHeader")->click();
    QVERIFY(f.find("playSoundPreview")->isHidden());
    f.find<QAbstractButton>("imagesHeader")->click();
    QVERIFY(!f.find("picturePreview")->isHidden());
    f.find<QAbstractButton>("imagesHeader")->click();
    QVERIFY(f.find("picturePreview")->isHidden());
}

void ResourcesTest::windowHeightSetsTheOpenListsHeight() {
    StoreFixture f;
    f.panel()->headerClick(ResourceSelection::Sounds);
    f.w().resize(900, 700);
    // Posted events are flushed so the first resize takes effect before the window is shown.
    // QTRY_COMPARE then waits for the later resize to reach the panel.
    QApplication::sendPostedEvents();
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.w().resize(900, 650);
    // The two sizes give the pairs used here: a 650-high window gives a list 350 high, and a
    // 700-high window gives 400.
    QTRY_COMPARE(f.panel()->expandedHeight(), 350);
    QCOMPARE(f.find("soundPanel")->maximumHeight(), 350);
    QCOMPARE(f.selection().ResourceListState, int(ResourceSelection::Sounds));

    // With no list open, a resize opens the images list.
    f.panel()->headerClick(ResourceSelection::Sounds);
    f.w().resize(900, 700);
    QTRY_COMPARE(f.panel()->expandedHeight(), 400);
    QCOMPARE(f.selection().ResourceListState, int(ResourceSelection::Images));
    QCOMPARE(f.find("imagePanel")->maximumHeight(), 400);
}

void ResourcesTest::selectionPublishesKindAndPath() {
    StoreFixture f;
    // Leaving the book-properties sheet applies its folder again, which starts a new selection.
    f.w().showSheet(sheet::Start);
    QVERIFY(f.selection().SelectedResource.isEmpty());
    f.select("soundList", QStringLiteral("song.mp3"));
    QCOMPARE(f.selection().ResourceListState, int(ResourceSelection::Sounds));
    QCOMPARE(f.selection().SelectedResource, f.res + QStringLiteral("song.mp3"));
    f.select("imageList", QStringLiteral("Photo 1.JPG"));
    QCOMPARE(f.selection().ResourceListState, int(ResourceSelection::Images));
    QCOMPARE(f.selection().SelectedResource, f.res + QStringLiteral("Photo 1.JPG"));
    // A change that leaves nothing selected keeps both.
    f.list("imageList")->clearSelection();
    QCOMPARE(f.selection().ResourceListState, int(ResourceSelection::Images));
    QCOMPARE(f.selection().SelectedResource, f.res + QStringLiteral("Photo 1.JPG"));
    f.select("textList", QStringLiteral("page.html"));
    QCOMPARE(f.selection().ResourceListState, int(ResourceSelection::Texts));
    // Changing page or sheet does not touch the selection.
    f.w().showSheet(sheet::Transit);
    QCOMPARE(f.selection().SelectedResource, f.res + QStringLiteral("page.html"));
}

void ResourcesTest::picturePreviewShowsTheSize() {
    StoreFixture f;
    f.panel()->headerClick(ResourceSelection::Images);
    f.select("imageList", QStringLiteral("Photo 1.JPG"));
    QCOMPARE(f.find<QLabel>("pictureInfo")->text(), QStringLiteral("64 x 48"));
    QVERIFY(!f.find<QLabel>("previewPicture")->pixmap().isNull());
    // A file that is no picture: no size, and no picture of the file before.
    f.select("imageList", QStringLiteral("broken.png"));
    QCOMPARE(f.find<QLabel>("pictureInfo")->text(), QString());
    QVERIFY(f.find<QLabel>("previewPicture")->pixmap().isNull());
    QVERIFY(f.dialogs->asked.empty());
}

void ResourcesTest::importReplacesAFileOfTheSameName() {
    StoreFixture f;
    QDir(f.dir.path()).mkpath(QStringLiteral("elsewhere"));
    writeFile(f.path(QStringLiteral("elsewhere/song.mp3")), "the new song");
    writeFile(f.path(QStringLiteral("elsewhere/new.ogg")), "another");
    // Each click takes the next scripted answer: the first file overwrites the stored "song.mp3"
    // without any question, and the second adds "new.ogg".
    f.dialogs->files = {f.path(QStringLiteral("elsewhere/song.mp3")),
                        f.path(QStringLiteral("elsewhere/new.ogg"))};
    f.find<QAbstractButton>("importResource")->click();
    f.find<QAbstractButton>("importResource")->click();
    QCOMPARE(f.dialogs->count(QStringLiteral("open")), 2);
    QCOMPARE(f.dialogs->count(QStringLiteral("message")), 0);
    QCOMPARE(f.dialogs->asked.front().filter,
             QStringLiteral("IMG/AUDIO/VID/TXT|*.jpg;*.jpeg;*.gif;*.png;*.mp3;*.acc;*.ogg;*.swf;*.flv;*.mp4;"
                            "*.f4v;*.webm;*.txt;*.htm;*.html"));
    QCOMPARE(readAll(f.res + QStringLiteral("song.mp3")), QByteArray("the new song"));
    // The lists were read again.
    QCOMPARE(f.items("soundList"), QStringList({"new.ogg", "song.mp3"}));
    // A cancelled dialog does nothing.
    f.find<QAbstractButton>("importResource")->click();
    QCOMPARE(f.dialogs->count(QStringLiteral("message")), 0);
}

void ResourcesTest::importFailureSaysSo() {
    StoreFixture f;
    // A file copied onto itself cannot be; the store says it is there already.
    f.dialogs->files = {f.res + QStringLiteral("song.mp3")};
    f.find<QAbstractButton>("importResource")->click();
    QCOMPARE(f.dialogs->count(QStringLiteral("message")), 1);
    const Asked& a = f.dialogs->asked.back();
    QCOMPARE(a.text, QStringLiteral("O arquivo xa existe no almac\u00e9n"));
    QCOMPARE(a.title, QStringLiteral("Tabrix"));
    QCOMPARE(a.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(readAll(f.res + QStringLiteral("song.mp3")), QByteArray("x"));
}

void ResourcesTest::deleteAsksWithTheFileName() {
    StoreFixture f;
    auto* remove = f.find<QAbstractButton>("deleteResource");
    // With nothing selected no dialog is shown at all, which the empty `asked` list confirms.
    remove->click(); // nothing selected: no question
    QVERIFY(f.dialogs->asked.empty());

    f.select("imageList", QStringLiteral("b.png"));
    // Answers are taken in order: "No" for the first delete click keeps the file, and "Yes" for
    // the second removes it.
    f.dialogs->buttons = {QMessageBox::No, QMessageBox::Yes};
    remove->click();
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("Delete the selected item? :  b.png"));
    QCOMPARE(f.dialogs->asked.back().title, QStringLiteral("Tabrix"));
    QCOMPARE(f.dialogs->asked.back().buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(QFileInfo::exists(f.res + QStringLiteral("b.png")));

    remove->click();
    QVERIFY(!QFileInfo::exists(f.res + QStringLiteral("b.png")));
    // After the delete the list is read again and the preview is emptied.
    QCOMPARE(f.items("imageList"), QStringList({"broken.png", "Photo 1.JPG"}));
    QVERIFY(f.find<QLabel>("previewPicture")->pixmap().isNull());
    QCOMPARE(f.find<QLabel>("pictureInfo")->text(), QString());
    // The selection keeps the deleted file; deleting it again asks and quietly finds nothing.
    QCOMPARE(f.selection().SelectedResource, f.res + QStringLiteral("b.png"));
    f.dialogs->buttons = {QMessageBox::Yes};
    // The selection still names the removed file, so the question is asked a third time and
    // answered Yes. The total of three messages shows that no error message follows.
    remove->click();
    QCOMPARE(f.dialogs->count(QStringLiteral("message")), 3);
}

void ResourcesTest::refreshAndActivationPickUpNewFiles() {
    StoreFixture f;
    f.select("imageList", QStringLiteral("b.png"));
    writeFile(f.res + QStringLiteral("a.gif"), "GIF89a");
    f.find<QAbstractButton>("refreshResources")->click();
    QCOMPARE(f.items("imageList"), QStringList({"a.gif", "b.png", "broken.png", "Photo 1.JPG"}));
    // Re-reading keeps the selected item and the published selection.
    QCOMPARE(f.list("imageList")->currentItem()->text(), QStringLiteral("b.png"));
    QVERIFY(f.list("imageList")->currentItem()->isSelected());
    QCOMPARE(f.selection().SelectedResource, f.res + QStringLiteral("b.png"));

    writeFile(f.res + QStringLiteral("notes.txt"), "x");
    // The activation signal is emitted directly; it re-reads the lists just as the refresh button
    // does.
    emit f.w().applicationActivated();
    QCOMPARE(f.items("textList"), QStringList({"notes.txt", "page.html"}));
}

void ResourcesTest::dragCarriesTheFullPath() {
    StoreFixture f;
    ResourceList* list = f.list("soundList");
    QVERIFY(list->dragEnabled());
    // Row 0 is "song.mp3", the only file that matches the sounds mask.
    const QModelIndex index = list->model()->index(0, 0);
    // The caller owns the mime data the model returns, so it is held in a unique_ptr.
    std::unique_ptr<QMimeData> data(list->model()->mimeData({index}));
    QVERIFY(data);
    // The full path travels as UTF-8 under the resource mime type, not as the bare file name.
    QCOMPARE(QString::fromUtf8(data->data(QString::fromLatin1(kResourceMimeType))),
             f.res + QStringLiteral("song.mp3"));
    // No plain text: an ordinary edit must not take the path as typed text.
    QVERIFY(!data->hasText());
}

void ResourcesTest::foldingHidesTheLists() {
    StoreFixture f;
    // The window has to be shown and exposed, because isVisible stays false for widgets of a
    // window that was never shown.
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    QVERIFY(f.find("imageList")->parentWidget()->isVisible() || f.find("imagesHeader")->isVisible());
    // Folding hides the list headers but keeps the caption; folding a second time brings the
    // headers back.
    f.panel()->toggleFolded();
    QVERIFY(!f.find("imagesHeader")->isVisible());
    QVERIFY(f.find("resourcesCaption")->isVisible());
    f.panel()->toggleFolded();
    QVERIFY(f.find("imagesHeader")->isVisible());
}

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
