// The book-properties controls that take items dragged from the resource lists: which drops they
// accept, what a drop stores, the previews, the remove buttons, and the background picture placed
// with the mouse.
#include "GuiTestSupport.h"

#include "app/BookPropertiesSheet.h"
#include "resources/MediaDropTarget.h"
#include "resources/SoundPlayer.h"
#include "shared/MediaNameEdit.h"
#include "shared/MediaPicture.h"
#include "shared/MovableFrame.h"

#include <QDragEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// Offers the current selection to `target` as a drag from a resource list would, and drops it when
// accepted. Returns whether the target accepted the drag.
bool dragOnto(QWidget* target, const QString& path, const char* format = kResourceMimeType) {
    // The mime data sits on the stack and both events hold its address, so it has to stay alive
    // until both sendEvent calls return. The payload is the path as UTF-8 under the chosen format;
    // callers also set the window's resource selection, and these tests always pass the same path
    // for both.
    QMimeData data;
    data.setData(QString::fromLatin1(format), path.toUtf8());
    // Enter and drop use the same point, two pixels in from the corner, which lies inside any
    // target bigger than 2x2.
    const QPoint at(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag with no drop, as a real drag would. So a false result can mean
    // either that the enter or that the drop was refused.
    if (!enter.isAccepted()) return false;
    // QDropEvent takes a floating-point position, so the same point is converted.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Sound backend that claims to be available and, instead of playing, appends each played path to
// the caller's list. Stop and release do nothing. The list is held by reference, so it must still
// exist whenever play is called.
class RecordingBackend : public SoundBackend {
  public:
    explicit RecordingBackend(QStringList& log) : log_(log) {}
    bool available() const override { return true; }
    void release() override {}
    void play(const QString& path) override { log_ << path; }
    void stop() override {}

  private:
    // Reference to the caller's list; it is not a copy.
    QStringList& log_;
};

struct SheetFixture : Fixture {
    QString res;
    SheetFixture() {
        // res ends in a slash, so a file name can be appended directly.
        res = path(QStringLiteral("res/"));
        // The folder must exist before the images are saved into it. The save results are not
        // checked, so a missing folder would only show up later as failed comparisons.
        QDir(dir.path()).mkpath(QStringLiteral("res"));
        // The 40x30 size is what the background frame is later expected to take on, as in
        // QSize(40, 30) and QRect(7, 9, 40, 30).
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(res + QStringLiteral("back.png"));
        image.save(res + QStringLiteral("logo.png"));
        QFile broken(res + QStringLiteral("broken.png"));
        if (broken.open(QIODevice::WriteOnly)) broken.write("no picture");
        // The new book comes last, once the files it may be shown with exist.
        w().newBook();
    }
    // Sets the window's selection to a list number and a full path under res, as a click in a
    // resource list would. List 1 holds images, 2 sounds, 3 videos and 4 texts, going by the rows
    // below.
    void pick(int list, const QString& name) { w().resourceSelection() = {list, res + name}; }
    MediaNameEdit* edit(const char* name) { return find<MediaNameEdit>(name); }
};

} // namespace

class MediaTargetsTest : public QObject {
    Q_OBJECT
  private slots:
    void acceptRules_data();
    void acceptRules();
    void dropsStoreTheSelectedResource();
    void onlyDragsFromTheResourceLists();
    void picturePreviewsFollowTheSettings();
    void removeButtonsEmptyTheSetting();
    void soundButtonsPlayTheBookSounds();
    void backgroundFollowsTheMouseClampedAtZero();
    void backgroundPlacedFromTheSettings();
    void naturalPicturesShowEveryPartWhenItShows();
};

// Each row gives a list number, a path, and the expected answer of the picture, sound and any-file
// rules. Images and videos pass only the picture rule, sounds only the sound rule, and texts only
// the any-file rule. An empty path or one ending in a slash is refused by all three.
void MediaTargetsTest::acceptRules_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("any");
    QTest::newRow("image") << 1 << "/r/a.png" << true << false << true;
    QTest::newRow("sound") << 2 << "/r/a.ogg" << false << true << true;
    QTest::newRow("video") << 3 << "/r/a.webm" << true << false << true;
    QTest::newRow("text") << 4 << "/r/a.html" << false << false << true;
    QTest::newRow("nothing picked") << 1 << "" << false << false << false;
    QTest::newRow("a folder") << 2 << "/r/" << false << false << false;
}

// Checks acceptsResource on its own first, then drags the same selection onto the real controls so
// both paths agree.
void MediaTargetsTest::acceptRules() {
    QFETCH(int, list);
    QFETCH(QString, path);
    QFETCH(bool, picture);
    QFETCH(bool, sound);
    QFETCH(bool, any);
    const ResourceSelection s{list, path};
    QCOMPARE(acceptsResource(s, DropRule::Picture), picture);
    QCOMPARE(acceptsResource(s, DropRule::Sound), sound);
    QCOMPARE(acceptsResource(s, DropRule::AnyFile), any);

    // The same through the sheet's controls.
    SheetFixture f;
    // The selection is assigned directly rather than through pick, because pick would put res in
    // front of the path and turn the empty row into a folder path.
    f.w().resourceSelection() = s;
    // Seven controls follow the picture rule, among them the logoFile edit and both skin targets.
    for (const char* name :
         {"backgroundPicture", "logoPicture", "barImage", "topSkin", "bottomSkin", "backgroundCanvas", "logoFile"})
        QVERIFY2(dragOnto(f.find(name), path) == picture, name);
    // The three sound controls follow only the sound rule.
    for (const char* name : {"backgroundSound", "correctSound", "wrongSound"})
        QVERIFY2(dragOnto(f.find(name), path) == sound, name);
    // The help file control alone uses the any-file rule.
    QCOMPARE(dragOnto(f.find("helpFile"), path), any);
}

// Each row names the drop target, the name edit expected to show the result, the list and the
// file. For the background and the logo, the picture preview receives the drop and a differently
// named edit reports it.
void MediaTargetsTest::dropsStoreTheSelectedResource() {
    SheetFixture f;
    const struct {
        const char* target;
        const char* edit;
        int list;
        const char* file;
    } drops[] = {
        {"backgroundPicture", "backgroundImage", 1, "back.png"},
        {"logoPicture", "logoFile", 1, "logo.png"},
        {"barImage", "barImage", 1, "logo.png"},
        {"topSkin", "topSkin", 1, "back.png"},
        {"bottomSkin", "bottomSkin", 3, "clip.webm"},
        {"backgroundSound", "backgroundSound", 2, "music.ogg"},
        {"correctSound", "correctSound", 2, "good.mp3"},
        {"wrongSound", "wrongSound", 2, "bad.ogg"},
        {"helpFile", "helpFile", 4, "help.htm"},
    };
    for (const auto& d : drops) {
        f.pick(d.list, QString::fromLatin1(d.file));
        QVERIFY2(dragOnto(f.find(d.target), f.res + d.file), d.target);
        // The edit keeps the full path as its reference but shows only the file name.
        QCOMPARE(f.edit(d.edit)->reference(), f.res + QString::fromLatin1(d.file));
        QCOMPARE(f.edit(d.edit)->text(), QString::fromLatin1(d.file));
    }
    // The sheet stores what was dropped into the book's settings.
    f.w().showSheet(sheet::Start);
    const BookSettings& s = f.w().book().settings;
    // Not every row is checked here; the top skin and the correct sound are left out.
    QCOMPARE(QString::fromStdString(s.imaxefondo), f.res + "back.png");
    QCOMPARE(QString::fromStdString(s.logo), f.res + "logo.png");
    QCOMPARE(QString::fromStdString(s.imbarra), f.res + "logo.png");
    QCOMPARE(QString::fromStdString(s.aspectoinf), f.res + "clip.webm");
    QCOMPARE(QString::fromStdString(s.sonido), f.res + "music.ogg");
    QCOMPARE(QString::fromStdString(s.malson), f.res + "bad.ogg");
    QCOMPARE(QString::fromStdString(s.axuda), f.res + "help.htm");

    // A sound list entry that is no sound file is refused by the put even though the drag was allowed.
    f.w().showSheet(sheet::Properties);
    // A list-2 entry whose name does not end in a sound suffix: the drag rule looks only at the
    // list, so the drag is allowed.
    f.pick(2, QStringLiteral("odd.acc2"));
    // The drag's result is ignored; only the stored reference matters. It still holds good.mp3
    // from the loop above.
    dragOnto(f.find("correctSound"), f.res + "odd.acc2");
    QCOMPARE(f.edit("correctSound")->reference(), f.res + "good.mp3");
}

void MediaTargetsTest::onlyDragsFromTheResourceLists() {
    SheetFixture f;
    f.pick(1, QStringLiteral("back.png"));
    // Plain text dragged from another program is not a resource, even onto an edit.
    QVERIFY(!dragOnto(f.find("backgroundImage"), QStringLiteral("text"), "text/plain"));
    QVERIFY(!dragOnto(f.find("backgroundPicture"), QStringLiteral("text"), "text/plain"));
    // An empty reference shows that the refused drag left nothing behind.
    QCOMPARE(f.edit("backgroundImage")->reference(), QString());
}

void MediaTargetsTest::picturePreviewsFollowTheSettings() {
    SheetFixture f;
    auto* logo = f.find<MediaPicture>("logoPicture");
    auto* bar = f.find<MediaPicture>("barPicture");
    f.pick(1, QStringLiteral("logo.png"));
    dragOnto(logo, f.res + "logo.png");
    // logo.png is a real 40x30 picture, so the preview holds it.
    QVERIFY(logo->hasPicture());
    // A picture that cannot be read leaves the preview empty; the setting still takes the name.
    f.pick(1, QStringLiteral("broken.png"));
    dragOnto(logo, f.res + "broken.png");
    QVERIFY(!logo->hasPicture());
    QCOMPARE(f.edit("logoFile")->reference(), f.res + "broken.png");
    // A video shows the placeholder.
    f.pick(3, QStringLiteral("clip.webm"));
    dragOnto(bar, f.res + "clip.webm");
    QVERIFY(bar->hasPicture());
    QCOMPARE(bar->pictureSize(), MediaPicture::placeholder().size());

    // Reading a book shows its pictures.
    Book book;
    book.settings.logo = (f.res + "logo.png").toStdString();
    f.w().propertiesSheet()->load(book);
    QVERIFY(logo->hasPicture());
    QVERIFY(!bar->hasPicture());
}

void MediaTargetsTest::removeButtonsEmptyTheSetting() {
    SheetFixture f;
    f.pick(1, QStringLiteral("back.png"));
    dragOnto(f.find("backgroundPicture"), f.res + "back.png");
    f.pick(2, QStringLiteral("music.ogg"));
    dragOnto(f.find("backgroundSound"), f.res + "music.ogg");
    // The play button is enabled only while a sound is set.
    QVERIFY(f.find("play_backgroundSound")->isEnabled());
    // The background frame takes the picture's own size, 40x30.
    QCOMPARE(f.find("backgroundFrame")->size(), QSize(40, 30));

    // Remove buttons are named "remove_" followed by the name of the edit they clear.
    f.find<QToolButton>("remove_backgroundImage")->click();
    f.find<QToolButton>("remove_backgroundSound")->click();
    QCOMPARE(f.edit("backgroundImage")->reference(), QString());
    // With no picture the frame shrinks to 0x0 rather than keeping its last size.
    QCOMPARE(f.find("backgroundFrame")->size(), QSize(0, 0));
    QVERIFY(!f.find<MediaPicture>("backgroundPicture")->hasPicture());
    QVERIFY(!f.find("play_backgroundSound")->isEnabled());
    // Switching sheets stores the now empty edits into the settings.
    f.w().showSheet(sheet::Start);
    QCOMPARE(f.w().book().settings.imaxefondo, std::string());
    QCOMPARE(f.w().book().settings.sonido, std::string());
}

void MediaTargetsTest::soundButtonsPlayTheBookSounds() {
    SheetFixture f;
    QStringList played;
    // The backend is replaced before any sound is set, so the click below lands in played rather
    // than on a real device.
    f.w().sound().setBackend(std::make_unique<RecordingBackend>(played));
    // A new book has no sounds, so every play button starts disabled.
    for (const char* name : {"play_backgroundSound", "play_correctSound", "play_wrongSound"})
        QVERIFY2(!f.find(name)->isEnabled(), name);
    f.pick(2, QStringLiteral("good.mp3"));
    dragOnto(f.find("correctSound"), f.res + "good.mp3");
    QVERIFY(f.find("play_correctSound")->isEnabled());
    f.find<QToolButton>("play_correctSound")->click();
    // Exactly one play, carrying the full reference rather than the shown file name.
    QCOMPARE(played, QStringList({f.res + "good.mp3"}));
}

void MediaTargetsTest::backgroundFollowsTheMouseClampedAtZero() {
    SheetFixture f;
    // The window is shown, and the test waits for it to be exposed, before any mouse events are
    // sent to the picture.
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    // The X and Y edits are filled before the drop, and the frame takes its place from them: (10,
    // 20).
    f.find<QLineEdit>("backgroundX")->setText(QStringLiteral("10"));
    f.find<QLineEdit>("backgroundY")->setText(QStringLiteral("20"));
    f.pick(1, QStringLiteral("back.png"));
    dragOnto(f.find("backgroundPicture"), f.res + "back.png");
    auto* frame = f.find<MovableFrame>("backgroundFrame");
    auto* picture = f.find("backgroundPicture");
    QCOMPARE(frame->pos(), QPoint(10, 20));

    // Pressed on the picture, the frame follows: +15, +5.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(picture, QPoint(20, 10));
    QCOMPARE(frame->pos(), QPoint(25, 25));
    QCOMPARE(f.find<QLineEdit>("backgroundX")->text(), QStringLiteral("25"));
    QCOMPARE(f.find<QLineEdit>("backgroundY")->text(), QStringLiteral("25"));
    // Far up and left: both stop at 0.
    QTest::mouseMove(picture, QPoint(-100, -100));
    QCOMPARE(frame->pos(), QPoint(0, 0));
    QCOMPARE(f.find<QLineEdit>("backgroundX")->text(), QStringLiteral("0"));
    QCOMPARE(f.find<QLineEdit>("backgroundY")->text(), QStringLiteral("0"));
    // Releasing before the sheet switch ends the drag; the stored coordinates are the text "0".
    QTest::mouseRelease(picture, Qt::LeftButton);
    f.w().showSheet(sheet::Start);
    QCOMPARE(f.w().book().settings.fondox, std::string("0"));
    QCOMPARE(f.w().book().settings.fondoy, std::string("0"));
}

// Loading places the frame at (fondox, fondoy) with the picture's 40x30 size. An unreadable
// picture leaves the frame at 0x0 even though the coordinates are still set.
void MediaTargetsTest::backgroundPlacedFromTheSettings() {
    SheetFixture f;
    Book book;
    book.settings.imaxefondo = (f.res + "back.png").toStdString();
    book.settings.fondox = "7";
    book.settings.fondoy = "9";
    f.w().propertiesSheet()->load(book);
    QCOMPARE(f.find("backgroundFrame")->geometry(), QRect(7, 9, 40, 30));
    book.settings.imaxefondo = (f.res + "broken.png").toStdString();
    f.w().propertiesSheet()->load(book);
    QCOMPARE(f.find("backgroundFrame")->size(), QSize(0, 0));
}

void MediaTargetsTest::naturalPicturesShowEveryPartWhenItShows() {
    // A tall picture, red above and blue below, in a window that first shows only its top.
    QTemporaryDir dir;
    // 60x400 picture: rows 0 to 199 red, rows 200 to 399 blue.
    QImage tall(60, 400, QImage::Format_RGB32);
    tall.fill(Qt::red);
    for (int y = 200; y < 400; ++y)
        for (int x = 0; x < 60; ++x)
            tall.setPixel(x, y, qRgb(0, 0, 255));
    const QString file = dir.filePath(QStringLiteral("tall.png"));
    QVERIFY(tall.save(file));

    QWidget window;
    // The window is 60x50, so at first only the top 50 rows can show.
    window.resize(60, 50);
    auto* picture =
        new MediaPicture(QStringLiteral("backgroundPicture"), MediaPicture::Size::Natural, &window);
    QVERIFY(picture->showFile(file));
    QCOMPARE(picture->pictureSize(), QSize(60, 400));
    // Sized to its picture, the widget is taller than its window, so most of it is clipped until
    // the window grows.
    picture->resize(picture->pictureSize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A pixel at (5, 5) lies in the red half.
    QCOMPARE(picture->grab(QRect(5, 5, 1, 1)).toImage().pixel(0, 0), qRgb(255, 0, 0));
    // The rest shows once the window grows, and a part that never showed before is painted right.
    window.resize(60, 400);
    QCOMPARE(picture->grab(QRect(5, 350, 1, 1)).toImage().pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(picture->grab(QRect(5, 100, 1, 1)).toImage().pixel(0, 0), qRgb(255, 0, 0));

    // A file that stops reading shows nothing rather than failing.
    QVERIFY(picture->showFile(file));
    QVERIFY(QFile::remove(file));
    picture->repaint();
    QVERIFY(!picture->hasPicture());
}

// QTEST_MAIN supplies main and runs each private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MediaTargetsTest)
#include "tst_mediatargets.moc"
