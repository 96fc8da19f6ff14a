// The image editor window: zoom, typed sizes, fix and 1:1, saving over the file and under a new name,
// and the promises that a picture is never lost (atomic saves, every save from the loaded picture,
// animations kept, unreadable files reported). Pictures are made by the test; the expected pixels of a
// resample come from the `gm` command, not from the editor.
#include "GuiTestSupport.h"

#include "resources/ResourceList.h"
#include "resources/ResourcePanel.h"
#include "tools/ImageEditor.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// Something like a photograph: smooth shading, fine detail and grain, so that a blurred resample
// differs from a sharp one.
QImage photoLike(int w, int h, bool transparentCorner = false) {
    // The picture gets an alpha channel only when a transparent corner is asked for, so plain
    // pictures are written and reread without one.
    QImage image(w, h, transparentCorner ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A fixed seed gives the same grain on every run, so pixel checks and the comparison against
    // gm are repeatable.
    std::mt19937 grain(7);
    std::uniform_int_distribution<int> noise(-25, 25);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alternates between 0 and 60 in diagonal blocks three columns wide and two rows high;
            // for example (0,0) gives 0 and (3,0) gives 60. This is the fine detail that a blurred
            // resample smears.
            const int stripes = ((x / 3 + y / 2) % 2) * 60;
            auto clamp = [](int v) { return std::clamp(v, 0, 255); };
            // Red rises from left to right; at x = 150 of 301 it is 150 * 255 / 301 = 127 before
            // noise, and the result is clamped into 0..255.
            const int r = clamp(x * 255 / w + noise(grain));
            const int g = clamp(y * 255 / h + stripes + noise(grain));
            const int b = clamp(128 + stripes - noise(grain));
            // Only the 10 x 10 top-left corner is fully transparent;
            // transparencyShownExceptForJpeg reads inside it at (2,2) and outside it at (30,20).
            const int a = transparentCorner && x < 10 && y < 10 ? 0 : 255;
            image.setPixel(x, y, qRgba(r, g, b, a));
        }
    return image;
}

QSize sizeOf(const QString& path) {
    return QImageReader(path).size();
}

QImage pixels(const QString& path) {
    // Converting both pictures to one format makes pixel() values comparable, whatever format each
    // file was saved in.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    // Differing sizes give 256, which is above any one-channel difference (at most 255). A "<= 1"
    // check then fails. Alpha is not compared.
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

bool gm(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("gm"), arguments);
    // Success needs the process to finish within 60 seconds, exit normally and return code 0. If
    // gm cannot be started, this returns false and the calling QVERIFY fails rather than skips.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct EditorFixture : Fixture {
    // The editor is handed the fixture's dialog recorder. Its save-file answers come from
    // dialogs->files, and its messages are counted in dialogs->asked.
    ImageEditor editor{*dialogs};

    QString picture(const QString& name, const QImage& image) {
        const QString p = path(name);
        // A failed write only warns here; the later open or size check is what fails the test.
        if (!image.save(p)) qWarning("cannot write %s", qPrintable(p));
        return p;
    }
    template <class T> T* child(const char* name) { return editor.findChild<T*>(QString::fromLatin1(name)); }
    QLineEdit* field(const char* name) { return child<QLineEdit>(name); }
    void type(const char* name, const QString& text) {
        QLineEdit* f = field(name);
        // Selecting all before typing replaces the whole field. No Return is pressed, so the
        // editor must react to the typing itself.
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    void click(const char* name) { child<QPushButton>(name)->click(); }
    // Setting the slider value drives the zoom the same way a drag does.
    void zoom(int percent) { child<QSlider>("zoomSlider")->setValue(percent); }
};

} // namespace

class TestImageEditor : public QObject {
    Q_OBJECT
  private slots:
    void opensWithTheTextsOfTheWindow() {
        EditorFixture f;
        const QString p = f.picture(QStringLiteral("Photo 1.png"), photoLike(301, 201));
        QVERIFY(f.editor.open(p));
        QCOMPARE(f.editor.windowTitle(), QStringLiteral("Tabrix [Zoom: Photo 1.png]"));
        QCOMPARE(f.child<QPushButton>("saveOverButton")->text(), QStringLiteral("Save"));
        QCOMPARE(f.child<QPushButton>("saveAsButton")->text(), QStringLiteral("Save as"));
        QCOMPARE(f.child<QPushButton>("cancelButton")->text(), QStringLiteral("Cancel"));
        QCOMPARE(f.child<QPushButton>("applySizeButton")->text(), QStringLiteral("Apply"));
        QCOMPARE(f.child<QPushButton>("loadedSizeButton")->text(), QStringLiteral("1:1"));
        QCOMPARE(f.child<QLabel>("fileTitle")->text(), QStringLiteral("Zoom"));
        QCOMPARE(f.child<QLabel>("heading")->text(), QStringLiteral("Photo 1.png"));
        QCOMPARE(f.field("heightEdit")->text(), QStringLiteral("301"));
        QCOMPARE(f.field("widthEdit")->text(), QStringLiteral("201"));
        QCOMPARE(f.field("zoomPercent")->text(), QStringLiteral("100 %"));
        // At 100 % the picture widget has the loaded 301 x 201 size, placed 2 pixels in from its
        // parent's corner.
        QCOMPARE(f.child<QWidget>("picture")->geometry(), QRect(2, 2, 301, 201));
    }

    void zoomSetsTheCurrentSizeAndTinyZoomsAreIgnored() {
        EditorFixture f;
        QVERIFY(f.editor.open(f.picture(QStringLiteral("a.png"), photoLike(301, 201))));
        f.zoom(50);
        // 50 % of 301 x 201 is 150.5 x 100.5, truncated to 150 x 100.
        QCOMPARE(f.editor.currentSize(), QSize(150, 100));
        QCOMPARE(f.field("heightEdit")->text(), QStringLiteral("150"));
        QCOMPARE(f.field("widthEdit")->text(), QStringLiteral("100"));
        QCOMPARE(f.field("zoomPercent")->text(), QStringLiteral("50 %"));
        QCOMPARE(f.child<QWidget>("picture")->size(), QSize(150, 100));
        f.click("saveOverButton");
        // Save writes the zoomed size over the opened file.
        QCOMPARE(sizeOf(f.path(QStringLiteral("a.png"))), QSize(150, 100));

        // 1 % of 301 x 201 is 3 x 2: still a picture. On a 120 x 80 one, 1 % would be 1 x 0.
        QVERIFY(f.editor.open(f.picture(QStringLiteral("small.png"), photoLike(120, 80))));
        f.zoom(10);
        // 10 % of 120 x 80 is 12 x 8, which becomes the size that the tiny zooms below must leave
        // alone.
        QCOMPARE(f.editor.currentSize(), QSize(12, 8));
        // 2 % would give 2 x 1 and 1 % would give 1 x 0. Both are ignored: the size, the field and
        // the picture widget all stay at 12 x 8.
        for (int tiny : {2, 1}) {
            f.zoom(tiny);
            QCOMPARE(f.editor.currentSize(), QSize(12, 8));
            QCOMPARE(f.field("heightEdit")->text(), QStringLiteral("12"));
            QCOMPARE(f.child<QWidget>("picture")->size(), QSize(12, 8));
        }
        f.click("saveOverButton");
        QCOMPARE(sizeOf(f.path(QStringLiteral("small.png"))), QSize(12, 8));
    }

    void typedSidesAreIndependentAndOnlyDigitsAreTaken() {
        EditorFixture f;
        QVERIFY(f.editor.open(f.picture(QStringLiteral("a.png"), photoLike(301, 201))));
        // Only the digits of "4x0-0" are kept, giving 400. That side alone changes; the other
        // stays at 201 rather than following the ratio.
        f.type("heightEdit", QStringLiteral("4x0-0"));
        QCOMPARE(f.field("heightEdit")->text(), QStringLiteral("400"));
        QCOMPARE(f.editor.currentSize(), QSize(400, 201));
        QCOMPARE(f.child<QWidget>("picture")->size(), QSize(400, 201));
        // An emptied field changes nothing.
        f.field("widthEdit")->selectAll();
        // Backspace over the selected text leaves the field empty.
        QTest::keyClick(f.field("widthEdit"), Qt::Key_Backspace);
        QCOMPARE(f.editor.currentSize(), QSize(400, 201));
        // An empty field is not treated as an error, so no message appears.
        QCOMPARE(f.dialogs->count(QStringLiteral("message")), 0);
        f.click("saveOverButton");
        QCOMPARE(sizeOf(f.path(QStringLiteral("a.png"))), QSize(400, 201));
    }

    void fixAndBackToTheLoadedSize() {
        EditorFixture f;
        QVERIFY(f.editor.open(f.picture(QStringLiteral("a.png"), photoLike(301, 201))));
        f.zoom(50);
        // Apply makes the zoomed 150 x 100 the new base and puts the slider back at 100.
        f.click("applySizeButton");
        QCOMPARE(f.editor.baseSize(), QSize(150, 100));
        QCOMPARE(f.child<QSlider>("zoomSlider")->value(), 100);
        QCOMPARE(f.editor.shownImage().size(), QSize(150, 100));
        f.zoom(200); // now relative to the fixed size
        // 200 % of the fixed 150 x 100 is 300 x 200, not 200 % of the loaded 301 x 201.
        QCOMPARE(f.editor.currentSize(), QSize(300, 200));
        // 1:1 returns both the current and the base size to the size the file had when opened.
        f.click("loadedSizeButton");
        QCOMPARE(f.editor.currentSize(), QSize(301, 201));
        QCOMPARE(f.editor.baseSize(), QSize(301, 201));
        QCOMPARE(f.editor.shownImage().size(), QSize(301, 201));
        QCOMPARE(f.field("heightEdit")->text(), QStringLiteral("301"));
        QCOMPARE(f.child<QSlider>("zoomSlider")->value(), 100);
    }

    void transparencyShownExceptForJpeg() {
        EditorFixture f;
        QVERIFY(f.editor.open(f.picture(QStringLiteral("t.png"), photoLike(40, 30, true))));
        QCOMPARE(qAlpha(f.editor.shownImage().pixel(2, 2)), 0);
        QCOMPARE(qAlpha(f.editor.shownImage().pixel(30, 20)), 255);
        QVERIFY(f.editor.open(f.picture(QStringLiteral("p.jpeg"), photoLike(40, 30))));
        // A JPEG has no alpha channel, so the shown picture has none either.
        QVERIFY(!f.editor.shownImage().hasAlphaChannel());
    }

    void saveAsWithoutExtensionTakesTheOpenedOne() {
        EditorFixture f;
        const QString original = f.picture(QStringLiteral("a.png"), photoLike(301, 201));
        const QByteArray before = readAll(original);
        QVERIFY(f.editor.open(original));
        f.zoom(50);
        // The chosen name has no extension, so the editor adds the opened file's ".png".
        f.dialogs->files.push_back(f.path(QStringLiteral("copy")));
        f.click("saveAsButton");
        QCOMPARE(f.dialogs->asked.back().kind, QStringLiteral("save"));
        QCOMPARE(QImageReader(f.path(QStringLiteral("copy.png"))).format(), QByteArray("png"));
        QCOMPARE(sizeOf(f.path(QStringLiteral("copy.png"))), QSize(150, 100));
        QCOMPARE(readAll(original), before);
        // Either the editor is hidden or its dialog result is still 0; save as does not accept the
        // dialog.
        QVERIFY(f.editor.isVisible() == false || f.editor.result() == 0); // saving does not close it
        // A JPEG named with its extension is written as a JPEG, whatever was opened.
        f.dialogs->files.push_back(f.path(QStringLiteral("photo.jpg")));
        f.click("saveAsButton");
        QCOMPARE(QImageReader(f.path(QStringLiteral("photo.jpg"))).format(), QByteArray("jpeg"));
    }

    void savingTwiceResamplesTheLoadedPicture() {
        EditorFixture f;
        const QString original = f.picture(QStringLiteral("orig.png"), photoLike(301, 201));
        const QString edited = f.path(QStringLiteral("a.png"));
        // The picture is edited as a copy so that the untouched original can feed the gm
        // references.
        QVERIFY(QFile::copy(original, edited));
        QVERIFY(f.editor.open(edited));
        f.zoom(50);
        f.click("saveOverButton");
        f.type("heightEdit", QStringLiteral("200"));
        f.type("widthEdit", QStringLiteral("150"));
        // The second save asks for 200 x 150 after the file on disk has already been shrunk to 150
        // x 100.
        f.click("saveOverButton");

        const QString direct = f.path(QStringLiteral("direct.png"));
        const QString twoSteps = f.path(QStringLiteral("twosteps.png"));
        // The Catrom filter with "!" forces exact sides, giving one resample from the original
        // straight to 200 x 150.
        QVERIFY(gm({QStringLiteral("convert"), original, QStringLiteral("-filter"), QStringLiteral("Catrom"),
                    QStringLiteral("-resize"), QStringLiteral("200x150!"), direct}));
        // Resampling twice reproduces what would come out if the second save started from the
        // first save's pixels.
        QVERIFY(gm({QStringLiteral("convert"), original, QStringLiteral("-filter"), QStringLiteral("Catrom"),
                    QStringLiteral("-resize"), QStringLiteral("150x100!"), QStringLiteral("-resize"),
                    QStringLiteral("200x150!"), twoSteps}));
        // A match within 1 per channel shows that the second save was resampled from the picture
        // as loaded.
        QVERIFY(largestDifference(pixels(edited), pixels(direct)) <= 1);
        // The test can tell: a resample of the first save is visibly different.
        QVERIFY(largestDifference(pixels(edited), pixels(twoSteps)) > 20);
    }

    void aFailedSaveLeavesTheFileWholeAndIsReported() {
        EditorFixture f;
        QDir(f.dir.path()).mkpath(QStringLiteral("locked"));
        const QString p = f.picture(QStringLiteral("locked/a.png"), photoLike(301, 201));
        const QByteArray before = readAll(p);
        QVERIFY(f.editor.open(p));
        f.zoom(50);
        // Owner read and execute only: nothing can be created, renamed or replaced inside the
        // folder.
        QFile::setPermissions(f.path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(f.path(QStringLiteral("locked/probe")));
        // If the probe can still be written, permissions are not enforced for this user. The
        // folder is restored and the test is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(f.path(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("a read-only folder is writable for this user (root)");
        }
        f.click("saveOverButton");
        // Permissions are restored before any check, because a failing QCOMPARE returns at once
        // and the temporary folder must still be removable.
        QFile::setPermissions(f.path(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readAll(p), before);
        // Only a.png remains, so no temporary file was left behind by the failed save.
        QCOMPARE(QDir(f.path(QStringLiteral("locked"))).entryList(QDir::Files), QStringList{"a.png"});
        QCOMPARE(f.dialogs->count(QStringLiteral("message")), 1);
        QVERIFY(f.dialogs->asked.back().text.startsWith(
            QStringLiteral("The picture could not be saved; the file has not changed.")));
    }

    void aFullDiskOrAnUnknownFormatLeavesTheFileWhole() {
        // A file size limit makes every write past a few bytes fail as a full disk does, for any user.
        EditorFixture f;
        const QString p = f.picture(QStringLiteral("a.png"), photoLike(301, 201));
        const QByteArray before = readAll(p);
        QVERIFY(f.editor.open(p));
        f.zoom(50);
        // The current limits are kept so they can be restored exactly after the click.
        struct rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // SIGXFSZ is ignored so that a write over the limit fails with an error instead of killing
        // the test process.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = old;
        // Only the soft limit drops to 512 bytes, so the original limit can be put back
        // afterwards.
        tiny.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        f.click("saveOverButton");
        // The limit and the signal are restored right after the click, before any check can return
        // early.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(readAll(p), before);
        // The folder still holds just a.png: no partial or temporary file remains.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"a.png"});
        QCOMPARE(f.dialogs->count(QStringLiteral("message")), 1);
        QVERIFY(f.dialogs->asked.back().text.startsWith(
            QStringLiteral("The picture could not be saved; the file has not changed.")));
        // With room again the same save goes through.
        f.click("saveOverButton");
        // The zoom is still set, so the repeated save writes 150 x 100 once room is available.
        QCOMPARE(sizeOf(p), QSize(150, 100));

        // A format the library cannot write fails the same way, before anything is written.
        f.dialogs->files.push_back(f.path(QStringLiteral("a.unknownformat")));
        f.click("saveAsButton");
        // The count reaches 2: the full-disk message from before and this one.
        QCOMPARE(f.dialogs->count(QStringLiteral("message")), 2);
        QVERIFY(!QFile::exists(f.path(QStringLiteral("a.unknownformat"))));
    }

    void anAnimatedGifStaysAnimated() {
        EditorFixture f;
        const QString p = f.path(QStringLiteral("anim.gif"));
        // A three-frame 40 x 30 GIF with a delay of 7 hundredths of a second and loop 0, which
        // means repeat for ever.
        QVERIFY(gm({QStringLiteral("convert"), QStringLiteral("-delay"), QStringLiteral("7"),
                    QStringLiteral("-loop"), QStringLiteral("0"), QStringLiteral("-size"),
                    QStringLiteral("40x30"), QStringLiteral("xc:red"), QStringLiteral("xc:green"),
                    QStringLiteral("xc:blue"), p}));
        QCOMPARE(QImageReader(p).imageCount(), 3);
        QList<int> delaysBefore;
        for (QImageReader before(p); before.canRead(); before.read())
            delaysBefore << before.nextImageDelay();
        // Qt reports delays in milliseconds, so the delay of 7 hundredths reads back as 70.
        QVERIFY(delaysBefore.contains(70));
        QVERIFY(f.editor.open(p));
        f.zoom(50);
        f.click("saveOverButton");
        QImageReader reader(p);
        QCOMPARE(reader.imageCount(), 3);
        // 50 % of 40 x 30 is 20 x 15 for every frame.
        QCOMPARE(reader.size(), QSize(20, 15));
        // Qt reports a loop count of -1 for an animation that repeats for ever.
        QCOMPARE(reader.loopCount(), -1); // still plays for ever
        QList<QRgb> colours;
        QList<int> delays;
        while (reader.canRead()) {
            delays << reader.nextImageDelay();
            // (10,7) is near the centre of each 20 x 15 frame. gm's "green" is 0,128,0, which is
            // why the expected list uses that value.
            colours << reader.read().pixel(10, 7);
        }
        QCOMPARE(colours, (QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)}));
        QCOMPARE(delays, delaysBefore);
    }

    void anUnreadableFileIsReported() {
        EditorFixture f;
        const QString p = f.path(QStringLiteral("broken.png"));
        QFile file(p);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        // open returns false and reports through one message that names the file.
        QVERIFY(!f.editor.open(p));
        QCOMPARE(f.dialogs->count(QStringLiteral("message")), 1);
        QVERIFY(f.dialogs->asked.back().text.contains(QStringLiteral("broken.png")));
    }

    void theResourcePanelOpensItAndReadsTheFolderAgain() {
        EditorFixture f;
        QDir(f.dir.path()).mkpath(QStringLiteral("res"));
        f.picture(QStringLiteral("res/Photo 1.png"), photoLike(301, 201));
        f.w().newBook();
        ResourcePanel* panel = f.w().resourcePanel();
        panel->applyResourceFolder(f.path(QStringLiteral("res/")));
        panel->headerClick(ResourceSelection::Images);
        auto* images = f.find<ResourceList>("imageList");
        images->setCurrentItem(images->findItems(QStringLiteral("Photo 1.png"), Qt::MatchExactly).first());
        // The info label shows the selected picture's size as read from the folder.
        QCOMPARE(f.find<QLabel>("pictureInfo")->text(), QStringLiteral("301 x 201"));

        bool seen = false;
        // The editor runs modally from the click, so this queued call runs inside its event loop.
        // It halves the zoom, saves a copy named "half", saves over the original, then cancels to
        // end the modal loop.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<ImageEditor*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            seen = true;
            editor->findChild<QSlider*>(QStringLiteral("zoomSlider"))->setValue(50);
            f.dialogs->files.push_back(f.path(QStringLiteral("res/half")));
            editor->findChild<QPushButton*>(QStringLiteral("saveAsButton"))->click();
            editor->findChild<QPushButton*>(QStringLiteral("saveOverButton"))->click();
            editor->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
        f.find<QAbstractButton>("editPicture")->click();
        // seen confirms that the queued call found the modal editor and ran.
        QVERIFY(seen);
        // After the editor closes, the panel shows the overwritten size, and it lists half.png,
        // which only appears if the folder was read again.
        QCOMPARE(f.find<QLabel>("pictureInfo")->text(), QStringLiteral("150 x 100"));
        QVERIFY(!images->findItems(QStringLiteral("half.png"), Qt::MatchExactly).isEmpty());
    }
};

QTEST_MAIN(TestImageEditor)
#include "tst_imageeditor.moc"
