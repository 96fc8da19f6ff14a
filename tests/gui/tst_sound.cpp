// Sound playback: one sound at a time, the desktop's player without an audio back end, and real
// playback through Qt Multimedia.
#include "GuiTestSupport.h"

#include "QtSoundBackend.h"
#include "resources/ResourcePanel.h"
#include "resources/SoundPlayer.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// Records what the player asks of its back end.
class RecordingBackend : public SoundBackend {
  public:
    // The backend appends one entry to the shared list for each call the player makes, so a test
    // can compare the whole sequence of requests at once; the list is held by reference and must
    // outlive the backend.
    RecordingBackend(bool available, QStringList& log) : available_(available), log_(log) {}
    // This returns the flag given at construction. With false, the player makes no call on this
    // backend at all and hands sounds to the desktop opener instead.
    bool available() const override { return available_; }
    void release() override { log_ << QStringLiteral("release"); }
    void play(const QString& path) override { log_ << QStringLiteral("play ") + path; }
    void stop() override { log_ << QStringLiteral("stop"); }

  private:
    bool available_;
    // Because the list is a reference, entries from a backend that has since been replaced still
    // land in the test's list. The resource panel test relies on this after it swaps backends.
    QStringList& log_;
};

// The name is appended unchanged to the animals sample's resource folder, so "gato.ogg" becomes
// TABRIX_DATA "/samples/animals/recursos/gato.ogg".
QString sample(const char* name) {
    return QStringLiteral(TABRIX_DATA "/samples/animals/recursos/") + QString::fromLatin1(name);
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
  private slots:
    void aSecondSoundFreesTheFirst();
    void withoutABackEndTheDesktopPlaysIt();
    void theBackEndIsMadeWhenFirstNeeded();
    void theSoundModuleIsLoadedFromTheFirstFolderHoldingIt();
    void resourcePanelButtonsPlayTheSelectedSound();
    void realPlaybackReachesItsEnd();
    void realSecondSoundStopsTheFirst();
    void aBrokenFileDoesNotStopTheProgram();
};

void SoundTest::aSecondSoundFreesTheFirst() {
    QStringList log;
    QList<QUrl> opened;
    SoundPlayer player(
        nullptr, [&] { return std::make_unique<RecordingBackend>(true, log); },
        [&](const QUrl& url) { opened << url; });
    QVERIFY(player.soundAvailable());
    player.play(QStringLiteral("/r/a.ogg"));
    player.play(QStringLiteral("/r/b.mp3"));
    player.stop();
    player.play(QString()); // frees the sound playing and plays nothing
    // Each play logs "release" before its "play". Stop logs only "stop", and an empty path logs
    // only "release", which gives six entries in all.
    QCOMPARE(log, QStringList({"release", "play /r/a.ogg", "release", "play /r/b.mp3", "stop", "release"}));
    // The desktop opener goes unused while the backend reports it can play.
    QVERIFY(opened.isEmpty());
}

void SoundTest::withoutABackEndTheDesktopPlaysIt() {
    QStringList log;
    QList<QUrl> opened;
    SoundPlayer player(
        nullptr, [&] { return std::make_unique<RecordingBackend>(false, log); },
        [&](const QUrl& url) { opened << url; });
    QVERIFY(!player.soundAvailable());
    // The space in the name survives because QUrl::fromLocalFile turns the path into a file URL.
    player.play(QStringLiteral("/r/a b.ogg"));
    player.stop();
    player.play(QString());
    player.play(QStringLiteral("https://example.org/s.mp3"));
    // A backend that reports it cannot play is never asked to release, play or stop.
    QVERIFY(log.isEmpty());
    // The empty path opens nothing, so only the file and the web address reach the desktop, with
    // the web address kept as a URL.
    QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(QStringLiteral("/r/a b.ogg")),
                                  QUrl(QStringLiteral("https://example.org/s.mp3"))}));

    // No back end at all is the same as one that cannot play.
    SoundPlayer none(
        nullptr, [] { return std::unique_ptr<SoundBackend>(); }, [&](const QUrl& url) { opened << url; });
    QVERIFY(!none.soundAvailable());
    none.play(QStringLiteral("/r/c.ogg"));
    none.stop();
    // Only the play adds the third entry; stop hands nothing to the desktop.
    QCOMPARE(opened.size(), 3);
}

void SoundTest::theBackEndIsMadeWhenFirstNeeded() {
    int made = 0;
    QStringList log;
    // No desktop opener is passed here, and the counter records each time the factory runs.
    SoundPlayer player(nullptr, [&] {
        ++made;
        return std::make_unique<RecordingBackend>(true, log);
    });
    QCOMPARE(made, 0);
    // Neither construction nor a stop before any sound makes the backend; the first play makes it
    // exactly once.
    player.stop();
    player.play(QStringLiteral("/r/a.ogg"));
    QCOMPARE(made, 1);
}

void SoundTest::theSoundModuleIsLoadedFromTheFirstFolderHoldingIt() {
    QTemporaryDir empty, broken;
    // A file of the module's name that is no library is passed over, as is a folder without one.
    QFile fake(broken.filePath(QString::fromLatin1(kSoundModuleName)));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    fake.close();
    // An empty folder list yields no backend.
    QVERIFY(!SoundPlayer::loadSoundModule({}));
    QVERIFY(!SoundPlayer::loadSoundModule({empty.path(), broken.path()}));

    // The program's own player finds the module built next to the program.
    std::unique_ptr<SoundBackend> loaded =
        SoundPlayer::loadSoundModule({empty.path(), broken.path(), QStringLiteral(TABRIX_SOUND_MODULE_DIR)});
    QVERIFY(loaded);
    // A default-constructed player finds the module on its own search path.
    QVERIFY(SoundPlayer().backend());
}

void SoundTest::resourcePanelButtonsPlayTheSelectedSound() {
    Fixture f;
    QStringList log;
    QList<QUrl> opened;
    // The recording backend replaces the window's own before the book exists, so every request the
    // panel makes is logged.
    f.w().sound().setBackend(std::make_unique<RecordingBackend>(true, log));
    QVERIFY(QFile::copy(sample("gato.ogg"), f.path(QStringLiteral("gato.ogg"))));
    f.w().newBook();
    f.w().resourcePanel()->headerClick(ResourceSelection::Sounds);
    auto* play = f.find<QAbstractButton>("playSoundPreview");
    auto* stop = f.find<QAbstractButton>("stopSoundPreview");
    QVERIFY(!play->isHidden() && !stop->isHidden());
    auto* list = f.find<QListWidget>("soundList");
    QCOMPARE(list->count(), 1);
    list->item(0)->setSelected(true);
    play->click();
    stop->click();
    const QString path = f.path(QStringLiteral("gato.ogg"));
    // The panel passes the file's full path in the book's folder, and its stop button reaches the
    // backend as a single "stop".
    QCOMPARE(log, QStringList({"release", "play " + path, "stop"}));

    // A window whose sound cannot be had keeps running and hands sounds to the desktop.
    f.w().sound().setBackend(std::make_unique<RecordingBackend>(false, log));
    f.w().sound().setDesktopOpener([&](const QUrl& url) { opened << url; });
    play->click();
    stop->click();
    QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(path)}));
    // The log keeps its three earlier entries, so the unavailable backend received no calls from
    // either button.
    QCOMPARE(log.size(), 3);
}

void SoundTest::realPlaybackReachesItsEnd() {
    QtSoundBackend backend;
    if (!backend.available()) QSKIP("no audio back end on this machine (Qt Multimedia found no plug-in)");
    QTemporaryDir dir;
    // A file of its own, so the test does not depend on the sample keeping its name.
    const QString sound = dir.filePath(QStringLiteral("short.ogg"));
    QVERIFY(QFile::copy(sample("gato.ogg"), sound));
    QSignalSpy finished(&backend, &QtSoundBackend::finished);
    QSignalSpy failed(&backend, &QtSoundBackend::failed);
    backend.play(sound);
    // Playback runs in real time, so the wait allows up to 15 seconds for the end signal.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    // The end signal carries the path that was played as its first argument.
    QCOMPARE(finished.first().first().toString(), sound);
    QCOMPARE(failed.count(), 0);
}

void SoundTest::realSecondSoundStopsTheFirst() {
    auto* backend = new QtSoundBackend;
    // The player takes ownership of the backend when the factory runs, while the test keeps the
    // raw pointer only for the signal spy.
    SoundPlayer player(nullptr, [backend] { return std::unique_ptr<SoundBackend>(backend); });
    if (!player.soundAvailable()) QSKIP("no audio back end on this machine (Qt Multimedia found no plug-in)");
    QSignalSpy finished(backend, &QtSoundBackend::finished);
    player.play(sample("vaca.ogg"));
    // The 150 ms wait lets the first sound actually start before the second replaces it.
    QTest::qWait(150);
    player.play(sample("gato.ogg"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QCOMPARE(finished.first().first().toString(), sample("gato.ogg"));
    // The first sound was freed: its end never comes.
    QTest::qWait(1500);
    QCOMPARE(finished.count(), 1);
}

void SoundTest::aBrokenFileDoesNotStopTheProgram() {
    QtSoundBackend backend;
    if (!backend.available()) QSKIP("no audio back end on this machine (Qt Multimedia found no plug-in)");
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.ogg"));
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The file starts like an Ogg stream, but its body is not sound data.
    out.write("OggS this is not a sound at all");
    out.close();
    QSignalSpy finished(&backend, &QtSoundBackend::finished);
    QSignalSpy failed(&backend, &QtSoundBackend::failed);
    backend.play(broken);
    // Either a failure or an end is accepted; the test only requires that control comes back.
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() > 0 || finished.count() > 0, 15000);
    // No signal is awaited for a missing file, only a short pause before the next sound.
    backend.play(dir.filePath(QStringLiteral("missing.ogg")));
    QTest::qWait(300);
    // The next sound plays as usual.
    finished.clear();
    backend.play(sample("gato.ogg"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
